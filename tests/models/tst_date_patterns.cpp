/*
 * Checks the date helpers against fixed dates: service dates are written month/day/year, ISO dates
 * year-month-day, and the day after a time is written as a service date. The report month code and
 * title come from a choice string plus today's date. Day counts are read from text, and getDate
 * turns a start date and a day count into an end date, or into nothing when the text is not a
 * usable number.
 */
#include "test_main.h"
#include "utils/extensions/date_patterns.h"

#include <QTest>

using namespace solvanta;
using namespace Qt::StringLiterals;

class TstDatePatterns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenDates()
    {
        // The two service dates use leading zeros for month and day, so every service date has the
        // same ten-character shape.
        QCOMPARE(DatePatterns::serviceDate(QDate(2025, 1, 5)), u"01/05/2025"_s);
        QCOMPARE(DatePatterns::serviceDate(QDate(2024, 3, 15)), u"03/15/2024"_s);
        QCOMPARE(DatePatterns::isoDate(QDate(2025, 1, 5)), u"2025-01-05"_s);
        QCOMPARE(DatePatterns::tomorrowText(QDateTime(QDate(2025, 1, 5), QTime(10, 0))), u"01/06/2025"_s);
        // Half past eleven on New Year's Eve still moves to the next calendar day, which crosses
        // into the next year: 12/31/2024 gives 01/01/2025.
        QCOMPARE(DatePatterns::tomorrowText(QDateTime(QDate(2024, 12, 31), QTime(23, 30))), u"01/01/2025"_s);
    }

    void reportMonth_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        // Only the exact text "Current Month" gives CM. The lower-case row shows that any other
        // text, even one that differs only in case, gives LM and names the month before today's.
        QTest::newRow("current") << "Current Month" << QDate(2025, 1, 15) << "CM"
                                 << "SESSION DETAILS OF JANUARY 2025";
        QTest::newRow("last of January") << "Last Month" << QDate(2025, 1, 15) << "LM"
                                         << "SESSION DETAILS OF DECEMBER 2024";
        // From March 31 the previous month is February 2025, even though February has no 31st.
        QTest::newRow("last from the 31st") << "Last Month" << QDate(2025, 3, 31) << "LM"
                                            << "SESSION DETAILS OF FEBRUARY 2025";
        QTest::newRow("any other choice") << "current month" << QDate(2025, 7, 1) << "LM"
                                          << "SESSION DETAILS OF JUNE 2025";
    }
    void reportMonth()
    {
        QFETCH(QString, choice);
        QFETCH(QDate, today);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QCOMPARE(DatePatterns::monthCode(choice), code);
        QCOMPARE(DatePatterns::sessionDetailsTitle(choice, today), title);
    }

    void singleDayAndDays()
    {
        // Only these exact texts count as a single day. "1.0", a leading blank, "05" and other
        // whole numbers do not.
        for (const char *text : {"1", "0.5", ".5"})
            QVERIFY2(DatePatterns::isSingleDay(QString::fromLatin1(text)), text);
        for (const char *text : {"1.0", "", " 1", "12", "2", "05"})
            QVERIFY2(!DatePatterns::isSingleDay(QString::fromLatin1(text)), text);

        // readDays trims surrounding blanks and accepts a leading point. It gives an empty result
        // for blanks, words, a comma decimal, inf and nan.
        QCOMPARE(DatePatterns::readDays(u"3"_s), 3.0);
        QCOMPARE(DatePatterns::readDays(u" 2.5 "_s), 2.5);
        QCOMPARE(DatePatterns::readDays(u".5"_s), 0.5);
        for (const char *text : {"", "  ", "abc", "2,5", "inf", "nan"})
            QVERIFY2(!DatePatterns::readDays(QString::fromLatin1(text)), text);
    }

    void toDateFromDays_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<std::optional<QString>>("to");
        using T = std::optional<QString>;
        // From January 20, getDate rounds the day count and adds one day less than that. So "3"
        // gives +2 and January 22, "2.4" rounds to 2 and gives January 21, and "0" gives -1 and
        // January 19.
        QTest::newRow("3") << "3" << T(u"01/22/2025"_s);
        QTest::newRow("2.5 rounds up") << "2.5" << T(u"01/22/2025"_s);
        QTest::newRow("1.5 rounds up") << "1.5" << T(u"01/21/2025"_s);
        QTest::newRow("2.4 rounds down") << "2.4" << T(u"01/21/2025"_s);
        QTest::newRow("1") << "1" << T(u"01/20/2025"_s);
        QTest::newRow("0") << "0" << T(u"01/19/2025"_s);
        // Halves round away from zero, so -.5 becomes -1, and subtracting one more day moves back
        // two days to January 18.
        QTest::newRow("-.5 away from zero") << "-.5" << T(u"01/18/2025"_s);
        // 31 days means +30 from January 20, which lands on February 19.
        QTest::newRow("across the month") << "31" << T(u"02/19/2025"_s);
        // Rows with an empty optional expect no date at all: blank text, words, exponent notation,
        // a second point, or a count too large to use.
        QTest::newRow("empty keeps") << "" << T();
        QTest::newRow("blanks keep") << "  " << T();
        QTest::newRow("words keep") << "two" << T();
        QTest::newRow("exponent without point keeps") << "1e2" << T();
        QTest::newRow("not a number with point keeps") << "1.2.3" << T();
        QTest::newRow("too many days keep") << "99999999999999999999" << T();
    }
    void toDateFromDays()
    {
        QFETCH(QString, days);
        QFETCH(std::optional<QString>, to);
        QCOMPARE(DatePatterns::getDate(QDate(2025, 1, 20), days), to);
    }
};

SOLVANTA_GUILESS_TEST(TstDatePatterns)
#include "tst_date_patterns.moc"
