#pragma once

#include "../../executive/presentation/controller/session_action_controller.h"

namespace solvanta {

// The therapist's start and completion of a session, each confirmed in a dialog. Holds no state.
class DashboardController : public SessionActionController
{
    Q_OBJECT
    QML_ELEMENT
public:
    using SessionActionController::SessionActionController;

    enum class SessionAction { None, Start, Complete };
    // "Started" completes, "Yet To Start" starts, anything else does nothing.
    static SessionAction actionFor(const QString &slotState);
    static Confirmation confirmationFor(SessionAction action);

    // Asks for confirmation, then runs the start or completion and refreshes the ongoing list.
    Q_INVOKABLE void session(QQuickItem *context, qint64 slotId, const QString &slotState);
};

} // namespace solvanta
