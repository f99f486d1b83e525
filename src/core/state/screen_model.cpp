/*
 * Connects a model declared in QML to a provider container and holds its subscriptions until the
 * model is destroyed. It keeps them either in a plain list or under named slots whose subscription
 * can be swapped.
 */
#include "core/state/screen_model.h"

#include "core/state/engine_container.h"

#include <QLoggingCategory>

namespace solvanta {

Q_LOGGING_CATEGORY(lcScreenModel, "solvanta.screen")

void ScreenModel::componentComplete()
{
    // Already attached through attachTo, so QML completion has nothing more to do.
    if (m_container)
        return;
    if (auto *container = state::containerOf(this))
        attachTo(*container);
    else
        qCWarning(lcScreenModel) << metaObject()->className() << "created outside an app engine";
}

QQuickItem *ScreenModel::screenItem() const
{
    // Walks up the parent chain and returns the nearest QQuickItem, or null when there is none.
    for (QObject *o = parent(); o; o = o->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(o))
            return item;
    }
    return nullptr;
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
