#pragma once

#include "global/action/confirmation_model.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The executive's session actions, each confirmed in a dialog over the screen that holds the
// controller. Holds no state: every screen that offers executive actions makes its own.
class EDashboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    static DialogTexts startConfirmation();
    static DialogTexts completeConfirmation();
    static DialogTexts resumeConfirmation();

    // Each refreshes its board whatever the outcome and closes the dialog with true if `context`
    // (the control that asked) is still there.
    Q_INVOKABLE void exeStartSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void exeCompleteSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void resumeCancelledSession(QQuickItem *context, qint64 slotId);

Q_SIGNALS:
    // A dialog's answer: true after a confirmed request, false for "No", undefined when dismissed.
    void answered(const QVariant &result);

private:
    void confirm(QQuickItem *context, DialogTexts texts, ConfirmationModel::Action action,
                 ConfirmationModel::After after);
};

} // namespace solvanta
