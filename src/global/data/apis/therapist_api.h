/*
 * Declares the HTTP-backed ITherapistApi. It keeps a shared client for its own requests, plus an
 * ExecutiveApi over the same client for session start and completion. Subclasses reach that client
 * through client().
 */
#pragma once

#include "global/data/apis/executive_api.h"
#include "global/data/apis/i_therapist_api.h"

#include <memory>

namespace solvanta {

class HttpClient;

class TherapistApi : public ITherapistApi
{
public:
    explicit TherapistApi(std::shared_ptr<HttpClient> client);

    QCoro::Task<CompletedResponse> getSessionSummary(QString code, QString staffCode) override;
    QCoro::Task<CompletedResponse> getSessionSummaryDetail(QString code, QString staffCode) override;

    QCoro::Task<CompletedResponse> getAllotedSlotDetails(QString date, QString staffCode) override;
    QCoro::Task<CompletedResponse> getCompletedSession(QString date, QString staffCode) override;
    // The executive's calls: one implementation of the start and completion requests.
    QCoro::Task<CompletedResponse> startSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> completeSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<CompletedResponse> userApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                  QString to, QString staffCode) override;
    QCoro::Task<CompletedResponse> getleaveStatus(QString from, QString to, QString staffCode) override;

protected:
    // Returns a reference to the member, valid only while this object lives; a coroutine that
    // suspends should copy it first.
    [[nodiscard]] const std::shared_ptr<HttpClient> &client() const { return m_client; }

private:
    QCoro::Task<CompletedResponse> get(QString path, QueryString query);
    QCoro::Task<CompletedResponse> monthReport(QString path, QString code, QString staffCode);
    QCoro::Task<CompletedResponse> slotDetails(QString status, QString date, QString staffCode);

    // Must stay declared before m_sessions: the constructor copies the pointer into this member
    // before moving it into m_sessions.
    std::shared_ptr<HttpClient> m_client;
    ExecutiveApi m_sessions;
};

} // namespace solvanta
