/*
 * Fetches a provider's queue from the state container attached to the QML engine, asserting that
 * one was installed.
 */
#include "utils/extensions/queue_singleton.h"

#include "core/state/engine_container.h"

namespace solvanta {

std::shared_ptr<MessageQueue> QueueSingleton::queueOf(QQmlEngine *engine, const QueueProvider &provider)
{
    auto *container = state::containerOf(engine);
    Q_ASSERT_X(container, "QueueSingleton", "AppScope::install() must run before the QML is loaded");
    return container->read(provider);
}

} // namespace solvanta
