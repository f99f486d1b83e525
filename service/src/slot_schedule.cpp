/*
 * Generates a repeatable day of therapy slots for a demo board. A Builder carries the date, the
 * cast and a random generator seeded from the date's Julian day, so the same date, cast and now
 * give the same slots. regularSlots lays out each therapist's sessions and plays them out against
 * now. For now's own date, planDay adds slots anchored at now, drops regular slots that clash with
 * them for the same therapist, and sorts by start minute. planWalkIn uses a differently seeded
 * generator to make one extra slot five minutes ahead.
 */
#include "slot_schedule.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

constexpr int kSessionMinutes = 45;
constexpr int kMinutesPerDay = 24 * 60;

int minuteOfDay(const QDateTime &time)
{
    return time.time().hour() * 60 + time.time().minute();
}

QDateTime atMinute(const QDate &date, int minute, int offsetMinutes = 0)
{
    return QDateTime(date, QTime(0, 0)).addSecs(qint64(minute + offsetMinutes) * 60);
}

struct Builder {
    const QDate &date;
    const ScheduleCast &cast;
    QRandomGenerator rng;

    SlotRow slot(int therapist, int startMinute)
    {
        SlotRow s;
        s.date = date;
        s.startMinute = startMinute;
        // Capped at the day's last minute, so a slot starting at 23:30 ends at 1439 rather than in
        // the next day.
        s.endMinute = std::min(startMinute + kSessionMinutes, kMinutesPerDay - 1);
        s.staffCode = cast.therapists.at(therapist).staffCode;
        s.patientCode = cast.patients.at(rng.bounded(int(cast.patients.size()))).code;
        // About one slot in eight becomes an assessment. The rest take the therapist's therapy
        // type, so therapyOfTherapist must be at least as long as therapists.
        s.slotType = rng.bounded(8) == 0 ? kAssessment : cast.therapyOfTherapist.at(therapist);
        s.sessionType = kRegularSession;
        s.status = slot_status::yetToStart;
        return s;
    }

    void complete(SlotRow &s)
    {
        s.status = slot_status::completed;
        // Started 0 to 5 minutes late and ended 40 to 50 minutes after the slot start.
        s.therapistStart = atMinute(date, s.startMinute, rng.bounded(6));
        s.therapistEnd = atMinute(date, s.startMinute, 40 + rng.bounded(11));
    }

    void cancel(SlotRow &s, int reasonIndex)
    {
        s.status = slot_status::cancelled;
        // reasonIndex wraps around the reasons, and even indices mark the slot adjustable: index 3
        // with two reasons gives reason 1 and "No".
        s.reason = cast.reasons.at(reasonIndex % cast.reasons.size()).name;
        s.isAdjustable = reasonIndex % 2 == 0 ? u"Yes"_s : u"No"_s;
    }

    // A sized centre's board shows a late session every fourth therapist and an over-running one
    // every fourth after that.
    void lateOrOverRunning(SlotRow &s, int therapist, int nowMinute)
    {
        // Therapists 1, 5, 9 and so on are reset to waiting with no start time. Therapists 3, 7
        // and so on, once now is past 01:00, get a session that started an hour ago and so runs
        // past its 45 minutes.
        if (therapist % 4 == 1) {
            s.status = slot_status::yetToStart;
            s.therapistStart = {};
        } else if (therapist % 4 == 3 && nowMinute >= 60) {
            // At now 600 the session spans 540 to 585 and was started at 542.
            s.startMinute = nowMinute - 60;
            s.endMinute = s.startMinute + kSessionMinutes;
            s.status = slot_status::started;
            s.therapistStart = atMinute(date, s.startMinute, 2);
        }
    }

    void decorateWaiting(SlotRow &s)
    {
        // Each of three outcomes takes one roll in ten: adjustment, rescheduled or therapist
        // change. The other seven rolls leave the slot plain.
        const int roll = rng.bounded(10);
        if (roll == 0)
            s.sessionType = kAdjustmentSession;
        else if (roll == 1)
            s.actionStatus = kRescheduled;
        else if (roll == 2)
            s.actionStatus = kChangeTherapist;
    }
};

bool overlaps(const SlotRow &a, const SlotRow &b)
{
    // Ranges are half-open, so 600–645 and 645–690 of one therapist do not overlap.
    return a.staffCode == b.staffCode && a.startMinute < b.endMinute && b.startMinute < a.endMinute;
}

// The minutes a therapist's sessions of the day start at.
QList<int> startsOf(Builder &b, int therapist, bool centreDay, int nowMinute)
{
    QList<int> starts;
    if (centreDay) {
        // A sized centre's day runs from half an hour ago, so that its board is full at any hour.
        for (int k = 0; k < b.cast.slotsPerTherapist; ++k) {
            // The k-th start is now−30+45k, shifted 5 minutes per therapist mod 3. At now 600,
            // therapist 4 gets 575, 620, 665 and so on. Starts before midnight, or whose session
            // would not end within the day, are dropped.
            const int start = nowMinute - 30 + k * kSessionMinutes + (therapist % 3) * 5;
            if (start >= 0 && start + kSessionMinutes < kMinutesPerDay)
                starts.append(start);
        }
    } else {
        for (const SlotTimeRow &time : b.cast.slotTimes)
            starts.append(time.startMinute);
    }
    // Random starts are removed until at most slotsPerTherapist remain. Only the slot-times path
    // can exceed the limit.
    while (starts.size() > b.cast.slotsPerTherapist)
        starts.removeAt(b.rng.bounded(int(starts.size())));
    return starts;
}

// Every therapist's sessions at their slot times, played out up to now.
QList<SlotRow> regularSlots(Builder &b, const QDateTime &now)
{
    const QDate &date = b.date;
    const QDate today = now.date();
    const int nowMinute = minuteOfDay(now);
    const bool centreDay = b.cast.anchorsEveryDay && date == today;
    QList<SlotRow> regular;
    for (int t = 0; t < b.cast.therapists.size(); ++t) {
        const QList<int> starts = startsOf(b, t, centreDay, nowMinute);
        for (const int start : starts) {
            SlotRow s = b.slot(t, start);
            const bool cancelled = b.rng.bounded(9) == 0;
            // Past days, and today's slots already ended, are cancelled or completed. A slot of
            // today running at now is started, with its start time two minutes in but never after
            // now. Anything later waits.
            if (date < today || (date == today && s.endMinute <= nowMinute)) {
                if (cancelled)
                    b.cancel(s, b.rng.bounded(int(b.cast.reasons.size())));
                else
                    b.complete(s);
            } else if (date == today && s.startMinute <= nowMinute) {
                s.status = slot_status::started;
                s.therapistStart = std::min(atMinute(date, s.startMinute, 2), now);
            } else if (cancelled) {
                b.cancel(s, b.rng.bounded(int(b.cast.reasons.size())));
            } else {
                b.decorateWaiting(s);
            }
            // Only each therapist's first session of a sized centre's day is made late or
            // over-running.
            if (centreDay && start == starts.first())
                b.lateOrOverRunning(s, t, nowMinute);
            regular.append(s);
        }
    }
    return regular;
}

// Anchored at now, whatever the hour, so the demo shows every state.
QList<SlotRow> anchoredSlots(Builder &b, int nowMinute)
{
    const int n = int(b.cast.therapists.size());
    QList<SlotRow> anchored;
    // The returned pointer points into anchored and is valid only until the next append; each
    // caller uses it before anchoring again. Starts before midnight or at the day's last minute
    // are skipped.
    auto anchor = [&](int therapist, int offset) -> SlotRow * {
        const int start = nowMinute + offset;
        if (start < 0 || start >= kMinutesPerDay - 1)
            return nullptr;
        anchored.append(b.slot(therapist % n, start));
        return &anchored.last();
    };
    // Therapist indices wrap modulo the cast size, so a one-therapist cast gets every anchor on
    // therapist 0.
    anchor(0, 5);
    if (SlotRow *s = anchor(1, 20))
        s->sessionType = kAdjustmentSession;
    if (SlotRow *s = anchor(2, 35))
        s->actionStatus = kRescheduled;
    if (SlotRow *s = anchor(3, 50))
        s->actionStatus = kChangeTherapist;
    if (SlotRow *s = anchor(4, -15)) {
        s->status = slot_status::started;
        s->therapistStart = atMinute(b.date, s->startMinute, 1);
    }
    if (SlotRow *s = anchor(0, -90))
        b.complete(*s);
    if (SlotRow *s = anchor(1, 65))
        b.cancel(*s, 0);
    return anchored;
}

} // namespace

QList<SlotRow> planDay(const QDate &date, const QDateTime &now, const ScheduleCast &cast)
{
    if (cast.therapists.isEmpty() || cast.patients.isEmpty() || cast.slotTimes.isEmpty() || cast.reasons.isEmpty())
        return {};

    // Seeding from the date keeps the plan stable across calls; the draws still follow now, which
    // decides the branches taken.
    Builder b{date, cast, QRandomGenerator(quint32(date.toJulianDay()))};
    QList<SlotRow> regular = regularSlots(b, now);
    // Days other than now's date get no anchored slots.
    if (date != now.date())
        return regular;

    const QList<SlotRow> anchored = anchoredSlots(b, minuteOfDay(now));
    QList<SlotRow> day;
    for (const SlotRow &s : regular) {
        if (std::ranges::none_of(anchored, [&](const SlotRow &a) { return overlaps(a, s); }))
            day.append(s);
    }
    day.append(anchored);
    // A stable sort keeps, for equal starts, the regular slots in therapist order ahead of the
    // anchored ones.
    std::stable_sort(day.begin(), day.end(),
                     [](const SlotRow &a, const SlotRow &b) { return a.startMinute < b.startMinute; });
    return day;
}

std::optional<SlotRow> planWalkIn(const QDateTime &now, const ScheduleCast &cast)
{
    if (cast.therapists.isEmpty() || cast.patients.isEmpty())
        return std::nullopt;
    const int start = minuteOfDay(now) + 5;
    // Refused when five minutes ahead reaches the day's last minute.
    if (start >= kMinutesPerDay - 1)
        return std::nullopt;
    // XOR with a fixed mask gives a seed other than planDay's for the same date.
    Builder b{now.date(), cast, QRandomGenerator(quint32(now.date().toJulianDay()) ^ 0x5a5au)};
    return b.slot(0, start);
}

} // namespace solvanta::service
