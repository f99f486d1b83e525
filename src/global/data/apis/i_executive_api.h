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
    virtual QCoro::Task<CompletedResponse> resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                  QString userType) = 0;
};

} // namespace solvanta
