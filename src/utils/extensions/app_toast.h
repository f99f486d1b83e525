#pragma once

#include "core/state/providers.h"
#include "utils/extensions/message_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QQmlEngine;
class QJSEngine;

namespace solvanta {

// How long one toast stays: the platform's short toast.
inline constexpr std::chrono::milliseconds toastDuration{2000};

// Toasts in turn; everything the Toaster is asked to show lands here.
extern const state::Provider<std::shared_ptr<MessageQueue>> toastProvider;

class AppToast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(solvanta::MessageQueue *queue READ queue CONSTANT)

public:
    static AppToast *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] MessageQueue *queue() const { return m_queue.get(); }
    Q_INVOKABLE void show(const QString &text) { m_queue->show(text); }

private:
    explicit AppToast(std::shared_ptr<MessageQueue> queue) : m_queue(std::move(queue)) {}
    std::shared_ptr<MessageQueue> m_queue;
};

} // namespace solvanta
