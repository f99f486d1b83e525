#pragma once

#include "global/exception/service_result.h"
#include "global/model/alloted_slot_response_model.h"

#include <QString>

#include <QCoroTask>

namespace solvanta {

class IExecutiveRepo
{
public:
    virtual ~IExecutiveRepo() = default;

    virtual QCoro::Task<ServiceResult<QString>> exeStartSession(qint64 slotId, QString staffCode, QString userType) = 0;
    virtual QCoro::Task<ServiceResult<QString>> exeCompleteSession(qint64 slotId, QString staffCode,
                                                                   QString userType) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSlotAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCancelledSessionAllTherapist(QString date) = 0;
    virtual QCoro::Task<ServiceResult<QString>> resumeCancelledSession(qint64 slotId, QString staffCode,
                                                                       QString userType) = 0;
};

} // namespace solvanta
