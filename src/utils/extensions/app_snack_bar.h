#pragma once

#include "utils/extensions/queue_singleton.h"

class QJSEngine;

namespace solvanta {

// The red warning snack bars of failed actions: 5 s each, one after another.
extern const QueueProvider snackBarProvider;

class AppSnackBar : public solvanta::QueueSingleton
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppSnackBar *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE void showSnackBar(const QString &message) { queue()->show(message); }
    Q_INVOKABLE void clearSnackBar() { queue()->clear(); }

private:
    using QueueSingleton::QueueSingleton;
};

} // namespace solvanta
