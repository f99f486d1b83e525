/*
 * Declares the HTTP-backed implementation of IExecutiveApi. It holds one shared HttpClient, given
 * at construction, and routes every public call through a few private helpers. HttpClient is only
 * forward-declared, so only the .cpp needs its header.
 */
#pragma once

#include "global/api_client/request_builder.h"
#include "global/data/apis/i_executive_api.h"
#include "global/model/ordered_json.h"

#include <memory>

namespace solvanta {

class HttpClient;

class ExecutiveApi : public IExecutiveApi
{
public:
    // The client is shared, not owned alone: TherapistApi builds its own ExecutiveApi over the
    // same client, and each request copies the pointer into its frame.
    explicit ExecutiveApi(std::shared_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<CompletedResponse> exeStartSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> exeCompleteSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> getAllotedSlotAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> getCompletedSlotAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> getCancelledSessionAllTherapist(QString date) override;
    QCoro::Task<CompletedResponse> getTomorrowSession(QString date) override;
    QCoro::Task<CompletedResponse> resumeCancelledSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> getReason() override;
    QCoro::Task<CompletedResponse> getTherapistName() override;
    QCoro::Task<CompletedResponse> getSlotTime() override;
    QCoro::Task<CompletedResponse> cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                 QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode,
                                                   QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                     QString therapistCode, QString staffCode,
                                                     QString userType) override;
    QCoro::Task<CompletedResponse> exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                 QString to, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> getAllTherapistLeaveDetail(QString from, QString to) override;
    QCoro::Task<CompletedResponse> getSlotHistory(qint64 slotId) override;

private:
    // The default empty query lets parameterless lists such as getReason pass only a path.
    QCoro::Task<CompletedResponse> get(QString path, QueryString query = {});
    QCoro::Task<CompletedResponse> post(QString path, OrderedJsonObject body);
    QCoro::Task<CompletedResponse> allTherapists(QString status, QString date);
    // Sends slotId, userType and staffCode as query parameters on a POST to `path`.
    QCoro::Task<CompletedResponse> session(QString path, qint64 slotId, QString staffCode, QString userType);
    // Static because the body depends only on its arguments.
    static OrderedJsonObject slotBody(const QString &userType, const QString &staffCode, qint64 slotId);

    // Set once in the constructor and copied into each request's coroutine frame.
    std::shared_ptr<HttpClient> m_client;
};

} // namespace solvanta
