#pragma once

#include "core/state/providers.h"
#include "utils/extensions/message_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace solvanta {

// The bottom warning bar: it stays until the user dismisses it.
extern const state::Provider<std::shared_ptr<MessageQueue>> warningBarProvider;

class AppWarningBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(solvanta::MessageQueue *queue READ queue CONSTANT)

public:
    static AppWarningBar *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] MessageQueue *queue() const { return m_queue.get(); }
    Q_INVOKABLE void show(const QString &message) { m_queue->show(message); }
    Q_INVOKABLE void dismiss() { m_queue->dismiss(); }

private:
    explicit AppWarningBar(std::shared_ptr<MessageQueue> queue) : m_queue(std::move(queue)) {}
    std::shared_ptr<MessageQueue> m_queue;
};

} // namespace solvanta
