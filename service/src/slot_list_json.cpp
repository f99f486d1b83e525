/*
 * Writes a slot list as JSON bytes by hand, one object per slot. Keys follow a fixed alphabetical
 * order, and string escapes match QJsonDocument's compact output. Strings pass through
 * appendString, which copies printable ASCII, escapes quotes, backslashes and control characters,
 * and encodes the rest as UTF-8. Clock texts come from a table of every minute of the day, built
 * once. Date texts come from a DayTexts carried through the whole list, so consecutive slots of
 * one day format their dates only once.
 */
#include "slot_list_json.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

char hexDigit(uint value)
{
    // Lower-case hex: 11 gives 'b'. Only values 0 to 15 are passed in.
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void appendUnitEscape(QByteArray &out, char16_t unit)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hexDigit((unit >> shift) & 0xf);
}

void appendUtf8(QByteArray &out, char32_t code)
{
    // Callers pass only code points of 0x80 and above, so there is no one-byte branch. Each branch
    // writes the lead bytes, and the last line adds the low six bits. For example, 0xe9 writes c3
    // a9.
    if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
    }
    out += char(0x80 | (code & 0x3f));
}

// As QJsonDocument escapes: quote, backslash and control characters; other text as UTF-8, a lone
// surrogate as \uXXXX.
void appendString(QByteArray &out, QStringView text)
{
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Printable ASCII other than quote and backslash is copied as is; 0x7f also takes this
        // path.
        if (unit >= 0x20 && unit < 0x80 && unit != '"' && unit != '\\') {
            out += char(unit);
            continue;
        }
        switch (unit) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (unit < 0x20) {
                appendUnitEscape(out, unit);
            } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                appendUtf8(out, QChar::surrogateToUcs4(unit, text[++i].unicode()));
            } else if (QChar::isSurrogate(unit)) {
                // An unpaired half has no UTF-8 form, so it is escaped.
                appendUnitEscape(out, unit);
            } else {
                appendUtf8(out, unit);
            }
        }
    }
    out += '"';
}

void appendText(QByteArray &out, const QString &text)
{
    // An empty or null QString is written as JSON null, not "".
    if (text.isEmpty())
        out += "null";
    else
        appendString(out, text);
}

// "hh:mm AP" and "HH:mm" of each minute of the day, made once; nothing for a minute outside it,
// as QTime writes an invalid time.
struct MinuteTexts {
    std::array<QByteArray, kMinutesPerDay> clock12;
    std::array<QByteArray, kMinutesPerDay> clock24;
};

const QByteArray &minuteText(int minute, std::array<QByteArray, kMinutesPerDay> MinuteTexts::*table)
{
    // Built on first use under static-initialisation rules, with 1440 entries per table. Minute
    // 754 gives "12:34 PM" and "12:34"; minute 0 gives "12:00 AM" and "00:00".
    static const MinuteTexts texts = [] {
        MinuteTexts all;
        for (int m = 0; m < kMinutesPerDay; ++m) {
            all.clock12[size_t(m)] = QTime(m / 60, m % 60).toString(u"hh:mm AP"_s).toLatin1();
            all.clock24[size_t(m)] = QTime(m / 60, m % 60).toString(u"HH:mm"_s).toLatin1();
        }
        return all;
    }();
    static const QByteArray none;
    return minute >= 0 && minute < kMinutesPerDay ? (texts.*table)[size_t(minute)] : none;
}

const QByteArray &clock12(int minute)
{
    return minuteText(minute, &MinuteTexts::clock12);
}

const QByteArray &clock12(const QDateTime &time)
{
    // Seconds are dropped: 09:15:59 reads as minute 555.
    return clock12(time.time().hour() * 60 + time.time().minute());
}

void appendClock(QByteArray &out, const QDateTime &time)
{
    if (time.isValid())
        out += '"' + clock12(time) + '"';
    else
        out += "null";
}

// A list's slots mostly share one day: its two texts are written once.
struct DayTexts {
    QDate date;
    QByteArray slotDate;  // MM/dd/yyyy
    QByteArray startDate; // yyyy-MM-dd and a blank

    void follow(const QDate &day)
    {
        // Texts are rebuilt only when the day changes. The empty check makes the first call fill
        // them even when the day equals the default QDate.
        if (day == date && !slotDate.isEmpty())
            return;
        date = day;
        slotDate = day.toString(u"MM/dd/yyyy"_s).toLatin1();
        startDate = day.toString(u"yyyy-MM-dd "_s).toLatin1();
    }
};

void appendSlot(QByteArray &out, const SlotRow &s, DayTexts &day)
{
    day.follow(s.date);
    out += "{\"RS_Action_Status\":";
    appendText(out, s.actionStatus);
    out += ",\"RS_Doctor_Code\":";
    appendString(out, s.staffCode);
    out += ",\"RS_Doctor_Name\":";
    appendString(out, s.staffName);
    out += ",\"RS_Duration\":";
    if (s.therapistStart.isValid() && s.therapistEnd.isValid())
        out += '"' + QByteArray::number(std::max<qint64>(0, s.therapistStart.secsTo(s.therapistEnd) / 60)) + " min\"";
    else
        out += "null";
    out += ",\"RS_End_Time\":\"" + clock12(s.endMinute) + "\",\"RS_P_Code\":";
    appendString(out, s.patientCode);
    out += ",\"RS_P_Name\":";
    appendString(out, s.patientName);
    out += ",\"RS_Reason\":";
    appendText(out, s.reason);
    out += ",\"RS_Session_Type\":";
    appendString(out, s.sessionType);
    out += ",\"RS_Slot_Date\":\"" + day.slotDate + "\",\"RS_Slot_Id\":" + QByteArray::number(s.id) +
        ",\"RS_Slot_Status\":";
    appendString(out, s.status);
    out += ",\"RS_Slot_Type\":";
    appendString(out, s.slotType);
    out += ",\"RS_Start_Time\":\"" + clock12(s.startMinute) + "\",\"RS_Therapist_End_Time\":";
    appendClock(out, s.therapistEnd);
    out += ",\"RS_Therapist_Start_Time\":";
    appendClock(out, s.therapistStart);
    // The cached "yyyy-MM-dd " prefix is followed by the 24-hour clock, giving the date, a blank
    // and HH:mm.
    out += ",\"Slot_Start_Time\":\"" + day.startDate + minuteText(s.startMinute, &MinuteTexts::clock24) + "\"}";
}

} // namespace

QByteArray slotListJson(const QList<SlotRow> &rows)
{
    // A per-slot estimate. Reserving up front avoids repeated reallocation for rows of typical
    // size.
    constexpr qsizetype kBytesPerSlot = 480;
    QByteArray out;
    out.reserve(32 + rows.size() * kBytesPerSlot);
    out += "{\"AllotSlots\":[";
    // One DayTexts serves the whole list, so rows sorted by day reuse their date texts.
    DayTexts day;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out += ',';
        appendSlot(out, rows[i], day);
    }
    out += "]}";
    return out;
}

} // namespace solvanta::service
