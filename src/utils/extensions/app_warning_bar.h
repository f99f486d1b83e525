#pragma once

#include "utils/extensions/queue_singleton.h"

class QJSEngine;

namespace solvanta {

// The bottom warning bar: it stays until the user dismisses it.
extern const QueueProvider warningBarProvider;

class AppWarningBar : public solvanta::QueueSingleton
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppWarningBar *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE void show(const QString &message) { queue()->show(message); }
    Q_INVOKABLE void dismiss() { queue()->dismiss(); }

private:
    using QueueSingleton::QueueSingleton;
};

} // namespace solvanta
