/*
 * Turns each provider update into a three-line text and sends it to the application logger at
 * debug level.
 */
#include "global/helper/provider_state_logger.h"

#include "global/helper/app_logger.h"

namespace solvanta {

QString ProviderStateLogger::compose(const state::ProviderBase &provider, const state::ValueText &previous,
                                     const state::ValueText &next)
{
    // A provider named "userProvider" whose runtime type is "User" shows as "userProvider of Type
    // `User`"; an unnamed one shows as "{User}".
    const QString name = provider.name().isEmpty()
        ? QStringLiteral("{%1}").arg(provider.runtimeType())
        : QStringLiteral("%1 of Type `%2`").arg(provider.name(), provider.runtimeType());
    const auto textOf = [](const state::ValueText &value) {
        return value.absent ? QStringLiteral("null") : value.text;
    };
    // True only when neither value is a plain value. In that case the previous-value line keeps a
    // trailing space before its line break.
    const bool asyncOrAbsent = (previous.absent || previous.isAsync) && (next.absent || next.isAsync);
    if (asyncOrAbsent)
        return QStringLiteral("Provider is: %1 \nprevious value: %2 \nnew value: %3")
            .arg(name, textOf(previous), textOf(next));
    return QStringLiteral("Provider is: %1 \nprevious value: %2\nnew value: %3")
        .arg(name, textOf(previous), textOf(next));
}

bool ProviderStateLogger::wantsUpdates() const
{
    // Follows the logger's enabled flag at each call.
    return m_logger.settings().enabled;
}

void ProviderStateLogger::didUpdateProvider(const state::ProviderBase &provider, const state::ValueText &previous,
                                            const state::ValueText &next, state::ProviderContainer &)
{
    // log() may still drop the text when consoleLevel is above Debug.
    if (m_logger.settings().enabled)
        m_logger.debug(compose(provider, previous, next));
}

} // namespace solvanta
