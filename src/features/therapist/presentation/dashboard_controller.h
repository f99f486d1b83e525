#pragma once

#include "global/action/confirmation_model.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The therapist's start and completion of a session, each confirmed in a dialog over the screen
// that declares it. Holds no state.
class DashboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    enum class SessionAction { None, Start, Complete };
    // "Started" completes, "Yet To Start" starts, anything else does nothing.
    static SessionAction actionFor(const QString &slotState);
    static DialogTexts confirmationFor(SessionAction action);

    // Asks for confirmation, then runs the start or completion and refreshes the ongoing list.
    Q_INVOKABLE void session(QQuickItem *context, qint64 slotId, const QString &slotState);
};

} // namespace solvanta
