#include "global/widgets/day_changes_model.h"

#include "core/time/time_source.h"
#include "global/data/day_changes.h"
#include "global/data/therapist_list_providers.h"
#include "global/privacy/privacy_settings.h"
#include "global/user/user_notifier.h"

namespace solvanta {

void DayChangesModel::attach(state::ProviderContainer &container)
{
    m_changes = container.read(dayChangesProvider);
    m_privacy = container.read(privacySettingsProvider);
    connect(m_changes.get(), &DayChanges::changed, this, &DayChangesModel::changed);
    connect(m_privacy.get(), &PrivacySettings::hidePatientNamesChanged, this, &DayChangesModel::changed);
    // Fetched anew, the completed list tells completions from slots handed away.
    connect(m_changes.get(), &DayChanges::completedWanted, this,
            [&container] { container.invalidate(completedSessionProvider); });
    const auto takeOngoing = [this, &container] {
        const auto ongoing = container.read(onGoingProvider);
        const auto *answer = ongoing.shownData();
        if (!answer)
            return;
        m_changes->takeOngoing(user::staffCode(container.read(userProvider)), answer->entries(),
                               container.time().now());
        // The completed list that was to tell what left failed: each new poll asks again, until
        // an answer settles it.
        using Value = std::decay_t<decltype(container.read(completedSessionProvider))>;
        if (!ongoing.isLoading() && m_changes->awaitingCompleted() &&
            container.read(completedSessionProvider).kind() == Value::Kind::Error)
            container.invalidate(completedSessionProvider);
    };
    watch(onGoingProvider, takeOngoing);
    // Only a new answer: while it is fetched again, or after a failed fetch, the list shown is the
    // one from before.
    watch(completedSessionProvider, [this, &container] {
        const auto completed = container.read(completedSessionProvider);
        using Value = std::decay_t<decltype(completed)>;
        if (const auto *answer = completed.value(); answer && completed.kind() == Value::Kind::Data)
            m_changes->takeCompleted(answer->entries());
    });
    // Signing out forgets the day.
    watch(userProvider, [this, &container] {
        if (!container.read(userProvider))
            m_changes->clear();
    });
    takeOngoing();
}

int DayChangesModel::unseen() const
{
    return m_changes ? m_changes->unseen() : 0;
}

QString DayChangesModel::accessibleName() const
{
    const int count = unseen();
    return count == 1 ? QStringLiteral("1 change") : QStringLiteral("%1 changes").arg(count);
}

QVariantList DayChangesModel::entries() const
{
    QVariantList entries;
    if (!m_changes)
        return entries;
    for (const DayChange &change : m_changes->changes())
        entries << QVariantMap{{QStringLiteral("text"), change.text(m_privacy.get())},
                               {QStringLiteral("noticed"), change.noticed.toString(QStringLiteral("HH:mm"))},
                               {QStringLiteral("seen"), change.seen}};
    return entries;
}

void DayChangesModel::markAllSeen()
{
    if (m_changes)
        m_changes->markAllSeen();
}

} // namespace solvanta
