// The slot lists are written by hand for speed; they must be the bytes QJsonDocument writes for
// the same object, whatever the texts hold.

#include "slot_list_json.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using solvanta::service::SlotRow;

namespace {

// An empty or null text becomes JSON null.
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// Minute of day to a 12-hour clock: 600 gives "10:00 AM"; an out-of-range minute makes an invalid
// QTime, whose text is empty.
QString clock12(int minute)
{
    return QTime(minute / 60, minute % 60).toString(u"hh:mm AP"_s);
}

// A default QJsonValue is null, used when the time is missing.
QJsonValue clockOrNull(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(time.time().toString(u"hh:mm AP"_s)) : QJsonValue();
}

// The slot as a JSON object, field by field as the service's contract has it.
QJsonObject expectedSlot(const SlotRow &s)
{
    // Duration is floored to whole minutes and never negative: 13:02:59 to 13:50 is 2821 s, so "47
    // min"; it is null unless both ends are valid.
    QJsonValue duration(QJsonValue::Null);
    if (s.therapistStart.isValid() && s.therapistEnd.isValid())
        duration = u"%1 min"_s.arg(std::max<qint64>(0, s.therapistStart.secsTo(s.therapistEnd) / 60));
    // The id goes in as a double, the only number type JSON has here; 9007199254740000 is below
    // 2^53, so it stays exact.
    return {
        {u"RS_Slot_Id"_s, double(s.id)},
        {u"RS_P_Code"_s, s.patientCode},
        {u"RS_P_Name"_s, s.patientName},
        {u"RS_Doctor_Code"_s, s.staffCode},
        {u"RS_Doctor_Name"_s, s.staffName},
        {u"RS_Slot_Date"_s, s.date.toString(u"MM/dd/yyyy"_s)},
        {u"Slot_Start_Time"_s,
         s.date.toString(u"yyyy-MM-dd "_s) + QTime(s.startMinute / 60, s.startMinute % 60).toString(u"HH:mm"_s)},
        {u"RS_Start_Time"_s, clock12(s.startMinute)},
        {u"RS_End_Time"_s, clock12(s.endMinute)},
        {u"RS_Slot_Type"_s, s.slotType},
        {u"RS_Slot_Status"_s, s.status},
        {u"RS_Action_Status"_s, textOrNull(s.actionStatus)},
        {u"RS_Reason"_s, textOrNull(s.reason)},
        {u"RS_Session_Type"_s, s.sessionType},
        {u"RS_Therapist_Start_Time"_s, clockOrNull(s.therapistStart)},
        {u"RS_Therapist_End_Time"_s, clockOrNull(s.therapistEnd)},
        {u"RS_Duration"_s, duration},
    };
}

// A 10:00 to 10:45 slot on 5 January 2025, with no reason, action or therapist times.
SlotRow plainSlot(qint64 id)
{
    SlotRow s;
    s.id = id;
    s.date = QDate(2025, 1, 5);
    s.startMinute = 10 * 60;
    s.endMinute = 10 * 60 + 45;
    s.patientCode = u"P1"_s;
    s.patientName = u"Anita Sharma"_s;
    s.staffCode = u"S1"_s;
    s.staffName = u"Daniel"_s;
    s.slotType = u"Speech Therapy"_s;
    s.sessionType = u"Regular"_s;
    s.status = u"Yet To Start"_s;
    return s;
}

} // namespace

class TstSlotListJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWhatQJsonDocumentWrites_data()
    {
        QTest::addColumn<QList<SlotRow>>("rows");
        QTest::newRow("none") << QList<SlotRow>{};
        SlotRow started = plainSlot(2);
        started.status = u"Started"_s;
        started.actionStatus = u"Rescheduled"_s;
        started.reason = u"Ill"_s;
        started.therapistStart = QDateTime(QDate(2025, 1, 5), QTime(13, 2, 59));
        started.therapistEnd = QDateTime(QDate(2025, 1, 5), QTime(13, 50));
        SlotRow otherDay = plainSlot(3);
        otherDay.date = QDate(2025, 12, 31);
        otherDay.startMinute = 0;
        otherDay.endMinute = 23 * 60 + 59;
        QTest::newRow("times, days, nulls") << QList<SlotRow>{plainSlot(1), started, otherDay, plainSlot(4)};
        SlotRow texts = plainSlot(9007199254740000);
        // Quotes, backslash, control characters, non-ASCII text and a character outside the BMP.
        texts.patientName = u"Ro\"han \\ D'Souza\n\t\b\f\r\x01\x1f\x7f é ü 漢 😀 /"_s;
        // Unpaired high and low surrogates, and one that ends the string.
        texts.staffName = QString(QChar(0xd800)) + u"lone"_s + QChar(0xdc00) + u" end"_s + QChar(0xd83d);
        texts.staffCode = QString();
        QTest::newRow("escapes, UTF-8, lone surrogates, empty code") << QList<SlotRow>{texts};
        SlotRow odd = plainSlot(0);
        odd.date = QDate();
        // 1445 and -1 are not minutes of a day, so both clocks come out as empty text.
        odd.startMinute = 24 * 60 + 5;
        odd.endMinute = -1;
        // An end with no start leaves the duration null.
        odd.therapistEnd = QDateTime(QDate(2025, 1, 5), QTime(9, 0));
        QTest::newRow("invalid day and minutes") << QList<SlotRow>{odd};
    }
    void writesWhatQJsonDocumentWrites()
    {
        QFETCH(QList<SlotRow>, rows);
        QJsonArray array;
        for (const SlotRow &row : rows)
            array.append(expectedSlot(row));
        // The reference bytes: the rows as an AllotSlots array, written compact.
        const QByteArray expected = QJsonDocument(QJsonObject{{u"AllotSlots"_s, array}}).toJson(QJsonDocument::Compact);
        // The hand-written output must match those bytes exactly.
        QCOMPARE(solvanta::service::slotListJson(rows), expected);
    }
};

SOLVANTA_GUILESS_TEST(TstSlotListJson)
#include "tst_slot_list_json.moc"
