// A slot's history: the answer as read, and each change as the history page writes its row.

#include "features/executive/presentation/slot_history_list_model.h"
#include "test_main.h"

#include <QTest>

Q_DECLARE_METATYPE(solvanta::SlotHistoryEvent)

using namespace solvanta;

namespace {
// Builds an event with fixed staff fields and the given time, action and detail. Passing
// std::nullopt leaves that field absent, the way a missing JSON key reads.
SlotHistoryEvent changeAt(std::optional<QString> at, std::optional<QString> action, std::optional<QString> detail)
{
    SlotHistoryEvent e;
    e.at = std::move(at);
    e.staffCode = QStringLiteral("S7");
    e.staffName = QStringLiteral("Meera Kapoor");
    e.userType = QStringLiteral("E");
    e.action = std::move(action);
    e.detail = std::move(detail);
    return e;
}

// The day the rows are rendered against: an event on this day shows only its time, while any other
// day gets its date in front.
const QDate kToday(2025, 1, 5);
} // namespace

class TstSlotHistoryRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reading keeps the answer's order, leaves absent keys as empty optionals and accepts an empty
    // list. It refuses the whole answer when a known field or the list itself has the wrong JSON
    // kind, such as a number for At or a text for the list.
    void answerReadsInOrderAndRefusesWrongKinds()
    {
        QString error;
        const auto read = SlotHistoryModel::fromJson(
            QByteArray(R"({"SlotHistory":[{"At":"01/05/2025 10:42:07","Staff_Code":"S7","Staff_Name":"Meera Kapoor",)"
                       R"("User_Type":"E","Action":"Cancelled","Detail":"Patient unwell"},{"Action":"Resumed"}]})"),
            &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->count(), 2);
        QCOMPARE(read->entries()[0],
                 changeAt(QStringLiteral("01/05/2025 10:42:07"), QStringLiteral("Cancelled"),
                          QStringLiteral("Patient unwell")));
        QVERIFY(!read->entries()[1].at && !read->entries()[1].detail);
        QCOMPARE(SlotHistoryModel::fromJson(QByteArray(R"({"SlotHistory":[]})"))->count(), 0);
        QVERIFY(!SlotHistoryModel::fromJson(QByteArray(R"({"SlotHistory":[{"At":42}]})")));
        QVERIFY(!SlotHistoryModel::fromJson(QByteArray(R"({"SlotHistory":"none"})")));
    }

    // Each row pairs one event with its text: the time to the minute, the staff name, a dash, the
    // action, and the detail in parentheses only when it is present and not empty.
    void rowTexts_data()
    {
        QTest::addColumn<SlotHistoryEvent>("change");
        QTest::addColumn<QString>("row");
        const QString at = QStringLiteral("01/05/2025 10:42:07");
        const auto row = [&](const char *action, std::optional<QString> detail = std::nullopt) {
            return changeAt(at, QString::fromUtf8(action), std::move(detail));
        };
        QTest::newRow("cancelled, with its reason")
            << row("Cancelled", QStringLiteral("Patient unwell")) << "10:42 Meera Kapoor — Cancelled (Patient unwell)";
        QTest::newRow("therapist changed, to whom") << row("Therapist changed", QStringLiteral("Daniel Roy"))
                                                    << "10:42 Meera Kapoor — Therapist changed (Daniel Roy)";
        QTest::newRow("rescheduled, to when") << row("Rescheduled", QStringLiteral("11:30 AM, Daniel Roy"))
                                              << "10:42 Meera Kapoor — Rescheduled (11:30 AM, Daniel Roy)";
        QTest::newRow("started, no detail") << row("Started") << "10:42 Meera Kapoor — Started";
        QTest::newRow("completed, empty detail") << row("Completed", QString()) << "10:42 Meera Kapoor — Completed";
        QTest::newRow("resumed") << row("Resumed", QString()) << "10:42 Meera Kapoor — Resumed";
        QTest::newRow("another day: its date first")
            << changeAt(QStringLiteral("01/04/2025 17:05:00"), QStringLiteral("Cancelled"), QStringLiteral("Holiday"))
            << "01/04/2025 17:05 Meera Kapoor — Cancelled (Holiday)";
        QTest::newRow("without seconds") << changeAt(QStringLiteral("01/05/2025 09:15"), QStringLiteral("Started"),
                                                     std::nullopt)
                                         << "09:15 Meera Kapoor — Started";
        // A time that cannot be read is shown as received, and absent fields print as "null".
        QTest::newRow("unreadable time, as received")
            << changeAt(QStringLiteral("yesterday"), QStringLiteral("Started"), std::nullopt)
            << "yesterday Meera Kapoor — Started";
        QTest::newRow("missing fields read null")
            << changeAt(std::nullopt, std::nullopt, std::nullopt) << "null Meera Kapoor — null";
    }
    // The model's text role and the static rowOf must give the same text, with rowOf's when and
    // what joined by one space, so the two paths cannot drift apart.
    void rowTexts()
    {
        QFETCH(SlotHistoryEvent, change);
        QFETCH(QString, row);
        SlotHistoryListModel model;
        model.setEvents({change}, kToday);
        QCOMPARE(model.index(0).data(SlotHistoryListModel::TextRole).toString(), row);
        const SlotHistoryListModel::Row parts = SlotHistoryListModel::rowOf(change, kToday);
        QCOMPARE(parts.when + QLatin1Char(' ') + parts.what, row);
    }

    // Fetched again, the same changes leave the rows alone and a new one is added below them.
    void aNewChangeIsAddedBelow()
    {
        SlotHistoryListModel model;
        const auto first = changeAt(QStringLiteral("01/05/2025 10:00:00"), QStringLiteral("Started"), std::nullopt);
        model.setEvents({first}, kToday);
        int inserted = 0;
        int changed = 0;
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { ++inserted; });
        connect(&model, &QAbstractItemModel::dataChanged, this, [&] { ++changed; });
        // Any reset fails the test at once, so a refresh has to report its changes row by row.
        connect(&model, &QAbstractItemModel::modelReset, this, [] { QFAIL("a refresh must not reset the rows"); });
        // The same events again must send no signal at all.
        model.setEvents({first}, kToday);
        QCOMPARE(inserted + changed, 0);
        // Appending one event must insert exactly one row and leave the existing row's data
        // untouched.
        model.setEvents(
            {first, changeAt(QStringLiteral("01/05/2025 10:30:00"), QStringLiteral("Completed"), QString())}, kToday);
        QCOMPARE(inserted, 1);
        QCOMPARE(changed, 0);
        QCOMPARE(model.rowCount(), 2);
    }
};

SOLVANTA_TEST(TstSlotHistoryRows)
#include "tst_slot_history_rows.moc"
