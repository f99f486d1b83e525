/*
 * Turns dates into the texts the service and screens use, and derives the leave form's To date
 * from a From date and a days text.
 */
#include "utils/extensions/date_patterns.h"

#include <QLocale>

#include <cmath>

namespace solvanta::DatePatterns {

namespace {
// Far beyond any leave, yet every From date plus this many days still has a calendar date.
constexpr qint64 maxDays = 100'000'000;
} // namespace

QString serviceDate(QDate date)
{
    // "yyy" pads the year to at least three digits, so four-digit years read in full.
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 3, 10, QLatin1Char('0'));
}

QString isoDate(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString tomorrowText(const QDateTime &now)
{
    // Adding 86400 s rather than a day means a moment near a daylight-saving change can yield the
    // same day or the day after next.
    return now.addSecs(86400).date().toString(QStringLiteral("MM/dd/yyyy"));
}

QString monthCode(const QString &choice)
{
    return choice == QLatin1String(currentMonth) ? QStringLiteral("CM") : QStringLiteral("LM");
}

QString sessionDetailsTitle(const QString &choice, QDate today)
{
    const QDate first(today.year(), today.month(), 1);
    // Any choice but the exact "Current Month" text takes last month: with today in January 2025
    // the title names DECEMBER 2024.
    const QDate month = monthCode(choice) == QLatin1String("CM") ? first : first.addMonths(-1);
    const QString name = QLocale(QLocale::English).monthName(month.month(), QLocale::LongFormat);
    return (QStringLiteral("SESSION DETAILS OF ") + name + u' ' + QString::number(month.year())).toUpper();
}

bool isSingleDay(const QString &daysText)
{
    // Exact texts only: "1.0" or " 1" are not single days.
    return daysText == QLatin1String("1") || daysText == QLatin1String("0.5") || daysText == QLatin1String(".5");
}

std::optional<double> readDays(const QString &daysText)
{
    bool ok = false;
    const double days = daysText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(days))
        return std::nullopt;
    return days;
}

std::optional<QString> getDate(QDate from, const QString &daysText)
{
    if (daysText.isEmpty() || !from.isValid())
        return std::nullopt;
    std::optional<qint64> days;
    // A dotted text is rounded to whole days, 2.5 to 3; one without a dot must be an integer, so
    // "1e3" fails.
    if (daysText.contains(u'.')) {
        if (const auto number = readDays(daysText); number && std::abs(*number) < maxDays)
            days = qint64(std::round(*number));
    } else {
        bool ok = false;
        const qint64 whole = daysText.trimmed().toLongLong(&ok);
        if (ok && std::abs(whole) < maxDays)
            days = whole;
    }
    if (!days)
        return std::nullopt;
    // The From date is day one: 01/05/2025 with "3" gives 01/07/2025, and "0" gives the day
    // before.
    return serviceDate(from.addDays(*days - 1));
}

} // namespace solvanta::DatePatterns
