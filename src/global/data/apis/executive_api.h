#pragma once

#include "global/data/apis/i_executive_api.h"

#include <memory>

namespace solvanta {

class HttpClient;

class ExecutiveApi : public IExecutiveApi
{
public:
    explicit ExecutiveApi(std::shared_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<CompletedResponse> exeStartSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> exeCompleteSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> getAllotedSlotAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> getCompletedSlotAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> getCancelledSessionAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> resumeCancelledSession(qint64 slotId, QString staffCode, QString userType) override;

private:
    QCoro::Task<CompletedResponse> allTherapists(QString status, QString date);
    QCoro::Task<CompletedResponse> session(QString path, qint64 slotId, QString staffCode, QString userType);

    std::shared_ptr<HttpClient> m_client;
};

} // namespace solvanta
