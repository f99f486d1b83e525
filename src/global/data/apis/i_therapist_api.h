#pragma once

#include "global/api_client/completed_response.h"

#include <QString>

#include <QCoroTask>

namespace solvanta {

class ITherapistApi
{
public:
    virtual ~ITherapistApi() = default;

    // The month's report of a therapist; `code` is "CM" (this month) or "LM" (the month before).
    virtual QCoro::Task<CompletedResponse> getSessionSummary(QString code, QString staffCode) = 0;
    virtual QCoro::Task<CompletedResponse> getSessionSummaryDetail(QString code, QString staffCode) = 0;

    virtual QCoro::Task<CompletedResponse> getAllotedSlotDetails(QString date, QString staffCode) = 0;
    virtual QCoro::Task<CompletedResponse> getCompletedSession(QString date, QString staffCode) = 0;
    virtual QCoro::Task<CompletedResponse> startSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<CompletedResponse> completeSession(qint64 slotId, QString staffCode, QString userType) = 0;
    // Leave: `days` goes out as a JSON number with a fraction part (3.0, 0.5).
    virtual QCoro::Task<CompletedResponse> userApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                          QString to, QString staffCode) = 0;
    virtual QCoro::Task<CompletedResponse> getleaveStatus(QString from, QString to, QString staffCode) = 0;
};

} // namespace solvanta
