/*
 * Declares the executive repository contract: session actions, slot lists, reference lists, leave
 * and slot history. Each returns a QCoro task of ServiceResult that the caller co_awaits and then
 * checks for success. List providers get it from executiveRepoProvider as a shared pointer to this
 * interface.
 */
#pragma once

#include "global/exception/service_result.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/leave_details_model.h"
#include "global/model/reason_model.h"
#include "global/model/slot_history_model.h"
#include "global/model/slot_time_model.h"
#include "global/model/therapist_name_model.h"

#include <QString>

#include <QCoroTask>

namespace solvanta {

class IExecutiveRepo
{
public:
    // Virtual so an implementation is destroyed correctly through an interface pointer.
    virtual ~IExecutiveRepo() = default;

    // Session actions take the slot id with the acting staff code and user type, and succeed with
    // a text answer.
    virtual QCoro::Task<ServiceResult<QString>> exeStartSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>> exeCompleteSession(qint64 slotId, QString staffCode,
                                                                   QString userType) = 0;
    // date is a formatted string, as serviceToday produces for the day lists.
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCancelledSessionAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getTomorrowSession(QString date) = 0;
    virtual QCoro::Task<ServiceResult<QString>> resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                       QString userType) = 0;
    virtual QCoro::Task<ServiceResult<ReasonModel>> getReason() = 0;
    virtual QCoro::Task<ServiceResult<TherapistNameModel>> getTherapistName() = 0;
    virtual QCoro::Task<ServiceResult<SlotTimeModel>> getSlotTime() = 0;
    // isAdjustable is a string, not a bool, and is passed on as given.
    virtual QCoro::Task<ServiceResult<QString>> cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                              QString staffCode, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>>
    changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>> sessionReschedule(QString reasonCode, qint64 slotId,
                                                                  QString slotTimeCode, QString therapistCode,
                                                                  QString staffCode, QString userType) = 0;
    // Unlike ITherapistRepo::userApplyLeave, this one also takes userType.
    virtual QCoro::Task<ServiceResult<QString>> exeApplyLeave(QString from, QString leaveType, double days,
                                                              QString reason, QString to, QString staffCode,
                                                              QString userType) = 0;
    // Called with the two ends of a range as strings.
    virtual QCoro::Task<ServiceResult<LeaveDetailsModel>> getAllTherapistLeaveDetail(QString from, QString to) = 0;
    // History of one slot, found by its id.
    virtual QCoro::Task<ServiceResult<SlotHistoryModel>> getSlotHistory(qint64 slotId) = 0;
};

} // namespace solvanta
