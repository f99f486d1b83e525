/*
 * Date helpers for covering a leave: reading its dates, listing the days still to cover, picking
 * the slots that need another therapist, and writing a day's header.
 */
#include "features/executive/application/cover_rules.h"

#include "global/widgets/slot_card_rules.h"

#include <QLocale>

namespace solvanta::CoverRules {

std::optional<QDate> readLeaveDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        // Only the first format.size() characters are parsed, so "2025-01-20T09:00:00" reads as
        // 2025-01-20; "01/20/2025" matches the first format.
        if (const QDate day = QDate::fromString(trimmed.left(format.size()), format); day.isValid())
            return day;
    }
    return std::nullopt;
}

std::optional<QList<QDate>> daysToCover(const QString &from, const QString &to, QDate today)
{
    const auto first = readLeaveDate(from);
    const auto last = readLeaveDate(to);
    if (!first || !last)
        return std::nullopt;
    QList<QDate> days;
    // For a leave from 01/10 to 01/20 read on 01/15, this gives the six days 15 to 20. An ended
    // leave gives an empty list, not no value. The loop stops at maxDays entries.
    for (QDate day = std::max(*first, today); day <= *last && days.size() < maxDays; day = day.addDays(1))
        days << day;
    return days;
}

bool needsCover(const AllotSlots &slot, const QString &staffCode)
{
    // Today's list also holds sessions under way or held: they cannot be handed over.
    return slot.rsDoctorCode == staffCode && !SlotCardRules::isCancelled(slot) && !slot.isStarted() &&
        slot.rsSlotStatus != QLatin1String("Completed");
}

QString dayHeader(QDate day, qsizetype sessions)
{
    // The English locale keeps day and month names independent of the system language.
    const QString date = QLocale(QLocale::English).toString(day, QStringLiteral("ddd d MMM yyyy"));
    // A count of 1 gives "1 session"; any other count gives the plural.
    return QStringLiteral("%1 — %2 %3")
        .arg(date)
        .arg(sessions)
        .arg(sessions == 1 ? QStringLiteral("session") : QStringLiteral("sessions"));
}

} // namespace solvanta::CoverRules
