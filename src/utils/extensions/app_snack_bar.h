#pragma once

#include "core/state/providers.h"
#include "utils/extensions/message_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace solvanta {

// The red warning snack bars of failed actions: 5 s each, one after another.
extern const state::Provider<std::shared_ptr<MessageQueue>> snackBarProvider;

class AppSnackBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(solvanta::MessageQueue *queue READ queue CONSTANT)

public:
    static AppSnackBar *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] MessageQueue *queue() const { return m_queue.get(); }
    Q_INVOKABLE void showSnackBar(const QString &message) { m_queue->show(message); }
    Q_INVOKABLE void clearSnackBar() { m_queue->clear(); }

private:
    explicit AppSnackBar(std::shared_ptr<MessageQueue> queue) : m_queue(std::move(queue)) {}
    std::shared_ptr<MessageQueue> m_queue;
};

} // namespace solvanta
