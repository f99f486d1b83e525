#include "screen_model.h"

#include "../../global/helper/app_scope.h"

#include <QLoggingCategory>

namespace solvanta {

Q_LOGGING_CATEGORY(lcScreenModel, "solvanta.screen")

void ScreenModel::componentComplete()
{
    if (m_container)
        return;
    if (auto *container = AppScope::containerOf(this))
        attachTo(*container);
    else
        qCWarning(lcScreenModel) << metaObject()->className() << "created outside an app engine";
}

void ScreenModel::attachTo(state::ProviderContainer &container)
{
    m_container = &container;
    attach(container);
}

void ScreenModel::watch(const state::ProviderBase &provider, std::function<void()> onChange)
{
    m_subscriptions.push_back(m_container->listen(provider, std::move(onChange)));
}

void ScreenModel::watchAs(const QString &slot, const state::ProviderBase &provider, std::function<void()> onChange)
{
    // Subscribe to the new one first, so a provider shared by both stays alive.
    auto subscription = m_container->listen(provider, std::move(onChange));
    m_slots[slot] = std::move(subscription);
}

} // namespace solvanta
