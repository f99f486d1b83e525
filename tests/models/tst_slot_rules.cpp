/*
 * Table-driven checks of the slot card rules: card and text colours per ColourRule, the words that
 * repeat what a colour shows, action labels and enabling, timing chips, leave colours, dashboard
 * tab labels and titles, and the StartRules start and search checks. The helpers in the anonymous
 * namespace build an AllotSlots with only the fields one test looks at, leaving every other
 * optional empty. Each `_data` slot fills a table that its paired slot fetches row by row. Start
 * rules and timing chips take the current time as an argument, so every row runs against a fixed
 * clock rather than the wall clock.
 */
#include "core/theme/app_colors.h"
#include "features/executive/application/start_rules.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/leave_details_model.h"
#include "global/model/slot_times.h"
#include "global/widgets/slot_card_rules.h"
#include "test_main.h"

#include <QTest>

using namespace solvanta;
using namespace solvanta::SlotCardRules;
using namespace Qt::StringLiterals;

namespace {
// A null pointer gives an empty optional, and any other text, even "", gives a present value. This
// lets rows tell an absent field ("no start time") from an empty one ("empty").
std::optional<QString> opt(const char *text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// Sets only the three fields the colour rules read. The defaulted nullptr arguments leave session
// type and action status absent, not empty.
AllotSlots slotWith(const char *status, const char *sessionType = nullptr, const char *action = nullptr)
{
    AllotSlots slot;
    slot.rsSlotStatus = opt(status);
    slot.rsSessionType = opt(sessionType);
    slot.rsActionStatus = opt(action);
    return slot;
}

// Sets only slotStartTime, the field the start rules read; every other field stays absent.
AllotSlots startingAt(const char *startTime)
{
    AllotSlots slot;
    slot.slotStartTime = opt(startTime);
    return slot;
}

// Sets patient and therapist names for the search tests; a null argument leaves that name absent.
AllotSlots named(const char *patient, const char *therapist)
{
    AllotSlots slot;
    slot.rsPName = opt(patient);
    slot.rsDoctorName = opt(therapist);
    return slot;
}
} // namespace

// Each private slot is one test, and a slot ending in `_data` supplies the rows of the slot with
// the same name minus the suffix.
class TstSlotRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows run from the most specific case to the default, so each pins which rule wins when
    // several could match. "Started" wins over any session type or action. Without it, Adjustment
    // together with Rescheduled wins over Rescheduled alone. Matching is exact and case-sensitive,
    // so lower-case words fall through to cyan.
    void boardColourFirstRuleWins_data()
    {
        QTest::addColumn<AllotSlots>("slot");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("lastEntry");
        QTest::addColumn<QString>("state");
        // Session type Adjustment is present, yet the started colour and "Complete Session" win,
        // so the started status is checked before the session type.
        QTest::newRow("started adjustment")
            << slotWith("Started", "Adjustment") << AppColors::blue << "Complete Session"
            << "Started";
        QTest::newRow("started rescheduled")
            << slotWith("Started", nullptr, "Rescheduled") << AppColors::blue << "Complete Session"
            << "Started";
        // Not started, so Adjustment plus Rescheduled gives teal and the state reads "Adjustment
        // session", not "Rescheduled".
        QTest::newRow("rescheduled adjustment")
            << slotWith("Yet To Start", "Adjustment", "Rescheduled") << AppColors::teal << "Start Session"
            << "Adjustment session";
        // A Regular session that was rescheduled gets its own colour and the state "Rescheduled".
        QTest::newRow("rescheduled") << slotWith("Yet To Start", "Regular", "Rescheduled")
                                     << AppColors::argb(0xFFB467ED) << "Start Session"
                                     << "Rescheduled";
        // The Change Therapist action alone, with no session type, picks its own colour and
        // "Therapist changed".
        QTest::newRow("change therapist")
            << slotWith("Yet To Start", nullptr, "Change Therapist") << AppColors::argb(0xFFFF9800) << "Start Session"
            << "Therapist changed";
        // "started" in lower case does not match "Started", so the card keeps the default cyan and
        // "Start Session".
        QTest::newRow("lower-case started") << slotWith("started") << AppColors::cyan << "Start Session"
                                            << "Yet to start";
        QTest::newRow("lower-case adjustment") << slotWith(nullptr, "adjustment") << AppColors::cyan << "Start Session"
                                               << "Yet to start";
        // A default AllotSlots has every optional absent, and the absent fields are read as no
        // match, giving the cyan default.
        QTest::newRow("nothing") << AllotSlots{} << AppColors::cyan << "Start Session"
                                 << "Yet to start";
    }
    void boardColourFirstRuleWins()
    {
        QFETCH(AllotSlots, slot);
        QFETCH(QColor, colour);
        QFETCH(QString, lastEntry);
        QFETCH(QString, state);
        // All four answers come from the same slot, so a row fails if the colour, the text colour,
        // the start entry and the state words ever disagree.
        QCOMPARE(cardColour(ColourRule::Board, slot), colour);
        // The board's text colour is white in every row, whatever colour the card has.
        QCOMPARE(textColour(ColourRule::Board, slot), AppColors::white);
        QCOMPARE(boardStartEntry(slot), lastEntry);
        // What the colour shows is said in words too.
        QCOMPARE(cardStateText(ColourRule::Board, slot), state);
    }

    // On the therapist's ongoing list only the exact status "Started" turns the card blue and the
    // label into "Complete". Cancelled, lower-case or absent statuses all stay cyan with "Start".
    // The labels here are shorter than the board's "Complete Session" and "Start Session".
    void therapistOngoingCard_data()
    {
        QTest::addColumn<AllotSlots>("slot");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("state");
        QTest::newRow("started") << slotWith("Started", "Adjustment") << AppColors::blue << "Complete"
                                 << "Started";
        QTest::newRow("yet to start") << slotWith("Yet To Start") << AppColors::cyan << "Start"
                                      << "Yet to start";
        QTest::newRow("lower-case started") << slotWith("started") << AppColors::cyan << "Start"
                                            << "Yet to start";
        QTest::newRow("cancelled") << slotWith("Cancelled") << AppColors::cyan << "Start"
                                   << "Yet to start";
        QTest::newRow("no status") << AllotSlots{} << AppColors::cyan << "Start"
                                   << "Yet to start";
    }
    void therapistOngoingCard()
    {
        QFETCH(AllotSlots, slot);
        QFETCH(QColor, colour);
        QFETCH(QString, label);
        QFETCH(QString, state);
        QCOMPARE(cardColour(ColourRule::TherapistOngoing, slot), colour);
        // therapistActionLabel takes only the slot, with no ColourRule, unlike the colour and
        // state text calls.
        QCOMPARE(therapistActionLabel(slot), label);
        QCOMPARE(cardStateText(ColourRule::TherapistOngoing, slot), state);
    }

    // The action is enabled only at index 0. Later positions, such as 1 or 5, never act.
    void onlyTheFirstCardActs()
    {
        QVERIFY(therapistActionEnabled(0));
        QVERIFY(!therapistActionEnabled(1));
        QVERIFY(!therapistActionEnabled(5));
    }

    // The Completed and Cancelled rules ignore the slot: a slot whose status is "Started" still
    // gets green or red. ExecutiveTomorrow turns red with white text only for the exact status
    // "Cancelled". TherapistTomorrow stays white with black text even for a cancelled slot.
    void fixedAndTomorrowColours()
    {
        const AllotSlots started = slotWith("Started");
        const AllotSlots cancelled = slotWith("Cancelled");
        QCOMPARE(cardColour(ColourRule::Completed, started), AppColors::green);
        QCOMPARE(cardColour(ColourRule::Cancelled, started), AppColors::red);
        QCOMPARE(textColour(ColourRule::Cancelled, started), AppColors::white);

        QCOMPARE(cardColour(ColourRule::ExecutiveTomorrow, cancelled), AppColors::red);
        QCOMPARE(textColour(ColourRule::ExecutiveTomorrow, cancelled), AppColors::white);
        // Lower-case "cancelled" does not match, so the executive's tomorrow card stays white.
        QCOMPARE(cardColour(ColourRule::ExecutiveTomorrow, slotWith("cancelled")), AppColors::white);
        QCOMPARE(textColour(ColourRule::ExecutiveTomorrow, started), AppColors::black);
        QCOMPARE(cardColour(ColourRule::TherapistTomorrow, cancelled), AppColors::white);
        QCOMPARE(textColour(ColourRule::TherapistTomorrow, cancelled), AppColors::black);

        // The fixed rules name their state whatever the slot's status is, as the colours above do.
        QCOMPARE(cardStateText(ColourRule::Completed, started), QStringLiteral("Completed"));
        QCOMPARE(cardStateText(ColourRule::Cancelled, started), QStringLiteral("Cancelled"));
        QCOMPARE(cardStateText(ColourRule::ExecutiveTomorrow, cancelled), QStringLiteral("Cancelled"));
        // The plain card's colour says nothing.
        QCOMPARE(cardStateText(ColourRule::ExecutiveTomorrow, started), QString());
        // The therapist's tomorrow card is plain even when cancelled, so it gets no state words
        // either.
        QCOMPARE(cardStateText(ColourRule::TherapistTomorrow, cancelled), QString());
    }

    // cardDescription joins the state words and the chip with ", " only when both are non-empty.
    // For example, "Yet to start" and "Late 12 min" give "Yet to start, Late 12 min", while one
    // empty part leaves the other alone with no stray comma.
    void cardDescriptions_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("description");
        QTest::newRow("both") << "Yet to start"
                              << "Late 12 min"
                              << "Yet to start, Late 12 min";
        QTest::newRow("state only") << "Rescheduled"
                                    << ""
                                    << "Rescheduled";
        QTest::newRow("chip only") << ""
                                   << "Over 5 min"
                                   << "Over 5 min";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void cardDescriptions()
    {
        QFETCH(QString, state);
        QFETCH(QString, chip);
        QFETCH(QString, description);
        QCOMPARE(cardDescription(state, chip), description);
    }

    // Only the exact statuses "Approved" and "Rejected" get green or red and their own words.
    // "approved" in lower case and "Pending" both read as cyan "Not decided".
    void leaveColours_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("state");
        QTest::newRow("approved") << "Approved" << AppColors::green << "Approved";
        QTest::newRow("rejected") << "Rejected" << AppColors::red << "Rejected";
        QTest::newRow("lower-case approved") << "approved" << AppColors::cyan << "Not decided";
        QTest::newRow("pending") << "Pending" << AppColors::cyan << "Not decided";
    }
    void leaveColours()
    {
        QFETCH(QString, status);
        QFETCH(QColor, colour);
        QFETCH(QString, state);
        LeaveDtls leave;
        leave.leaveStatus = status;
        QCOMPARE(leaveColour(leave), colour);
        QCOMPARE(leaveStateText(leave), state);
        // A LeaveDtls with no status at all takes the same undecided path as an unknown status.
        QCOMPARE(leaveColour(LeaveDtls{}), AppColors::cyan);
        QCOMPARE(leaveStateText(LeaveDtls{}), QStringLiteral("Not decided"));
    }

    // slotTimeText reads rsStartTime and rsEndTime, not slotStartTime. It joins them with " -- "
    // and writes the literal "null" for the absent end.
    void slotTimeShowsNullForAbsentEnds()
    {
        AllotSlots slot;
        slot.rsStartTime = u"10:00 AM"_s;
        QCOMPARE(slotTimeText(slot), u"10:00 AM -- null"_s);
        slot.rsEndTime = u"10:45 AM"_s;
        QCOMPARE(slotTimeText(slot), u"10:00 AM -- 10:45 AM"_s);
    }

    // tabLabel writes the tab name in upper case and appends the count in parentheses whenever one
    // is given, even 0. A nullopt count leaves the bare name.
    void dashboardLabelsAndTitle()
    {
        QCOMPARE(tabLabel(DashboardTab::Ongoing, std::nullopt), u"ONGOING"_s);
        QCOMPARE(tabLabel(DashboardTab::Ongoing, 3), u"ONGOING(3)"_s);
        QCOMPARE(tabLabel(DashboardTab::Completed, 0), u"COMPLETED(0)"_s);
        QCOMPARE(tabLabel(DashboardTab::Cancelled, std::nullopt), u"CANCELLED"_s);
        QCOMPARE(tabLabel(DashboardTab::Cancelled, 12), u"CANCELLED(12)"_s);

        // dashboardTitle uses the given name only for role "T", and an absent name gives an empty
        // QString, not the date. Any other role, including an absent one, gives the passed date as
        // year-month-day.
        const QDate today(2025, 1, 5);
        QCOMPARE(dashboardTitle(u"T"_s, u"Asha Rao"_s, today), u"Asha Rao"_s);
        QCOMPARE(dashboardTitle(u"T"_s, std::nullopt, today), QString());
        QCOMPARE(dashboardTitle(u"E"_s, u"Ravi"_s, today), u"2025-01-05"_s);
        QCOMPARE(dashboardTitle(u"X"_s, u"Ravi"_s, today), u"2025-01-05"_s);
        QCOMPARE(dashboardTitle(std::nullopt, std::nullopt, today), u"2025-01-05"_s);
        // Both role checks are exact and case-sensitive: only "T" is a therapist and only "E" has
        // the search action. Lower case and absent roles are refused.
        QVERIFY(isTherapist(u"T"_s) && !isTherapist(u"t"_s) && !isTherapist(std::nullopt));
        QVERIFY(hasSearchAction(u"E"_s));
        QVERIFY(!hasSearchAction(u"T"_s) && !hasSearchAction(u"X"_s) && !hasSearchAction(u"e"_s));
    }

    void clockIsWrittenDayFirst()
    {
        // clockText writes year, then day, then month, and drops the seconds. For example,
        // 09:05:59 on day 15 of month 3 gives "yyyy-15-03 09:05".
        QCOMPARE(SlotTimes::clockText(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 59))), u"2024-15-03 09:05"_s);
    }

    // The clock is 5 January 2025 10:00 unless the row says otherwise; start times come year-month-day.
    void startRules_data()
    {
        // Board and search answers are optional: an empty optional means the start time or clock
        // could not be read, unlike false, which means "not yet".
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<AllotSlots>("slot");
        QTest::addColumn<std::optional<bool>>("board");
        QTest::addColumn<std::optional<bool>>("search");
        // The default clock for every row that does not bring its own time.
        const QDateTime now(QDate(2025, 1, 5), QTime(10, 0));
        using B = std::optional<bool>;
        // Starts 10, 2 and 0 minutes ahead, and 30 minutes past, all allow both board and search.
        QTest::newRow("10 min ahead") << now << startingAt("2025-01-05 10:10") << B(true) << B(true);
        QTest::newRow("2 min ahead") << now << startingAt("2025-01-05 10:02") << B(true) << B(true);
        QTest::newRow("exactly now") << now << startingAt("2025-01-05 10:00") << B(true) << B(true);
        QTest::newRow("30 min past") << now << startingAt("2025-01-05 09:30") << B(true) << B(true);
        // At 1 minute ahead the board says no while search still says yes; at 11 minutes ahead
        // both say no.
        QTest::newRow("1 min ahead") << now << startingAt("2025-01-05 10:01") << B(false) << B(true);
        QTest::newRow("11 min ahead") << now << startingAt("2025-01-05 10:11") << B(false) << B(false);
        // The next day at the same hour is refused by both, so the date counts and not only the
        // time of day.
        QTest::newRow("tomorrow") << now << startingAt("2025-01-06 10:00") << B(false) << B(false);
        // Seconds and milliseconds after the minute are accepted, and the row answers as a start 5
        // minutes ahead would.
        QTest::newRow("seconds ignored") << now << startingAt("2025-01-05 10:05:59.000") << B(true) << B(true);
        // Day above 12 and the last day of a month: both texts carry the same way.
        QTest::newRow("15 March, 5 min ahead")
            << QDateTime(QDate(2024, 3, 15), QTime(10, 30)) << startingAt("2024-03-15 10:35") << B(true) << B(true);
        QTest::newRow("15 March, 11 min ahead")
            << QDateTime(QDate(2024, 3, 15), QTime(10, 30)) << startingAt("2024-03-15 10:41") << B(false) << B(false);
        // Near midnight on the last day of a month, 1 minute ahead again splits the answers: board
        // false, search true.
        QTest::newRow("31 January late") << QDateTime(QDate(2025, 1, 31), QTime(23, 55))
                                         << startingAt("2025-01-31 23:56") << B(false) << B(true);
        // A start written day first is read as another day: the board relies on year-month-day.
        QTest::newRow("day first start") << QDateTime(QDate(2024, 3, 15), QTime(10, 30))
                                         << startingAt("2024-15-03 10:35") << B(true) << B(true);
        // Every row from here on gives no answer from either rule: an absent start, an empty one,
        // words, a date without a time, a "T" between date and time, a missing minute, and a
        // minute number far too large to be read.
        QTest::newRow("no start time") << now << AllotSlots{} << B() << B();
        QTest::newRow("empty") << now << startingAt("") << B() << B();
        QTest::newRow("words") << now << startingAt("soon") << B() << B();
        QTest::newRow("no time") << now << startingAt("2025-01-05") << B() << B();
        QTest::newRow("T separator") << now << startingAt("2025-01-05T10:05") << B() << B();
        QTest::newRow("no minutes") << now << startingAt("2025-01-05 10:") << B() << B();
        QTest::newRow("huge number") << now << startingAt("2025-01-05 10:99999999999") << B() << B();
    }
    void startRules()
    {
        QFETCH(QDateTime, now);
        QFETCH(AllotSlots, slot);
        QFETCH(std::optional<bool>, board);
        QFETCH(std::optional<bool>, search);
        // The rules get the clock as text made by clockText, so they are exercised on the same
        // day-first form the app writes.
        const QString clock = SlotTimes::clockText(now);
        QCOMPARE(StartRules::isStart(slot, clock), board);
        QCOMPARE(StartRules::searchMayStart(slot, clock), search);
    }

    // A start that is readable does not help when the clock text is empty or is a word: both rules
    // give an empty optional rather than guessing.
    void unreadableClockGivesNoAnswer()
    {
        const AllotSlots slot = startingAt("2025-01-05 10:00");
        QCOMPARE(StartRules::isStart(slot, QString()), std::optional<bool>());
        QCOMPARE(StartRules::searchMayStart(slot, u"now"_s), std::optional<bool>());
    }

    // matchingSlots keeps list order and matches the query as a case-insensitive substring of
    // either the patient or the therapist name. "ANI" keeps the first entry by patient, the second
    // by its therapist and the fourth by patient.
    void searchMatching()
    {
        const std::vector<AllotSlots> list{named("Anita", "Ravi"), named("Bob", "Daniel"), named("Carl", "Meena"),
                                           named("Dani Roy", nullptr), named(nullptr, nullptr)};
        const auto patients = [](const std::vector<AllotSlots> &kept) {
            QStringList names;
            for (const AllotSlots &slot : kept)
                names << textOr(slot.rsPName);
            return names;
        };
        QCOMPARE(patients(StartRules::matchingSlots(list, u"ANI"_s)), QStringList({"Anita", "Bob", "Dani Roy"}));
        // The trailing space is part of the query, so only a name with a space after "ani" still
        // matches.
        QCOMPARE(patients(StartRules::matchingSlots(list, u"ani "_s)), QStringList({"Dani Roy"}));
        QCOMPARE(patients(StartRules::matchingSlots(list, u"meena"_s)), QStringList({"Carl"}));
        // An empty query keeps all five entries, including the one with neither name set.
        QCOMPARE(patients(StartRules::matchingSlots(list, QString())),
                 QStringList({"Anita", "Bob", "Carl", "Dani Roy", "null"}));
        QVERIFY(StartRules::matchingSlots(list, u"zz"_s).empty());
    }

    // Against 10:00 on 5 January 2025, read as the start rule reads the times.
    void lateAndOverRunningChips_data()
    {
        QTest::addColumn<AllotSlots>("slot");
        QTest::addColumn<QString>("chip");
        // Builds a slot with a status, the slotStartTime that lateness reads and the rsEndTime
        // that overrunning reads.
        const auto timed = [](const char *status, const char *start, const char *end = nullptr) {
            AllotSlots slot = slotWith(status);
            slot.slotStartTime = opt(start);
            slot.rsEndTime = opt(end);
            return slot;
        };
        // A slot not yet started is late once its start is at least 10 minutes before the clock:
        // 12 and 10 minutes give chips, 9 minutes does not.
        QTest::newRow("late 12 min") << timed("Yet To Start", "2025-01-05 09:48") << "Late 12 min";
        QTest::newRow("late 10 min") << timed("Yet To Start", "2025-01-05 09:50") << "Late 10 min";
        QTest::newRow("9 min is not late") << timed("Yet To Start", "2025-01-05 09:51") << "";
        QTest::newRow("yet to come") << timed("Yet To Start", "2025-01-05 10:05") << "";
        // An unreadable or absent start gives no chip rather than a failure.
        QTest::newRow("unreadable start") << timed("Yet To Start", "soon") << "";
        QTest::newRow("no start") << timed("Yet To Start", nullptr) << "";
        // A started slot overruns when its end is before the clock. An end at 9:45 AM against
        // 10:00 gives "Over 15 min", and a 24-hour "09:55" is read too, giving 5 minutes.
        QTest::newRow("over 15 min") << timed("Started", "2025-01-05 09:00", "9:45 AM") << "Over 15 min";
        QTest::newRow("over, 24-hour end") << timed("Started", "2025-01-05 09:00", "09:55") << "Over 5 min";
        QTest::newRow("over 1 min") << timed("Started", "2025-01-05 09:00", "9:59 AM") << "Over 1 min";
        QTest::newRow("ends now") << timed("Started", "2025-01-05 09:00", "10:00 AM") << "";
        QTest::newRow("ends later") << timed("Started", "2025-01-05 09:30", "10:30 AM") << "";
        // "1:15 PM" is read as an afternoon time, after the clock, so there is no chip.
        QTest::newRow("afternoon end") << timed("Started", "2025-01-05 09:30", "1:15 PM") << "";
        QTest::newRow("unreadable end") << timed("Started", "2025-01-05 09:00", "late") << "";
        QTest::newRow("no start") << timed("Started", nullptr, "9:45 AM") << "";
        // Only "Yet To Start" and "Started" produce chips: a completed slot or one with no status
        // gets none even with times that would qualify.
        QTest::newRow("completed") << timed("Completed", "2025-01-05 09:00", "9:45 AM") << "";
        QTest::newRow("no status") << timed(nullptr, "2025-01-05 09:00", "9:45 AM") << "";
    }

    void lateAndOverRunningChips()
    {
        QFETCH(AllotSlots, slot);
        // The clock sits 40 seconds past 10:00, yet an end of 9:59 AM gives "Over 1 min" and 10:00
        // AM gives nothing, so the seconds of now are dropped before counting. QTEST compares with
        // the row's "chip" column.
        QTEST(timingChip(slot, QDateTime(QDate(2025, 1, 5), QTime(10, 0, 40))), "chip");
    }
};

SOLVANTA_GUILESS_TEST(TstSlotRules)
#include "tst_slot_rules.moc"
