/*
 * Tests the JSON record types for slots, leave, session reports, reasons, slot times and staff. It
 * covers reading from a byte body or a decoded object, writing back, and which inputs must fail. A
 * missing list is kept apart from an empty one, and one known field of the wrong kind fails the
 * whole response with an error. Writing emits every known key in a fixed order, with null for
 * absent values. The body reader is held to what QJsonDocument plus the object reader make of the
 * same bytes, and SlotListReader, fed poll answers in sequence, must match a fresh read each time.
 */
#include "global/model/alloted_slot_response_model.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"
#include "global/model/reason_model.h"
#include "global/model/session_summary_detail_model.h"
#include "global/model/session_summary_model.h"
#include "global/model/slot_time_model.h"
#include "global/model/therapist_name_model.h"
#include "test_main.h"

#include <QHash>
#include <QJsonDocument>
#include <QTest>

#include <map>

using namespace solvanta;
using namespace Qt::StringLiterals;

namespace {
// Invalid text or a top level that is not an object gives an empty QJsonObject, so a bad constant
// shows up as a failed read further on.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Every slot key, in the order toJson writes them, each with a value of the kind it expects, so a
// full round trip must give back these exact bytes.
const char *const allSlotKeys =
    "{\"RS_Slot_Id\":57,\"RS_P_Code\":\"P1\",\"RS_P_Name\":\"Anita\",\"RS_Doctor_Code\":\"T9\",\"RS_Doctor_Name\":"
    "\"Daniel\","
    "\"RS_Slot_Date\":\"01/05/2025\",\"Slot_Start_Time\":\"2025-01-05 10:00\",\"RS_Start_Time\":\"10:00 AM\","
    "\"RS_End_Time\":\"10:45 AM\",\"RS_Slot_Type\":\"Speech\",\"RS_Slot_Status\":\"Yet To Start\","
    "\"RS_Action_Status\":\"Rescheduled\",\"RS_Reason\":\"Ill\",\"RS_Session_Type\":\"Adjustment\","
    "\"RS_Therapist_Start_Time\":\"10:02\",\"RS_Therapist_End_Time\":\"10:47\",\"RS_Duration\":\"45\"}";
} // namespace

class TstSlotRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty list, a missing key and a null all read as zero slots, but only the empty list sets
    // the list field. Written back, the empty list gives "[]" while the missing key writes
    // nothing, and the two compare unequal.
    void emptyAndAbsentListsReadAlikeButWriteApart()
    {
        const auto empty = AllotedSlotResponseModel::fromJson(QByteArray("{\"AllotSlots\": []}"));
        const auto absent = AllotedSlotResponseModel::fromJson(QByteArray("{}"));
        const auto null = AllotedSlotResponseModel::fromJson(QByteArray("{\"AllotSlots\": null}"));
        QVERIFY(empty && absent && null);
        QCOMPARE(empty->count(), 0);
        QCOMPARE(absent->count(), 0);
        QVERIFY(absent->slotList().empty());
        QVERIFY(!absent->list && !null->list);
        QCOMPARE(empty->toJson().toJson(), QByteArray("{\"AllotSlots\":[]}"));
        QCOMPARE(absent->toJson().toJson(), QByteArray("{}"));
        QVERIFY(!(*empty == *absent));
    }

    // Unknown keys such as Extra are skipped, and every field missing from the answer is written
    // as null in the fixed key order.
    void slotWithOnlyAnIdWritesAllSeventeenKeys()
    {
        QString error;
        const auto model = AllotedSlotResponseModel::fromJson(
            QByteArray(R"({"AllotSlots":[{"RS_Slot_Id":57,"Extra":true}]})"), &error);
        QVERIFY2(model, qPrintable(error));
        QCOMPARE(model->count(), 1);
        const AllotSlots &slot = model->slotList().front();
        QCOMPARE(slot.slotId(), 57);
        // textOr shows an absent field as the text "null".
        QCOMPARE(textOr(slot.rsPName), QStringLiteral("null"));
        QCOMPARE(model->toJson().toJson(),
                 QByteArray("{\"AllotSlots\":[{\"RS_Slot_Id\":57,\"RS_P_Code\":null,\"RS_P_Name\":null,"
                            "\"RS_Doctor_Code\":null,\"RS_Doctor_Name\":null,\"RS_Slot_Date\":null,"
                            "\"Slot_Start_Time\":null,\"RS_Start_Time\":null,\"RS_End_Time\":null,"
                            "\"RS_Slot_Type\":null,\"RS_Slot_Status\":null,\"RS_Action_Status\":null,"
                            "\"RS_Reason\":null,\"RS_Session_Type\":null,\"RS_Therapist_Start_Time\":null,"
                            "\"RS_Therapist_End_Time\":null,\"RS_Duration\":null}]}"));
        QCOMPARE(AllotSlots{}.slotId(), 0);
    }

    void fullSlotRoundTripsInOrder()
    {
        // A single slot can also be read straight from a decoded object, without a response around
        // it.
        const auto slot = AllotSlots::fromJson(object(allSlotKeys));
        QVERIFY(slot);
        QCOMPARE(slot->rsDoctorName, QStringLiteral("Daniel"));
        QCOMPARE(slot->rsDuration, QStringLiteral("45"));
        QCOMPARE(slot->toJson().toJson(), QByteArray(allSlotKeys));
    }

    // Each body has one value of the wrong kind or a wrong shape. The read must fail as a whole
    // and give an error, even when, as in the first row, an earlier slot was fine.
    void wrongKindFailsTheWholeResponse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("text id") << QByteArray(R"({"AllotSlots":[{"RS_Slot_Id":57},{"RS_Slot_Id":"58"}]})");
        QTest::newRow("number name") << QByteArray(R"({"AllotSlots":[{"RS_P_Name":12}]})");
        QTest::newRow("boolean status") << QByteArray(R"({"AllotSlots":[{"RS_Slot_Status":true}]})");
        QTest::newRow("list is an object") << QByteArray(R"({"AllotSlots":{"RS_Slot_Id":1}})");
        QTest::newRow("element not an object") << QByteArray(R"({"AllotSlots":[{"RS_Slot_Id":1},7]})");
        QTest::newRow("body is a list") << QByteArray("[{\"RS_Slot_Id\":1}]");
        QTest::newRow("not JSON") << QByteArray("Slots");
    }
    void wrongKindFailsTheWholeResponse()
    {
        QFETCH(QByteArray, body);
        QString error;
        QVERIFY(!AllotedSlotResponseModel::fromJson(body, &error));
        QVERIFY(!error.isEmpty());
    }

    // A body is read in one pass; a decoded object goes through JsonReader. Both must agree.
    void bodyAndObjectReadAlike_data()
    {
        // A row is checked only for agreement: either both paths fail, or both succeed with equal
        // models.
        QTest::addColumn<QByteArray>("body");
        const auto row = [](const char *name, const char *body) { QTest::newRow(name) << QByteArray(body); };
        QTest::newRow("full slot") << "{\"AllotSlots\":[" + QByteArray(allSlotKeys) + "]}";
        row("blanks everywhere", " \n{ \"AllotSlots\" :\t[ { \"RS_Slot_Id\" : 5 } , { } ] }\r\n");
        row("escapes and unicode",
            "{\"AllotSlots\":[{\"RS_P_Name\":\"A\\\"n\\\\i\\/t\\na \\u00e9\\ud83d\\ude00 é\"}]}");
        row("lone surrogate", R"({"AllotSlots":[{"RS_P_Name":"x\ud800y"}]})");
        // The key is written with an escape, so the body reader must decode keys before matching
        // them, as the decoded object does.
        row("escaped key", R"({"AllotSlots":[{"RS_P\u005fName":"Anita"}]})");
        row("unknown nested keys",
            R"({"Extra":{"a":[1,{"b":null}],"c":true},"AllotSlots":[{"X":[false],"RS_Slot_Id":1}]})");
        // With a key repeated, in a slot or at the top, the body reader must keep the same value
        // the decoded object keeps.
        row("duplicate key, last wins",
            R"({"AllotSlots":[{"RS_P_Name":"A","RS_P_Name":"B","RS_Slot_Id":1,"RS_Slot_Id":null}]})");
        row("duplicate list, last wins", R"({"AllotSlots":[{"RS_Slot_Id":1}],"AllotSlots":null})");
        // Ids with a fraction, a negative zero or an exponent must become the same id on both
        // paths, or fail on both.
        row("fraction dropped",
            R"({"AllotSlots":[{"RS_Slot_Id":57.9},{"RS_Slot_Id":-0},{"RS_Slot_Id":1e3},{"RS_Slot_Id":2.}]})");
        row("empty object", "{}");
        row("id too large", R"({"AllotSlots":[{"RS_Slot_Id":1e16}]})");
        row("number overflow", R"({"AllotSlots":[{"RS_Slot_Id":1e400}]})");
        // From here on, most bodies break the JSON grammar in one place, and the body reader is
        // held to whatever QJsonDocument makes of each.
        row("leading zero", R"({"AllotSlots":[{"RS_Slot_Id":01}]})");
        row("invalid UTF-8", "{\"AllotSlots\":[{\"RS_P_Name\":\"\xff\"}]}");
        row("overlong UTF-8", "{\"AllotSlots\":[{\"RS_P_Name\":\"\xc0\xaf\"}]}");
        row("control character", "{\"AllotSlots\":[{\"RS_P_Name\":\"a\tb\"}]}");
        row("bad escape", R"({"AllotSlots":[{"RS_P_Name":"\q"}]})");
        row("trailing comma", R"({"AllotSlots":[{"RS_Slot_Id":1},]})");
        row("missing comma", R"({"AllotSlots":[{"RS_Slot_Id":1} {"RS_Slot_Id":2}]})");
        row("unterminated", R"({"AllotSlots":[{"RS_Slot_Id":1})");
        row("text after", "{\"AllotSlots\":[]} x");
        row("bare word", R"({"AllotSlots":[{"RS_P_Name":nul}]})");
        // Only known keys are checked for kind; an unknown key may hold anything.
        row("wrong kind in unknown key is fine", R"({"AllotSlots":[{"Other":"x","RS_Duration":"45"}]})");
        // QJsonDocument gives a null document for an empty body, so the object path has nothing
        // and the body read must fail with an error.
        row("empty body", "");
    }
    void bodyAndObjectReadAlike()
    {
        QFETCH(QByteArray, body);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
        // A document that is not an object counts as a failed read, the same as a parse error.
        const auto viaObject = document.isObject() ? AllotedSlotResponseModel::fromJson(document.object())
                                                   : std::optional<AllotedSlotResponseModel>();
        QString error;
        const auto viaBody = AllotedSlotResponseModel::fromJson(body, &error);
        QCOMPARE(viaBody.has_value(), viaObject.has_value());
        // The error text must be set exactly when the body read fails.
        QCOMPARE(error.isEmpty(), viaBody.has_value());
        if (viaBody)
            QVERIFY(*viaBody == *viaObject);
    }

    // A poll's answer is read against the last one; whatever it reuses, it must read exactly as a
    // fresh read does, value and error alike, answer after answer.
    void readerReadsEachAnswerAsAFreshRead_data()
    {
        // Each row is a sequence of poll answers fed to one reader in turn, so every answer is
        // read against the one before it.
        QTest::addColumn<QList<QByteArray>>("answers");
        // Joins record texts into a response body; an empty record list gives an empty AllotSlots
        // array.
        const auto list = [](std::initializer_list<const char *> records) {
            QByteArrayList texts;
            for (const char *slot : records)
                texts << slot;
            return "{\"AllotSlots\":[" + texts.join(',') + "]}";
        };
        const char *a = R"({"RS_Slot_Id":1,"RS_P_Name":"Anita","RS_Slot_Status":"Yet To Start"})";
        const char *aStarted = R"({"RS_Slot_Id":1,"RS_P_Name":"Anita","RS_Slot_Status":"Started"})";
        const char *b = R"({"RS_Slot_Id":2,"RS_P_Name":"Ravi"})";
        const char *c = R"({"RS_Slot_Id":3,"RS_P_Name":"Zoya"})";
        const char *d = R"({"RS_Slot_Id":4})";
        const QByteArray abc = list({a, b, c});
        QTest::newRow("same answer") << QList{abc, abc, abc};
        QTest::newRow("one slot changed in its place") << QList{abc, list({aStarted, b, c}), abc};
        QTest::newRow("inserted first, in between, last")
            << QList{abc, list({d, a, b, c}), list({a, d, b, c}), list({a, b, c, d})};
        QTest::newRow("removed first, in between, last")
            << QList{abc, list({b, c}), abc, list({a, c}), abc, list({a, b})};
        QTest::newRow("moved and reversed") << QList{abc, list({b, c, a}), list({c, b, a}), abc};
        // The same record twice in one answer, then another record twice, so ids repeat.
        QTest::newRow("a slot twice") << QList{abc, list({a, a, b}), list({a, b, b, c})};
        QTest::newRow("other blanks") << QList{abc, QByteArray(R"({ "AllotSlots" : [ {"RS_Slot_Id":1} , )") + b + "]}"};
        // An empty list and then no list at all must each read as a fresh read does, and the full
        // list must come back after both.
        QTest::newRow("emptied, absent, back") << QList{abc, list({}), QByteArray("{}"), abc};
        // abc.mid(1) drops the full answer's opening brace, so this body holds an AllotSlots list
        // with c and then a second AllotSlots key holding all three.
        QTest::newRow("list key twice") << QList{abc, "{\"AllotSlots\":[" + QByteArray(c) + "]," + abc.mid(1),
                                                 list({c, b})};
        // A known record followed by stray text inside the list must fail, and the next answer
        // must read normally again.
        QTest::newRow("known slot then garbage") << QList{abc, "{\"AllotSlots\":[" + QByteArray(a) + "x]}", abc};
        // chopped(1) removes the record's closing brace and nothing follows, so the body ends
        // mid-list.
        QTest::newRow("known slot cut short") << QList{abc, "{\"AllotSlots\":[" + QByteArray(a).chopped(1), abc};
        // A known id turned into text fails that answer; the answers after it must still match
        // fresh reads.
        QTest::newRow("changed slot of a wrong kind, then the last answer again")
            << QList{abc, list({R"({"RS_Slot_Id":"1"})", b, c}), abc, list({a, b})};
        // The first answer does not parse, so the reader has no earlier answer to read against.
        QTest::newRow("first answer fails") << QList{QByteArray("Slots"), abc, abc};
    }
    void readerReadsEachAnswerAsAFreshRead()
    {
        QFETCH(QList<QByteArray>, answers);
        // One reader serves the whole sequence, and each answer is also read fresh. The index in
        // the message points at the answer that disagreed.
        SlotListReader reader;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            // A copy the reader cannot lean on: the answer it keeps must be its own.
            QString error;
            const auto read = reader.read(QByteArray(answers[i].constData(), answers[i].size()), &error);
            QString freshError;
            const auto fresh = AllotedSlotResponseModel::fromJson(answers[i], &freshError);
            QVERIFY2(read.has_value() == fresh.has_value(), qPrintable(QString::number(i)));
            // Errors must match word for word, not merely both be set.
            QCOMPARE(error, freshError);
            if (read)
                QVERIFY2(*read == *fresh, qPrintable(QString::number(i)));
        }
    }

    // textOr shows No_Of_Days with at least one decimal, so 3 becomes "3.0" and is written back as
    // 3.0, while 0.5 and 1.25 keep their digits. An absent list writes {}, and a day count given
    // as text or a status given as a number fails.
    void leaveDetailsReadWriteAndDays()
    {
        QString error;
        const auto model = LeaveDetailsModel::fromJson(
            QByteArray("{\"LeaveDtls\":[{\"L_Id\":4,\"Leave_From\":\"01/20/2025\",\"No_Of_Days\":3},"
                       "{\"No_Of_Days\":0.5},{\"No_Of_Days\":1.25},{}]}"),
            &error);
        QVERIFY2(model, qPrintable(error));
        const auto &entries = model->entries();
        QCOMPARE(entries.size(), size_t(4));
        QCOMPARE(textOr(entries[0].noOfDays), QStringLiteral("3.0"));
        QCOMPARE(textOr(entries[1].noOfDays), QStringLiteral("0.5"));
        QCOMPARE(textOr(entries[2].noOfDays), QStringLiteral("1.25"));
        QCOMPARE(textOr(entries[3].noOfDays), QStringLiteral("null"));
        QCOMPARE(entries[0].leaveFrom, QStringLiteral("01/20/2025"));
        QCOMPARE(
            entries[0].toJson().toJson(),
            QByteArray("{\"L_Id\":4,\"Staff_Code\":null,\"Staff_Name\":null,\"Leave_Type\":null,"
                       "\"Leave_Applied_On\":null,\"Leave_From\":\"01/20/2025\",\"Leave_To\":null,\"No_Of_Days\":3.0,"
                       "\"Reason\":null,\"Leave_Status\":null,\"Remarks\":null}"));
        QCOMPARE(LeaveDetailsModel::fromJson(QByteArray("{}"))->toJson().toJson(), QByteArray("{}"));
        QVERIFY(LeaveDetailsModel::fromJson(QByteArray("{\"LeaveDtls\":[]}"))->entries().empty());
        QVERIFY(!LeaveDetailsModel::fromJson(QByteArray("{\"LeaveDtls\":[{\"No_Of_Days\":\"2\"}]}")));
        QVERIFY(!LeaveDetailsModel::fromJson(QByteArray("{\"LeaveDtls\":[{\"Leave_Status\":1}]}")));
    }

    // Absent counts show as "null" and are written as null in their key's place between the
    // others.
    void sessionReportRecords()
    {
        const auto summary = SessionSummaryModel::fromJson(
            QByteArray(R"({"SessionSummary":[{"Total_Allotted":20,"Total_Cancelled":2,"Total_Assessment":1}]})"));
        QVERIFY(summary);
        QCOMPARE(textOr(summary->entries().front().totalTaken), QStringLiteral("null"));
        QCOMPARE(textOr(summary->entries().front().totalAllotted), QStringLiteral("20"));
        QCOMPARE(summary->toJson().toJson(),
                 QByteArray("{\"SessionSummary\":[{\"Total_Allotted\":20,\"Total_Taken\":null,"
                            "\"Total_Cancelled\":2,\"Total_Assessment\":1}]}"));

        const auto detail = SessionSummaryDetailModel::fromJson(QByteArray(
            "{\"SessionDtl\":[{\"Allot_Day\":\"05\",\"Is_Sunday\":\"Y\",\"Allotted\":3},{\"Is_Sunday\":\"y\"},"
            "{\"Is_Sunday\":\"N\"},{}]}"));
        QVERIFY(detail);
        const auto &days = detail->entries();
        QCOMPARE(days.size(), size_t(4));
        // Only an exact capital Y counts as a Sunday; lower case, N and an absent flag do not.
        QVERIFY(days[0].sunday());
        QVERIFY(!days[1].sunday() && !days[2].sunday() && !days[3].sunday());
        QCOMPARE(days[0].toJson().toJson(),
                 QByteArray("{\"Allot_Day\":\"05\",\"Is_Sunday\":\"Y\",\"Allotted\":3,\"Taken\":null,"
                            "\"Cancelled\":null,\"Assessment\":null}"));
        QVERIFY(SessionSummaryDetailModel::fromJson(QByteArray("{\"SessionDtl\":[]}"))->entries().empty());
        QVERIFY(!SessionSummaryDetailModel::fromJson(QByteArray("{\"SessionDtl\":[{\"Allotted\":\"3\"}]}")));
        QVERIFY(!SessionSummaryModel::fromJson(QByteArray("{\"SessionSummary\":[{\"Total_Taken\":\"3\"}]}")));
    }

    // An empty reason object writes both keys as null. Codes and names must be texts, for reasons,
    // slot times and staff alike.
    void executiveChoiceLists()
    {
        const QByteArray reasons = R"({"Reasons":[{"Reason_Code":"R2","Reason_Name":"Patient ill"},{}]})";
        const auto reasonModel = ReasonModel::fromJson(reasons);
        QVERIFY(reasonModel);
        QCOMPARE(reasonModel->entries().front().code, QStringLiteral("R2"));
        QCOMPARE(reasonModel->toJson().toJson(),
                 QByteArray("{\"Reasons\":[{\"Reason_Code\":\"R2\",\"Reason_Name\":\"Patient ill\"},"
                            "{\"Reason_Code\":null,\"Reason_Name\":null}]}"));
        QVERIFY(!ReasonModel::fromJson(QByteArray("{\"Reasons\":[{\"Reason_Code\":2}]}")));

        const auto times =
            SlotTimeModel::fromJson(QByteArray(R"({"AllSlotTime":[{"Slot_Code":"ST4","Slot_Name":"11:00"}]})"));
        QVERIFY(times);
        QCOMPARE(times->entries().front().code, QStringLiteral("ST4"));
        QVERIFY(!SlotTimeModel::fromJson(QByteArray("{\"AllSlotTime\":[{\"Slot_Name\":11}]}")));
        // A missing list reads as no entries.
        QVERIFY(SlotTimeModel::fromJson(QByteArray("{}"))->entries().empty());
        QVERIFY(!TherapistNameModel::fromJson(QByteArray("{\"AllStaffs\":[{\"Staff_Code\":9}]}")));
    }

    // indexOfName compares names exactly, case included, and returns the first match. Two staff
    // share the wanted name at rows 1 and 2, and 1 is expected.
    void rescheduleStartsOnTheSlotsTherapist_data()
    {
        QTest::addColumn<QByteArray>("staffs");
        QTest::addColumn<std::optional<QString>>("doctor");
        QTest::addColumn<std::optional<qsizetype>>("index");
        const QByteArray list =
            "{\"AllStaffs\":[{\"Staff_Code\":\"T1\",\"Staff_Name\":\"Asha\"},"
            "{\"Staff_Code\":\"T9\",\"Staff_Name\":\"Daniel\"},{\"Staff_Code\":\"T10\",\"Staff_Name\":\"Daniel\"}]}";
        QTest::newRow("first exact match")
            << list << std::optional<QString>(u"Daniel"_s) << std::optional<qsizetype>(1);
        QTest::newRow("case differs") << list << std::optional<QString>(u"daniel"_s) << std::optional<qsizetype>();
        QTest::newRow("not listed") << list << std::optional<QString>(u"Priya"_s) << std::optional<qsizetype>();
        QTest::newRow("slot without therapist") << list << std::optional<QString>() << std::optional<qsizetype>();
        // Absent equals absent, as the comparison is exact; validation then refuses the nameless choice.
        QTest::newRow("both nameless") << QByteArray(R"({"AllStaffs":[{"Staff_Code":"T1"}]})")
                                       << std::optional<QString>() << std::optional<qsizetype>(0);
        // With no staff list there is nothing to match.
        QTest::newRow("absent list") << QByteArray("{}") << std::optional<QString>(u"Daniel"_s)
                                     << std::optional<qsizetype>();
    }
    void rescheduleStartsOnTheSlotsTherapist()
    {
        QFETCH(QByteArray, staffs);
        QFETCH(std::optional<QString>, doctor);
        QFETCH(std::optional<qsizetype>, index);
        const auto model = TherapistNameModel::fromJson(staffs);
        QVERIFY(model);
        QCOMPARE(model->indexOfName(doctor), index);
    }

    // Date compares both texts in their order, so swapped bounds make a different key, and equal
    // keys hash alike.
    void dateKeys()
    {
        const Date range{u"01/05/2025"_s, u"01/06/2025"_s};
        const Date same{u"01/05/2025"_s, u"01/06/2025"_s};
        const Date swapped{u"01/06/2025"_s, u"01/05/2025"_s};
        QVERIFY(range == same);
        QVERIFY(range != swapped);
        QCOMPARE(qHash(range), qHash(same));
        QVERIFY(range < swapped && !(swapped < range) && !(range < same));

        QHash<Date, int> hashed{{range, 1}};
        QCOMPARE(hashed.value(same), 1);
        QVERIFY(!hashed.contains(swapped));
        // Inserted with swapped first, the map still starts with range, and the two stay separate
        // keys.
        std::map<Date, int> ordered{{swapped, 2}, {range, 1}};
        QCOMPARE(ordered.begin()->first, range);
        QCOMPARE(ordered.size(), size_t(2));
    }
};

SOLVANTA_GUILESS_TEST(TstSlotRecords)
#include "tst_slot_records.moc"
