/*
 * Declares the therapist repository contract: session summaries, day slot lists, session actions
 * and leave, each returned as a QCoro task of ServiceResult. Every call takes the user's staffCode
 * explicitly rather than reading it from shared state.
 */
#pragma once

#include "global/exception/service_result.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/leave_details_model.h"
#include "global/model/session_summary_detail_model.h"
#include "global/model/session_summary_model.h"

#include <QString>

#include <QCoroTask>

namespace solvanta {

class ITherapistRepo
{
public:
    virtual ~ITherapistRepo() = default;

    virtual QCoro::Task<ServiceResult<SessionSummaryModel>> getSessionSummary(QString code, QString staffCode) = 0;
    virtual QCoro::Task<ServiceResult<SessionSummaryDetailModel>> getSessionSummaryDetails(QString code,
                                                                                           QString staffCode) = 0;

    // Both day lists take a date string and the staff code, and answer with the same model as the
    // executive's slot lists.
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotDetails(QString date,
                                                                                       QString staffCode) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSession(QString date,
                                                                                     QString staffCode) = 0;
    virtual QCoro::Task<ServiceResult<QString>> startSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>> completeSession(qint64 slotId, QString staffCode, QString userType) = 0;
    // Takes no userType, unlike startSession and completeSession.
    virtual QCoro::Task<ServiceResult<QString>> userApplyLeave(QString from, QString leaveType, double days,
                                                               QString reason, QString to, QString staffCode) = 0;
    // The lower-case l is the name implementations must override.
    virtual QCoro::Task<ServiceResult<LeaveDetailsModel>> getleaveStatus(QString from, QString to,
                                                                         QString staffCode) = 0;
};

} // namespace solvanta
