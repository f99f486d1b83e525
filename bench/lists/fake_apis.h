#pragma once

// Service calls that answer at once with fixed JSON bytes, so a benchmark measures the
// repositories, the state container and the screens rather than a network.

#include "global/data/apis/i_executive_api.h"
#include "global/data/apis/i_therapist_api.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/ordered_json.h"

#include <QCoroTask>
#include <QDateTime>

#include <coroutine>
#include <utility>

namespace solvanta::bench {

// `count` slots starting over the hour from `firstStart`; the one at `changed` (if any) has started,
// as one poll at a busy centre might show.
inline QByteArray slotsJson(int count, int changed = -1,
                            const QDateTime &firstStart = QDateTime(QDate(2025, 1, 5), QTime(10, 0)))
{
    OrderedJsonArray list;
    for (int i = 0; i < count; ++i) {
        AllotSlots slot;
        slot.rsSlotId = 1000 + i;
        slot.rsPName = QStringLiteral("Patient %1").arg(i);
        slot.rsDoctorName = QStringLiteral("Therapist %1").arg(i % 7);
        slot.rsSlotType = QStringLiteral("Speech Therapy");
        slot.rsSessionType = i % 4 == 0 ? QStringLiteral("Adjustment") : QStringLiteral("Regular");
        const QDateTime start = firstStart.addSecs(qint64(i % 60) * 60);
        slot.slotStartTime = start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        slot.rsStartTime = start.toString(QStringLiteral("hh:mm AP"));
        slot.rsSlotStatus = i % 3 == 0 || i == changed ? QStringLiteral("Started") : QStringLiteral("Yet To Start");
        list.append(slot.toJson());
    }
    return OrderedJsonObject{{QStringLiteral("AllotSlots"), list}}.toJson();
}

// A 200 answer with `body`; calls a benchmark does not make answer 404 with nothing.
inline CompletedResponse answer(const QByteArray &body)
{
    CompletedResponse response;
    response.statusCode = 200;
    response.body = body;
    return response;
}

inline CompletedResponse none()
{
    CompletedResponse response;
    response.statusCode = 404;
    return response;
}

class FakeTherapistApi : public ITherapistApi
{
public:
    explicit FakeTherapistApi(QByteArray body) : m_body(std::move(body)) {}
    QCoro::Task<CompletedResponse> getSessionSummary(QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> getSessionSummaryDetail(QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> getAllotedSlotDetails(QString, QString) override { co_return answer(m_body); }
    QCoro::Task<CompletedResponse> getCompletedSession(QString, QString) override { co_return answer(m_body); }
    QCoro::Task<CompletedResponse> startSession(qint64, QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> completeSession(qint64, QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> userApplyLeave(QString, QString, double, QString, QString, QString) override
    {
        co_return none();
    }
    QCoro::Task<CompletedResponse> getleaveStatus(QString, QString, QString) override { co_return none(); }

private:
    QByteArray m_body;
};

// Holds the board's answer back until released, so that the screen is built before it arrives.
struct AnswerGate {
    bool open = true;
    std::coroutine_handle<> waiting;

    // What a fetch awaits; it points at the gate, since an awaitable may be copied on its way.
    struct Wait {
        AnswerGate *gate;
        [[nodiscard]] bool await_ready() const noexcept { return gate->open; }
        void await_suspend(std::coroutine_handle<> handle) const { gate->waiting = handle; }
        void await_resume() const noexcept {}
    };
    [[nodiscard]] Wait wait() { return Wait{this}; }
    void release()
    {
        open = true;
        if (auto handle = std::exchange(waiting, {}))
            handle.resume();
    }
};

// The executive's board answers with the current body; the other lists with the same.
class FakeExecutiveApi : public IExecutiveApi
{
public:
    explicit FakeExecutiveApi(QByteArray body) : m_body(std::move(body)) {}
    int fetches = 0;
    AnswerGate gate;
    void setBody(QByteArray body) { m_body = std::move(body); }
    QCoro::Task<CompletedResponse> getAllotedSlotAllTherapist(QString) override
    {
        ++fetches;
        const AnswerGate::Wait opened = gate.wait(); // named: g++ 12 and temporaries in co_await
        co_await opened;
        co_return answer(m_body);
    }
    QCoro::Task<CompletedResponse> getCompletedSlotAllTherapist(QString) override { co_return answer(m_body); }
    QCoro::Task<CompletedResponse> getCancelledSessionAllTherapist(QString) override { co_return answer(m_body); }
    QCoro::Task<CompletedResponse> getTomorrowSession(QString) override { co_return answer(m_body); }
    QCoro::Task<CompletedResponse> exeStartSession(qint64, QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> exeCompleteSession(qint64, QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> resumeCancelledSession(qint64, QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> getReason() override { co_return none(); }
    QCoro::Task<CompletedResponse> getTherapistName() override { co_return none(); }
    QCoro::Task<CompletedResponse> getSlotTime() override { co_return none(); }
    QCoro::Task<CompletedResponse> cancelSession(QString, QString, qint64, QString, QString) override
    {
        co_return none();
    }
    QCoro::Task<CompletedResponse> changeTherapist(QString, qint64, QString, QString, QString) override
    {
        co_return none();
    }
    QCoro::Task<CompletedResponse> sessionReschedule(QString, qint64, QString, QString, QString, QString) override
    {
        co_return none();
    }
    QCoro::Task<CompletedResponse> exeApplyLeave(QString, QString, double, QString, QString, QString, QString) override
    {
        co_return none();
    }
    QCoro::Task<CompletedResponse> getAllTherapistLeaveDetail(QString, QString) override { co_return none(); }
    QCoro::Task<CompletedResponse> getSlotHistory(qint64) override { co_return none(); }

private:
    QByteArray m_body;
};

} // namespace solvanta::bench
