#include "features/executive/application/start_rules.h"

#include "global/model/alloted_slot_response_model.h"

#include <QStringView>

#include <array>

namespace solvanta::StartRules {

namespace {
struct Fields {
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
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(qint64(day) - 1);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
}

// The clock text is written day first but read month first.
std::optional<QDateTime> readCurrentTime(const QString &clockText)
{
    const auto f = readFields(clockText);
    return f ? carrying(f->year, f->first, f->second, f->hour, f->minute) : std::nullopt;
}

std::optional<QDateTime> readStartTime(const QString &startText)
{
    const auto f = readFields(startText);
    return f ? carrying(f->year, f->second, f->first, f->hour, f->minute) : std::nullopt;
}

// Seconds from now to the start, or no value when either text is unreadable.
std::optional<qint64> leadSeconds(const AllotSlots &slot, const QString &clockText)
{
    if (!slot.slotStartTime)
        return std::nullopt;
    const auto now = readCurrentTime(clockText);
    const auto start = readStartTime(*slot.slotStartTime);
    if (!now || !start)
        return std::nullopt;
    return now->secsTo(*start);
}
} // namespace

QString clockText(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy-dd-MM HH:mm"));
}

std::optional<bool> isStart(const AllotSlots &slot, const QString &clockText)
{
    const auto lead = leadSeconds(slot, clockText);
    if (!lead)
        return std::nullopt;
    return *lead <= 0 || (*lead > 60 && *lead <= 600);
}

std::optional<bool> searchMayStart(const AllotSlots &slot, const QString &clockText)
{
    const auto lead = leadSeconds(slot, clockText);
    if (!lead)
        return std::nullopt;
    return *lead <= 0 || (*lead >= 60 && *lead <= 600 && *lead % 60 == 0);
}

bool matchesQuery(const AllotSlots &slot, const QString &query)
{
    const QString needle = query.toLower();
    return slot.rsDoctorName.value_or(QString()).toLower().contains(needle) ||
        slot.rsPName.value_or(QString()).toLower().contains(needle);
}

std::vector<AllotSlots> matchingSlots(const std::vector<AllotSlots> &list, const QString &query)
{
    std::vector<AllotSlots> kept;
    for (const AllotSlots &slot : list) {
        if (matchesQuery(slot, query))
            kept.push_back(slot);
    }
    return kept;
}

} // namespace solvanta::StartRules
