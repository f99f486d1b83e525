#pragma once

#include "service_store.h"

#include <QDateTime>
#include <QList>

namespace solvanta::service {

inline const QString kAssessment = QStringLiteral("Assessment");
inline const QString kRegularSession = QStringLiteral("Regular");
inline const QString kAdjustmentSession = QStringLiteral("Adjustment");
inline const QString kRescheduled = QStringLiteral("Rescheduled");
inline const QString kChangeTherapist = QStringLiteral("Change Therapist");

struct ScheduleCast {
    QList<StaffRow> therapists;     // in a stable order; the first is the demo's lead therapist
    QStringList therapyOfTherapist; // therapy type per therapist, same order
    QList<CodeName> patients;
    QList<CodeName> reasons;
    QList<SlotTimeRow> slotTimes;
    int slotsPerTherapist = 7;
    // Today's sessions start from now on rather than at the slot times (a sized centre's).
    bool anchorsEveryDay = false;
};

// Plans the slots of one day, deterministically from the date. Days before
// now's date are fully played out; now's date is split at now (done, running,
// waiting) and gets a few slots anchored at now so that every state the app
// colours is on the boards, including one that may be started a few minutes
// early; later days are all still to start.
QList<SlotRow> planDay(const QDate &date, const QDateTime &now, const ScheduleCast &cast);

// A slot that starts five minutes after now, for a day planned earlier.
std::optional<SlotRow> planWalkIn(const QDateTime &now, const ScheduleCast &cast);

} // namespace solvanta::service
