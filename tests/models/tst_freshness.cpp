/*
 * Freshness::describe turns the time a list last arrived, the current time and the retrying,
 * offline and polls flags into a Line. The Line holds the text shown, a stale flag and a separate
 * spoken form. The rows fix the wording: under 10 s the list is "just now", then it shows its age
 * in seconds or whole minutes. Once retrying at 15 s or more, it reads as stale. Offline wins over
 * age, and a list with no arrival time produces an empty Line.
 */
#include "global/widgets/freshness.h"
#include "test_main.h"

#include <QTest>

using namespace solvanta;
using namespace Qt::StringLiterals;

class TstFreshness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLineSaysHowFreshTheListIs_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("retrying");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("polls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QString>("spoken");
        // The spoken form is only "Updated" while the list is fresh; the seconds or minutes are
        // spoken only when the line is stale.
        QTest::newRow("just arrived") << 0 << false << false << true << "Updated just now" << false << "Updated";
        // Retrying alone does not matter yet: at 9 s the text is still "just now", and at 14 s it
        // shows a plain age.
        QTest::newRow("9 s") << 9 << true << false << true << "Updated just now" << false << "Updated";
        QTest::newRow("10 s") << 10 << false << false << true << "Updated 10 s ago" << false << "Updated";
        QTest::newRow("14 s, retrying") << 14 << true << false << true << "Updated 14 s ago" << false << "Updated";
        QTest::newRow("15 s, retrying") << 15 << true << false << true << "Not updated for 15 s — retrying" << true
                                        << "Not updated for 15 seconds, retrying";
        QTest::newRow("40 s, retrying") << 40 << true << false << true << "Not updated for 40 s — retrying" << true
                                        << "Not updated for 40 seconds, retrying";
        // 150 s is written as 2 min, so minutes are whole minutes rounded down, and the spoken
        // form spells out "minutes".
        QTest::newRow("2 min, retrying") << 150 << true << false << true << "Not updated for 2 min — retrying" << true
                                         << "Not updated for 2 minutes, retrying";
        // A list that is not fetched again only ages.
        QTest::newRow("25 s, not polled") << 25 << false << false << false << "Updated 25 s ago" << false << "Updated";
        QTest::newRow("3 min, not polled")
            << 180 << false << false << false << "Updated 3 min ago" << false << "Updated";
        // The offline text names the clock time of the last arrival, 10:42 from 10:42:30, instead
        // of an age, and it is not marked stale even after 40 s of retrying.
        QTest::newRow("offline") << 40 << true << true << true << "Offline — last updated 10:42" << false
                                 << "Offline — last updated 10:42";
        // A list that is not polled says so after a failed pull, without promising a retry.
        QTest::newRow("40 s, pull failed, not polled")
            << 40 << true << false << false << "Not updated for 40 s" << true << "Not updated for 40 seconds";
        // The spoken unit is singular at exactly one minute.
        QTest::newRow("1 min, pull failed, not polled")
            << 60 << true << false << false << "Not updated for 1 min" << true << "Not updated for 1 minute";
        // A negative age, when now is earlier than the arrival, reads as "just now" instead of
        // showing negative seconds.
        QTest::newRow("clock behind") << -5 << false << false << true << "Updated just now" << false << "Updated";
    }

    void theLineSaysHowFreshTheListIs()
    {
        QFETCH(int, age);
        QFETCH(bool, retrying);
        QFETCH(bool, offline);
        QFETCH(bool, polls);
        const QDateTime arrived(QDate(2025, 1, 5), QTime(10, 42, 30));
        // Now is built as the arrival time plus the row's age, so the age in seconds is the only
        // thing that varies between rows.
        const Freshness::Line line = Freshness::describe({arrived, arrived.addSecs(age), retrying, offline, polls});
        QTEST(line.text, "text");
        QTEST(line.stale, "stale");
        QTEST(line.spoken, "spoken");
    }

    void nothingArrivedYetSaysNothing()
    {
        const QDateTime now(QDate(2025, 1, 5), QTime(10, 0));
        // Each brace list gives only four values, so polls keeps its default. Whatever the flags,
        // a null arrival time must produce a Line equal to a default one.
        QCOMPARE(Freshness::describe({QDateTime(), now, true, false}), Freshness::Line());
        QCOMPARE(Freshness::describe({QDateTime(), now, false, true}), Freshness::Line());
    }
};

SOLVANTA_GUILESS_TEST(TstFreshness)
#include "tst_freshness.moc"
