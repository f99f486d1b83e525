/*
 * Checks that the keyed list models answer a new list with the smallest set of row signals instead
 * of a reset: rows are matched by id and then moved, changed in place, removed or inserted.
 * slotsOf builds slot records from a short text. ChangeLog writes down every row signal the model
 * sends. shown turns the rows back into that text, so each case checks both the signals and the
 * final rows. Further cases cover the count signal, roles that depend on a row's place, chips
 * driven by the clock, and leave entries keyed by their id.
 */
#include "core/time/time_source.h"
#include "global/leave/leave_card_list_model.h"
#include "global/widgets/slot_list_model.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace solvanta;
using namespace Qt::StringLiterals;

namespace {
// "7a 3b -c": slots with ids 7 and 3 and one without an id ("-"), whose patients are "a", "b", "c".
std::vector<AllotSlots> slotsOf(const QString &text)
{
    std::vector<AllotSlots> list;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        AllotSlots slot;
        // Everything before the last character is the id, so "12b" gives id 12 and patient "b". A
        // word starting with "-" leaves the id unset, which the model reports as 0.
        if (word[0] != u'-')
            slot.rsSlotId = word.first(word.size() - 1).toLongLong();
        slot.rsPName = word.last(1);
        list.push_back(slot);
    }
    return list;
}

// Every row signal a model sends, as short text: "-1..2" removed, "+0..0" inserted, "m3>0" moved
// (Qt's destination row), "c1[title]" changed with its roles, "reset".
class ChangeLog : public QObject
{
public:
    // Each lambda appends one entry in the order the signals arrive, so a test compares the whole
    // sequence. The connections use this object as context and end with it.
    explicit ChangeLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { log << u"-%1..%2"_s.arg(first).arg(last); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { log << u"+%1..%2"_s.arg(first).arg(last); });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int from, int, const QModelIndex &, int to) {
                    log << u"m%1>%2"_s.arg(from).arg(to);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { log << u"reset"_s; });
        // Role ids become their names and are sorted, so the expected text does not depend on the
        // order the model lists them in.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, model](const QModelIndex &top, const QModelIndex &bottom, const QList<int> &roles) {
                    QStringList names;
                    for (int role : roles)
                        names << QString::fromUtf8(model->roleNames().value(role));
                    names.sort();
                    const QString rows = top.row() == bottom.row() ? QString::number(top.row())
                                                                   : u"%1..%2"_s.arg(top.row()).arg(bottom.row());
                    log << u"c%1[%2]"_s.arg(rows, names.join(u','));
                });
    }
    QStringList log;
};

// With firstRowActs, every card gets the label "Start" but only index 0 is enabled, which makes a
// role depend on the row's place. Otherwise the default layout is used.
SlotCardLayout titled(bool firstRowActs)
{
    SlotCardLayout layout;
    if (firstRowActs) {
        layout.actionLabel = [](const AllotSlots &) { return u"Start"_s; };
        layout.actionEnabled = [](qsizetype index) { return index == 0; };
    }
    return layout;
}

// Prints the rows in slotsOf notation, id then title, with id 0 as "-". This lets a model be
// compared with the text it was fed, as long as the title is the patient letter.
QString shown(const SlotListModel &model)
{
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        const qint64 id = at.data(SlotListModel::SlotIdRole).toLongLong();
        words << (id ? QString::number(id) : u"-"_s) + at.data(SlotListModel::TitleRole).toString();
    }
    return words.join(u' ');
}
} // namespace

class TstKeyedLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Removals come first and go from the bottom up, so earlier row numbers stay valid; then
    // moves, then insertions, then changes at the rows' final places. In "all at once", dropping
    // 3c and 1a leaves 2b 4d 5e, moving 4d up gives 4d 2b 5e, and inserting 9z at row 1 and
    // changing row 2 gives 4d 9z 2x 5e.
    void aNewAnswerIsTheSmallestChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("unchanged") << "1a 2b 3c"
                                   << "1a 2b 3c" << QStringList();
        QTest::newRow("one changed") << "1a 2b 3c"
                                     << "1a 2x 3c" << QStringList{"c1[menuName,title]"};
        QTest::newRow("one gone") << "1a 2b 3c"
                                  << "1a 3c" << QStringList{"-1..1"};
        QTest::newRow("two gone together") << "1a 2b 3c 4d"
                                           << "1a 4d" << QStringList{"-1..2"};
        QTest::newRow("gone apart") << "1a 2b 3c 4d"
                                    << "2b 4d" << QStringList{"-2..2", "-0..0"};
        QTest::newRow("added at the end") << "1a 2b"
                                          << "1a 2b 3c" << QStringList{"+2..2"};
        QTest::newRow("added in front") << "1a 2b"
                                        << "9z 1a 2b" << QStringList{"+0..0"};
        QTest::newRow("two added together") << "1a 2b"
                                            << "1a 8y 9z 2b" << QStringList{"+1..2"};
        QTest::newRow("last moved first") << "1a 2b 3c 4d"
                                          << "4d 1a 2b 3c" << QStringList{"m3>0"};
        // Qt's destination counts rows before the move, so taking row 0 to the end of four rows is
        // reported as destination 4.
        QTest::newRow("first moved last") << "1a 2b 3c 4d"
                                          << "2b 3c 4d 1a" << QStringList{"m0>4"};
        QTest::newRow("swapped") << "1a 2b"
                                 << "2b 1a" << QStringList{"m1>0"};
        QTest::newRow("moved and changed") << "1a 2b 3c"
                                           << "3x 1a 2b" << QStringList{"m2>0", "c0[menuName,title]"};
        // After the first move the order is 3a 1x 2y 4b; moving row 3 before row 2 then gives 3a
        // 1x 4b 2y.
        QTest::newRow("crossed") << "1x 2y 3a 4b"
                                 << "3a 1x 4b 2y" << QStringList{"m2>0", "m3>2"};
        QTest::newRow("all at once") << "1a 2b 3c 4d 5e"
                                     << "4d 9z 2x 5e"
                                     << QStringList{"-2..2", "-0..0", "m1>0", "+1..1", "c2[menuName,title]"};
        QTest::newRow("all new") << "1a 2b"
                                 << "3c 4d 5e" << QStringList{"-0..1", "+0..2"};
        QTest::newRow("emptied") << "1a 2b"
                                 << "" << QStringList{"-0..1"};
        QTest::newRow("filled") << ""
                                << "1a 2b" << QStringList{"+0..1"};
        // Without an id, or with one that is not unique, a row is the row at its place.
        QTest::newRow("no ids") << "-a -b"
                                << "-a -x" << QStringList{"c1[menuName,title]"};
        QTest::newRow("no ids, one more") << "-a -b"
                                          << "-a -b -c" << QStringList{"+2..2"};
        // Id 5 appears twice, so rows are matched by place: both are reported changed and nothing
        // moves.
        QTest::newRow("repeated id") << "5a 5b 1c"
                                     << "5b 5a 1c" << QStringList{"c0[menuName,title]", "c1[menuName,title]"};
        // Here the expected answer removes row 1 and inserts the new row in its place, rather than
        // changing it.
        QTest::newRow("id turns repeated") << "5a 6b"
                                           << "5a 5b" << QStringList{"-1..1", "+1..1"};
    }

    // The tester is attached before the first fill so it checks every signal. The log starts after
    // the fill, so it records only the step from before to after. The model must then hold exactly
    // the after list.
    void aNewAnswerIsTheSmallestChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, changes);
        SlotListModel model(titled(false));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSlots(slotsOf(before));
        ChangeLog log(&model);
        model.setSlots(slotsOf(after));
        QCOMPARE(log.log, changes);
        QCOMPARE(shown(model), after);
        QCOMPARE(model.slotList(), slotsOf(after));
    }

    // The count signal fires for the fill from zero to two rows. It does not fire for a reorder or
    // a changed record, and fires again only when a row goes.
    void countFollowsTheRows()
    {
        SlotListModel model(titled(false));
        QSignalSpy counted(&model, &KeyedListModel::countChanged);
        model.setSlots(slotsOf(u"1a 2b"_s));
        model.setSlots(slotsOf(u"2b 1a"_s));
        model.setSlots(slotsOf(u"2x 1a"_s));
        QCOMPARE(counted.size(), 1);
        model.setSlots(slotsOf(u"2x"_s));
        QCOMPARE(counted.size(), 2);
        QCOMPARE(model.count(), 1);
    }

    // Only the first card's action is enabled: a row that comes to the top, or leaves it, must
    // say so although its record did not change.
    void rolesThatFollowThePlaceAreSentAgain()
    {
        SlotListModel model(titled(true));
        model.setSlots(slotsOf(u"1a 2b 3c"_s));
        ChangeLog log(&model);
        model.setSlots(slotsOf(u"2b 3c"_s));
        // Removing row 0 moves 2b to the top and 3c up one place. One range covers both rows, with
        // only the roles that follow the place.
        QCOMPARE(log.log, QStringList({"-0..0", "c0..1[actionEnabled,actionNote]"}));
        QVERIFY(model.index(0).data(SlotListModel::ActionEnabledRole).toBool());
        log.log.clear();
        // An in-place change of the top record resends its content roles, including the action
        // label, but not the place roles.
        model.setSlots(slotsOf(u"2x 3c"_s));
        QCOMPARE(log.log, QStringList({"c0[actionName,menuName,title]"}));
    }

    // The chips move with the clock, not only with polls, and tell only the rows they change.
    void chipsMoveWithTheClock()
    {
        // The clock starts at ten o'clock. The first slot began nine minutes earlier and the
        // second starts half an hour later.
        ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        SlotCardLayout layout = titled(false);
        layout.showsTiming = true;
        SlotListModel model(layout);
        std::vector<AllotSlots> list = slotsOf(u"1a 2b"_s);
        list[0].rsSlotStatus = u"Yet To Start"_s;
        list[0].slotStartTime = u"2025-01-05 09:51"_s;
        list[1].rsSlotStatus = u"Yet To Start"_s;
        list[1].slotStartTime = u"2025-01-05 10:30"_s;
        model.setSlots(list);
        model.followClock(time);
        const auto chip = [&model](int row) { return model.index(row).data(SlotListModel::ChipRole).toString(); };
        QCOMPARE(chip(0), QString());
        ChangeLog log(&model);
        // Forty-five seconds on, the first slot is not yet ten minutes late, so nothing is sent.
        // Fifteen more seconds make ten minutes and its chip appears.
        time.advance(std::chrono::seconds(45));
        QCOMPARE(log.log, QStringList());
        time.advance(std::chrono::seconds(15));
        QCOMPARE(chip(0), u"Late 10 min"_s);
        QCOMPARE(chip(1), QString());
        // Only the row whose chip changed is reported, with its chip and description roles.
        QCOMPARE(log.log, QStringList({"c0[chip,description]"}));
    }

    void leaveEntriesAreKeyedByTheirId()
    {
        const auto leave = [](qint64 id, const char *status) {
            LeaveDtls entry;
            entry.lId = id;
            entry.leaveStatus = QString::fromUtf8(status);
            return entry;
        };
        LeaveCardListModel model(false);
        model.setEntries({leave(1, "Pending"), leave(2, "Pending"), leave(3, "Pending")});
        ChangeLog log(&model);
        // Entry 3 moves from row 2 to the top, which puts entry 1 at row 1. Its new status is then
        // reported there as a single change.
        model.setEntries({leave(3, "Pending"), leave(1, "Approved"), leave(2, "Pending")});
        QCOMPARE(log.log, QStringList({"m2>0", "c1[cardColor,leaveStatus,stateText]"}));
        QCOMPARE(model.index(1).data(LeaveCardListModel::LeaveStatusRole).toString(), u"Approved"_s);
    }
};

SOLVANTA_GUILESS_TEST(TstKeyedLists)
#include "tst_keyed_lists.moc"
