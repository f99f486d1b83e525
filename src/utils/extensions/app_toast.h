#pragma once

#include "utils/extensions/queue_singleton.h"

#include <chrono>

class QJSEngine;

namespace solvanta {

// How long one toast stays: the platform's short toast.
inline constexpr std::chrono::milliseconds toastDuration{2000};

// Toasts in turn; everything the Toaster is asked to show lands here.
extern const QueueProvider toastProvider;

class AppToast : public solvanta::QueueSingleton
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppToast *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE void show(const QString &text) { queue()->show(text); }

private:
    using QueueSingleton::QueueSingleton;
};

} // namespace solvanta
