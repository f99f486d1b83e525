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
    static DialogTexts cancelConfirmation();
    static DialogTexts changeTherapistConfirmation();
    static DialogTexts rescheduleConfirmation();

    // Each refreshes its board whatever the outcome and closes the dialog with true if `context`
    // (the control that asked) is still there.
    Q_INVOKABLE void exeStartSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void exeCompleteSession(QQuickItem *context, qint64 slotId);
    Q_INVOKABLE void resumeCancelledSession(QQuickItem *context, qint64 slotId);

    // The planning actions: "Yes" starts the request and leaves the dialog open; the action
    // screen's button reacts to the outcome. One request at a time.
    void cancelSession(const QString &isAdjustable, const QString &reasonCode, qint64 slotId);
    void changeTherapist(const QString &reasonCode, qint64 slotId, const QString &therapistCode);
    void sessionRescdule(const QString &reasonCode, qint64 slotId, const QString &slotTimeCode,
                         const QString &therapistCode);

Q_SIGNALS:
    // A dialog's answer: true after a confirmed request, false for "No", undefined when dismissed.
    void answered(const QVariant &result);

private:
    void confirm(QQuickItem *context, DialogTexts texts, ConfirmationModel::Action action,
                 ConfirmationModel::After after);
    void start(DialogTexts texts, ConfirmationModel::Action action);
};

} // namespace solvanta
