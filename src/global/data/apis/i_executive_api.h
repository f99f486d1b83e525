#pragma once

#include "global/api_client/completed_response.h"

#include <QString>

#include <QCoroTask>

namespace solvanta {

// The executive's service calls; the session start and completion serve the therapist as well.
class IExecutiveApi
{
public:
    virtual ~IExecutiveApi() = default;

    virtual QCoro::Task<CompletedResponse> exeStartSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> exeCompleteSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> getAllotedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<CompletedResponse> getCompletedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<CompletedResponse> getCancelledSessionAllTherapist(QString date) = 0;
    // Every therapist's slots of a later day, cancelled ones included.
    virtual QCoro::Task<CompletedResponse> getTomorrowSession(QString date) = 0;
    virtual QCoro::Task<CompletedResponse> resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                  QString userType) = 0;

    // The choices of the planning actions.
    virtual QCoro::Task<CompletedResponse> getReason() = 0;
    virtual QCoro::Task<CompletedResponse> getTherapistName() = 0;
    virtual QCoro::Task<CompletedResponse> getSlotTime() = 0;
    // The planning actions on a slot; `staffCode` and `userType` name the executive.
    virtual QCoro::Task<CompletedResponse> cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                         QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode,
                                                           QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                             QString therapistCode, QString staffCode,
                                                             QString userType) = 0;
    // The executive's own leave, and every applicant's leave within a range.
    virtual QCoro::Task<CompletedResponse> exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                         QString to, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> getAllTherapistLeaveDetail(QString from, QString to) = 0;
    // Who changed a slot and how, oldest first.
    virtual QCoro::Task<CompletedResponse> getSlotHistory(qint64 slotId) = 0;
};

} // namespace solvanta
