/*
 * Turns the service's slot time texts and the app's clock text into UTC date-times used purely as
 * wall-clock values. Differences such as the seconds before a slot starts then come out with no
 * time-zone shift. `readFields` splits five digit runs, and `carrying` builds the moment, letting
 * out-of-range months, days, hours and minutes roll over. `startOf`, `endOf` and `leadSeconds`
 * build on those two, and any unreadable text gives no value rather than a guess.
 */
#include "global/model/slot_times.h"

#include "global/model/alloted_slot_response_model.h"

#include <QStringView>

#include <array>

namespace solvanta::SlotTimes {

namespace {
struct Fields {
    // Fields are left as `first` and `second` because each caller decides which of them is the
    // month and which the day.
    int year = 0, first = 0, second = 0, hour = 0, minute = 0;
};

// Five runs of digits between "-", "-", " " and ":"; what follows the minutes is ignored.
std::optional<Fields> readFields(QStringView text)
{
    std::array<int, 5> numbers{};
    const std::array<QChar, 4> separators{u'-', u'-', u' ', u':'};
    qsizetype at = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            // Each separator must sit exactly where the previous digit run ended, so "2024-05-03
            // 10:05" passes and "2024/05/03" stops at the first slash.
            if (at >= text.size() || text[at] != separators[i - 1])
                return std::nullopt;
            ++at;
        }
        const qsizetype begin = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        // Nine digits keep the number in an int; nothing real comes near.
        if (at == begin || at - begin > 9)
            return std::nullopt;
        numbers[i] = text.mid(begin, at - begin).toInt();
    }
    return Fields{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

// Wall-clock arithmetic in UTC: both texts are local times, only their difference matters.
std::optional<QDateTime> carrying(int year, int month, int day, int hour, int minute)
{
    // Out-of-range parts carry forward: month 13 is January of the next year, and day 30 of
    // February 2023 is 2 March. Year 0 gives an invalid date and therefore no value.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(qint64(day) - 1);
    if (!date.isValid())
        return std::nullopt;
    // Hours and minutes are added as seconds, so hour 25 becomes 01:00 of the next day.
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
}

} // namespace

QString clockText(const QDateTime &now)
{
    // Day comes before month, so 3 May 2024 at 10:05 becomes "2024-03-05 10:05".
    return now.toString(QStringLiteral("yyyy-dd-MM HH:mm"));
}

std::optional<QDateTime> readClock(const QString &clockText)
{
    const auto f = readFields(clockText);
    return f ? carrying(f->year, f->first, f->second, f->hour, f->minute) : std::nullopt;
}

std::optional<QDateTime> startOf(const AllotSlots &slot)
{
    const auto f = slot.slotStartTime ? readFields(*slot.slotStartTime) : std::nullopt;
    // The second number is the month and the first the day: "2024-05-03 10:05" is 5 March 2024 at
    // 10:05.
    return f ? carrying(f->year, f->second, f->first, f->hour, f->minute) : std::nullopt;
}

std::optional<QDateTime> endOf(const AllotSlots &slot)
{
    const auto start = startOf(slot);
    if (!start || !slot.rsEndTime)
        return std::nullopt;
    const QString text = slot.rsEndTime->trimmed();
    // Accepts "2:30 PM" first and falls back to 24-hour "14:30"; surrounding blanks are trimmed
    // beforehand.
    QTime end = QTime::fromString(text, QStringLiteral("h:mm AP"));
    if (!end.isValid())
        end = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (!end.isValid())
        return std::nullopt;
    // Only the time comes from `rsEndTime`; the date is the start's, and no end is given without a
    // readable start.
    return QDateTime(start->date(), end, Qt::UTC);
}

std::optional<qint64> leadSeconds(const AllotSlots &slot, const QString &clockText)
{
    const auto now = readClock(clockText);
    const auto start = startOf(slot);
    if (!now || !start)
        return std::nullopt;
    // Positive while the start lies ahead: a clock of 10:00 and a start of 10:05 on the same day
    // give 300.
    return now->secsTo(*start);
}

} // namespace solvanta::SlotTimes
