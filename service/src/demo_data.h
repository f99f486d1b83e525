#pragma once

#include "service_store.h"
#include "slot_schedule.h"

#include <QSet>

namespace solvanta::service {

// The demo centre: staff, patients, reasons, slot times and leave, seeded once
// into an empty database relative to the seeding time, and the day plans that
// are laid down the first time a date is asked for.
class DemoData
{
public:
    // `centreSize` above the demo's therapists adds therapists up to that many, each with a full
    // day of 12 sessions; 0 keeps the demo centre as it is.
    DemoData(ServiceStore &store, int passwordIterations, int centreSize = 0);

    void seedIfEmpty(const QDateTime &now);
    // Makes sure the slots of the date exist; dates far from now stay empty so a
    // client walking the calendar cannot grow the database without bound.
    void ensureDay(const QDate &date, const QDateTime &now);
    // At start-up: today's plan, plus a slot a few minutes ahead if none is waiting.
    void prepareToday(const QDateTime &now);

private:
    ScheduleCast cast();

    ServiceStore &m_store;
    void seedCentre();

    int m_passwordIterations;
    int m_centreSize;
    QSet<QDate> m_generated; // spares a lookup on every list request
};

} // namespace solvanta::service
