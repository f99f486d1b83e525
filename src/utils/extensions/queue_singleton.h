#pragma once

#include "core/state/providers.h"
#include "utils/extensions/message_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace solvanta {

using QueueProvider = state::Provider<std::shared_ptr<MessageQueue>>;

// What the app-wide message singletons share: QML reaches the same queue through `queue` that C++
// reaches through the singleton's provider.
class QueueSingleton : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(solvanta::MessageQueue *queue READ queue CONSTANT)

public:
    [[nodiscard]] MessageQueue *queue() const { return m_queue.get(); }

protected:
    explicit QueueSingleton(std::shared_ptr<MessageQueue> queue) : m_queue(std::move(queue)) {}
    // The provider's queue in the container that the app scope installed on the engine.
    static std::shared_ptr<MessageQueue> queueOf(QQmlEngine *engine, const QueueProvider &provider);

private:
    std::shared_ptr<MessageQueue> m_queue;
};

} // namespace solvanta
