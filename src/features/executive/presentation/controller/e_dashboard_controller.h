#pragma once

#include "session_action_controller.h"

namespace solvanta {

// The executive's session actions, each confirmed in a dialog. Holds no state: every screen that
// offers executive actions makes its own. Later actions (cancel, change, reschedule) join here.
class EDashboardController : public SessionActionController
{
    Q_OBJECT
    QML_ELEMENT
public:
    using SessionActionController::SessionActionController;

    static Confirmation startConfirmation();
    static Confirmation completeConfirmation();
    static Confirmation resumeConfirmation();

    // Each refreshes its board whatever the outcome and closes the dialog with true if still shown.
    Q_INVOKABLE void exeStartSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void exeCompleteSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void resumeCancelledSession(QQuickItem *context, qint64 slotId);
};

} // namespace solvanta
