/*
 * Test repositories that answer list calls at once from fixed JSON bytes. answer wraps the bytes
 * in a 200 CompletedResponse and passes it to ExecutiveRepo::slotList, so every list call parses
 * its body anew. Report, leave and planning calls fail, and start, complete and resume calls
 * succeed with an empty string. FakeExecutiveRepo's all-therapist fetch counts each call and waits
 * on an AnswerGate, so a benchmark can close the gate, build the screen, change the body with
 * setBody and then call release to let the held answer through.
 */
#pragma once

// Repositories that answer at once with a list read from fixed JSON bytes, so a benchmark measures
// the screens and the state container rather than a network.

#include "global/data/repo/executive_repo.h"
#include "global/data/repo/i_therapist_repo.h"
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
    // Each slot gets id 1000 + i, one of seven therapist names in turn, and "Adjustment" on every
    // fourth slot.
    OrderedJsonArray list;
    for (int i = 0; i < count; ++i) {
        AllotSlots slot;
        slot.rsSlotId = 1000 + i;
        slot.rsPName = QStringLiteral("Patient %1").arg(i);
        slot.rsDoctorName = QStringLiteral("Therapist %1").arg(i % 7);
        slot.rsSlotType = QStringLiteral("Speech Therapy");
        slot.rsSessionType = i % 4 == 0 ? QStringLiteral("Adjustment") : QStringLiteral("Regular");
        // Start minutes wrap every 60 slots, so slot 75 starts at 10:15 like slot 15.
        const QDateTime start = firstStart.addSecs(qint64(i % 60) * 60);
        slot.slotStartTime = start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        slot.rsStartTime = start.toString(QStringLiteral("hh:mm AP"));
        // Every third slot has started, plus `changed`. With changed = 5, slot 5 is "Started"
        // although 5 % 3 is 2.
        slot.rsSlotStatus = i % 3 == 0 || i == changed ? QStringLiteral("Started") : QStringLiteral("Yet To Start");
        list.append(slot.toJson());
    }
    // The list sits under a single "AllotSlots" key.
    return OrderedJsonObject{{QStringLiteral("AllotSlots"), list}}.toJson();
}

// Parsed on every call from the current bytes, so a body set later shows in the next answer.
inline ServiceResult<AllotedSlotResponseModel> answer(const QByteArray &body)
{
    CompletedResponse response;
    response.statusCode = 200;
    response.body = body;
    return ExecutiveRepo::slotList(response);
}

class FakeTherapistRepo : public ITherapistRepo
{
public:
    explicit FakeTherapistRepo(QByteArray body) : m_body(std::move(body)) {}
    // The report plays no part in the list benchmarks.
    QCoro::Task<ServiceResult<SessionSummaryModel>> getSessionSummary(QString, QString) override
    {
        // A failure with an empty error, since no screen under test reads a report.
        co_return ServiceResult<SessionSummaryModel>::failure({});
    }
    QCoro::Task<ServiceResult<SessionSummaryDetailModel>> getSessionSummaryDetails(QString, QString) override
    {
        co_return ServiceResult<SessionSummaryDetailModel>::failure({});
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotDetails(QString, QString) override
    {
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSession(QString, QString) override
    {
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<QString>> startSession(qint64, QString, QString) override
    {
        // Succeeds with an empty message, so session actions a screen fires do not fail.
        co_return ServiceResult<QString>::success(QString());
    }
    QCoro::Task<ServiceResult<QString>> completeSession(qint64, QString, QString) override
    {
        co_return ServiceResult<QString>::success(QString());
    }
    // Leave plays no part in the list benchmarks.
    QCoro::Task<ServiceResult<QString>> userApplyLeave(QString, QString, double, QString, QString, QString) override
    {
        co_return ServiceResult<QString>::failure({});
    }
    QCoro::Task<ServiceResult<LeaveDetailsModel>> getleaveStatus(QString, QString, QString) override
    {
        co_return ServiceResult<LeaveDetailsModel>::failure({});
    }

private:
    QByteArray m_body;
};

// Holds the board's answer back until released, so that the screen is built before it arrives.
struct AnswerGate {
    // Open by default, so await_ready is true and fetches pass straight through until a caller
    // sets open to false.
    bool open = true;
    // The fetch suspended while the gate was closed; release resumes it.
    std::coroutine_handle<> waiting;

    // What a fetch awaits; it points at the gate, since an awaitable may be copied on its way.
    struct Wait {
        AnswerGate *gate;
        // True means the awaiting coroutine does not suspend at all.
        [[nodiscard]] bool await_ready() const noexcept { return gate->open; }
        // Keeps the handle instead of resuming it, leaving the fetch parked until release.
        void await_suspend(std::coroutine_handle<> handle) const { gate->waiting = handle; }
        void await_resume() const noexcept {}
    };
    [[nodiscard]] Wait wait() { return Wait{this}; }
    void release()
    {
        open = true;
        // The handle is cleared before resuming, so a second release finds nothing to resume. The
        // rest of the held fetch runs inside this call.
        if (auto handle = std::exchange(waiting, {}))
            handle.resume();
    }
};

class FakeExecutiveRepo : public IExecutiveRepo
{
public:
    explicit FakeExecutiveRepo(QByteArray body) : m_body(std::move(body)) {}
    // Incremented before the gate, so a fetch still held there already counts.
    int fetches = 0;
    AnswerGate gate;
    // Affects a fetch held at the gate too, because that fetch reads m_body only after it resumes.
    void setBody(QByteArray body) { m_body = std::move(body); }
    QCoro::Task<ServiceResult<QString>> exeStartSession(qint64, QString, QString) override
    {
        co_return ServiceResult<QString>::success(QString());
    }
    QCoro::Task<ServiceResult<QString>> exeCompleteSession(qint64, QString, QString) override
    {
        co_return ServiceResult<QString>::success(QString());
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotAllTherapist(QString) override
    {
        ++fetches;
        const AnswerGate::Wait opened = gate.wait(); // named: g++ 12 and temporaries in co_await
        co_await opened;
        // Built after the gate opens, from whatever body is current then.
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSlotAllTherapist(QString) override
    {
        // The other lists answer immediately with the same body and never wait on the gate.
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCancelledSessionAllTherapist(QString) override
    {
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getTomorrowSession(QString) override
    {
        co_return answer(m_body);
    }
    QCoro::Task<ServiceResult<QString>> resumeCancelledSession(qint64, QString, QString) override
    {
        co_return ServiceResult<QString>::success(QString());
    }
    // The planning actions and their lists play no part in the list benchmarks.
    QCoro::Task<ServiceResult<ReasonModel>> getReason() override { co_return ServiceResult<ReasonModel>::failure({}); }
    QCoro::Task<ServiceResult<TherapistNameModel>> getTherapistName() override
    {
        co_return ServiceResult<TherapistNameModel>::failure({});
    }
    QCoro::Task<ServiceResult<SlotTimeModel>> getSlotTime() override
    {
        co_return ServiceResult<SlotTimeModel>::failure({});
    }
    QCoro::Task<ServiceResult<QString>> cancelSession(QString, QString, qint64, QString, QString) override
    {
        co_return ServiceResult<QString>::failure({});
    }
    QCoro::Task<ServiceResult<QString>> changeTherapist(QString, qint64, QString, QString, QString) override
    {
        co_return ServiceResult<QString>::failure({});
    }
    QCoro::Task<ServiceResult<QString>> sessionReschedule(QString, qint64, QString, QString, QString, QString) override
    {
        co_return ServiceResult<QString>::failure({});
    }
    QCoro::Task<ServiceResult<QString>> exeApplyLeave(QString, QString, double, QString, QString, QString,
                                                      QString) override
    {
        co_return ServiceResult<QString>::failure({});
    }
    QCoro::Task<ServiceResult<LeaveDetailsModel>> getAllTherapistLeaveDetail(QString, QString) override
    {
        co_return ServiceResult<LeaveDetailsModel>::failure({});
    }

private:
    QByteArray m_body;
};

} // namespace solvanta::bench
