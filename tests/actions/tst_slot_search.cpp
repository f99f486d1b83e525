// The executive's search pages: which slots a query keeps, when the search lets a session start,
// and the pages driven like a person above the dashboard, with their menus' screens and dialogs.

#include "actions_app.h"
#include "test_main.h"

#include "features/executive/application/start_rules.h"
#include "features/executive/presentation/executive_slot_menu.h"
#include "features/executive/presentation/slot_search_screen_model.h"
#include "global/model/slot_times.h"
#include "global/privacy/privacy_settings.h"

#include <QAccessible>
#include <QQuickStyle>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// The fake service answers this path with the ongoing board's rows; the search opened from tab 0
// shows the same slots.
const char *const kOngoing = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=A";
// Rows for tab 1, whose search page is CustomCompletedSearch.
const char *const kCompleted = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=C";
// Rows for tab 2, whose search page is CustomCancelledSearch; resumeFromTheCancelledSearch counts
// the fetches of this path.
const char *const kCancelled = "/GetAllotedSlotDetailsForAllTherapist/?Session_Status=D";

// Builds a slot with only the two names set, so that matching() tests name matching alone; either
// name may be nullopt to stand for a missing name.
AllotSlots named(std::optional<QString> patient, std::optional<QString> therapist)
{
    AllotSlots slot;
    slot.rsPName = std::move(patient);
    slot.rsDoctorName = std::move(therapist);
    return slot;
}

// Writes "-" for a slot with no patient, so an expected list in matching_data can still name the
// slot whose patient is missing.
QStringList patients(const std::vector<AllotSlots> &kept)
{
    QStringList names;
    for (const AllotSlots &slot : kept)
        names << slot.rsPName.value_or(QStringLiteral("-"));
    return names;
}

// Every row shares the same type, start time and reason "Fever", so slots differ only by id, names
// and status; the status defaults to "Yet To Start".
QJsonObject slot(qint64 id, const char *patient, const char *therapist, const char *status = "Yet To Start")
{
    return slotJson({{"RS_Slot_Id", id},
                     {"RS_P_Name", patient},
                     {"RS_Doctor_Name", therapist},
                     {"RS_Slot_Type", "Speech"},
                     {"RS_Session_Type", "Regular"},
                     {"Slot_Start_Time", "2025-05-01 10:30"},
                     {"RS_Start_Time", "10:30 AM"},
                     {"RS_Reason", "Fever"},
                     {"RS_Slot_Status", status}});
}

// A served app whose fake service answers all three board lists and the resume call; a test can
// replace an answer before start(), as the failed-board test does.
struct Search : ServedApp {
    Search()
    {
        // Chitra, the third card, is the only started slot, so it is the card that offers
        // completion in ongoingSearchFiltersAndOpensActionScreens.
        answer(kOngoing,
               Answer::json(200,
                            listBody("AllotSlots",
                                     {slot(1, "Anita", "Ravi"), slot(2, "Bala", "Daniel"),
                                      slot(3, "Chitra", "Sita", "Started")})));
        // Ravi is the therapist of exactly one slot on each board (Anita, Esha, Dev), so the query
        // "rav" keeps one card per tab.
        answer(kCompleted,
               Answer::json(200,
                            listBody("AllotSlots",
                                     {slot(4, "Esha", "Ravi", "Completed"), slot(5, "Farah", "Daniel", "Completed")})));
        answer(kCancelled, Answer::json(200, listBody("AllotSlots", {slot(7, "Dev", "Ravi", "Cancelled")})));
        // Lets a confirmed resume succeed, so the test can count the calls made to this path.
        answer("/ResumeCancelledSession", Answer::json(200, "\"Session resumed\""));
    }
    // Opens the search of the dashboard's tab.
    bool openSearch(int tab, const char *page)
    {
        // Waits until dashboardPages shows the chosen tab, so that the search button pressed next
        // belongs to that tab; a failed click or a timed-out wait returns false.
        if (!app->click(QStringLiteral("tab_%1").arg(tab)) || !QTest::qWaitFor([&] {
                return app->onPage(QStringLiteral("dashboardPages"))->property("currentIndex") == tab;
            }))
            return false;
        // Succeeds only once the named search page is shown.
        return app->click(QStringLiteral("searchButton")) && app->waitForPage(QString::fromLatin1(page));
    }
    [[nodiscard]] QStringList titles() const
    {
        QStringList shown;
        // Reads slotCard_0, slotCard_1 and so on in order, and stops at the first index with no
        // card or no slotTitle; the result is empty when no card 0 exists.
        for (int i = 0;; ++i) {
            auto *card = app->onPage(QStringLiteral("slotCard_%1").arg(i));
            auto *title = card ? AppFixture::visualChild(card, QStringLiteral("slotTitle")) : nullptr;
            if (!title)
                return shown;
            shown << title->property("text").toString();
        }
    }
    // The page's model, once the page is shown.
    [[nodiscard]] SlotSearchScreenModel *model() const
    {
        const auto found = app->held<SlotSearchScreenModel>();
        // Returns null when the app holds no such model, so callers can check for it with QVERIFY.
        return found.isEmpty() ? nullptr : found.first();
    }
    // Types into the search field; true when the field and the query both took every key.
    bool type(const QString &text)
    {
        auto *field = app->onPage(QStringLiteral("searchField"));
        auto *page = model();
        if (!field || !page)
            return false;
        // The expected text is taken before typing, so the new keys must be appended; for example,
        // an empty query plus "ani" must leave both the field and the model at "ani".
        const QString expected = page->query() + text;
        app->typeInto(field, text);
        return field->property("text").toString() == expected && page->query() == expected;
    }
    bool chooseEntry(int card, int entry)
    {
        auto *c = app->onPage(QStringLiteral("slotCard_%1").arg(card));
        // Opens the card's menu through its slotMenuButton child; a missing card makes the whole
        // call fail.
        if (!testing::click(c ? AppFixture::visualChild(c, QStringLiteral("slotMenuButton")) : nullptr))
            return false;
        const QString name = QStringLiteral("slotMenuEntry_%1").arg(entry);
        // The menu entries appear after the click, so the code waits for the entry before clicking
        // it; it looks the entry up through app->item rather than onPage.
        return QTest::qWaitFor([&] { return app->item(name) != nullptr; }) && testing::click(app->item(name));
    }
};
} // namespace

class TstSlotSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The style is set once, before any fixture builds a window.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void matching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("kept");
        // Matching ignores case and checks both names: Anita matches by patient, and Bala matches
        // through the therapist Daniel.
        QTest::newRow("patient or therapist, any case") << "ANI" << QStringList{"Anita", "Bala"};
        // The kept slots stay in list order, not in the order of the field that matched.
        QTest::newRow("therapist first, order kept") << "ravi" << QStringList{"Anita", "Dev Kumar"};
        // An empty query keeps every slot, including the one with no patient, shown as "-".
        QTest::newRow("empty keeps all") << "" << QStringList{"Anita", "Bala", "Chitra", "Dev Kumar", "-"};
        // The query is not trimmed: "dev " matches "Dev Kumar" but not "Sita Devi", whose "Dev" is
        // followed by "i".
        QTest::newRow("a trailing blank is kept") << "dev " << QStringList{"Dev Kumar"};
        // A single blank matches any name that contains one: the patient "Dev Kumar" and the
        // therapist "Sita Devi" of the patientless slot.
        QTest::newRow("a blank alone matches names with one") << " " << QStringList{"Dev Kumar", "-"};
        // "sita" finds the slot with no patient through its therapist, while Chitra's missing
        // therapist matches nothing.
        QTest::newRow("missing names are empty") << "sita" << QStringList{"-"};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void matching()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, kept);
        // The order of this list matters, because the test compares kept names in order.
        const std::vector<AllotSlots> list{named(QStringLiteral("Anita"), QStringLiteral("Ravi")),
                                           named(QStringLiteral("Bala"), QStringLiteral("Daniel")),
                                           named(QStringLiteral("Chitra"), std::nullopt),
                                           named(QStringLiteral("Dev Kumar"), QStringLiteral("Ravi")),
                                           named(std::nullopt, QStringLiteral("Sita Devi"))};
        QCOMPARE(patients(StartRules::matchingSlots(list, query)), kept);
    }

    void searchStartsEarlierThanTheBoard_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("search");
        QTest::addColumn<int>("board");
        const int start = ExecutiveSlotMenu::Start;
        const int warn = ExecutiveSlotMenu::Warn;
        // The clock reads 5 January 2025 10:00; the service writes start times year-month-day.
        QTest::newRow("now") << "2025-01-05 10:00" << start << start;
        // One minute ahead is still inside the search's start window.
        QTest::newRow("1 minute ahead") << "2025-01-05 10:01" << start << warn;
        QTest::newRow("10 minutes ahead") << "2025-01-05 10:10" << start << start;
        // Eleven minutes ahead falls outside the search's window, so both rules give Warn; ten
        // minutes is the search's last minute that gives Start.
        QTest::newRow("11 minutes ahead") << "2025-01-05 10:11" << warn << warn;
        // A start time that cannot be read gives no action under either rule.
        QTest::newRow("unreadable") << "at ten" << int(ExecutiveSlotMenu::Nothing) << int(ExecutiveSlotMenu::Nothing);
    }
    void searchStartsEarlierThanTheBoard()
    {
        QFETCH(QString, start);
        QFETCH(int, search);
        QFETCH(int, board);
        AllotSlots s;
        s.rsSlotStatus = QStringLiteral("Yet To Start");
        s.slotStartTime = start;
        // A fixed clock keeps the result independent of the real time, and both rules read the
        // same clock text.
        const QString clock = SlotTimes::clockText(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        const auto entry = ExecutiveSlotMenu::Entry::StartOrComplete;
        // The two comparisons differ only in the rule passed to actionFor, so any difference comes
        // from searchMayStart versus isStart.
        QCOMPARE(int(ExecutiveSlotMenu::actionFor(s, entry, clock, &StartRules::searchMayStart)), search);
        QCOMPARE(int(ExecutiveSlotMenu::actionFor(s, entry, clock, &StartRules::isStart)), board);
    }

    void ongoingSearchFiltersAndOpensActionScreens()
    {
        Search f;
        QVERIFY(f.start());
        QVERIFY(f.openSearch(0, "CustomOngoingSearch"));
        QTRY_COMPARE(f.titles(), (QStringList{"Anita", "Bala", "Chitra"}));
        // The field takes focus when the page opens, so typing reaches it with no click.
        QVERIFY(f.app->onPage(QStringLiteral("searchField"))->hasActiveFocus());
        QVERIFY(f.type(QStringLiteral("ani")));
        // "ani" keeps Anita by patient and Bala through the therapist Daniel.
        QTRY_COMPARE(f.titles(), (QStringList{"Anita", "Bala"}));
        QVERIFY(f.app->onPage(QStringLiteral("searchSuggestions")));
        // Return turns the shown suggestions into the searchResults view, which keeps the same two
        // cards.
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(f.app->onPage(QStringLiteral("searchResults")));
        QCOMPARE(f.titles(), (QStringList{"Anita", "Bala"}));

        // The started slot offers completion; an action screen opens above the page and returns to it.
        QVERIFY(f.app->click(QStringLiteral("searchClear")));
        // Clearing restores all three ongoing cards before a menu is opened.
        QTRY_COMPARE(f.titles().size(), 3);
        // Card 2 is the started Chitra; answering No to its dialog must close it without a
        // request.
        QVERIFY(f.chooseEntry(2, 3));
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        // Entry 1 of Bala's menu opens ChangeTherapistScreen above the search page.
        QVERIFY(f.chooseEntry(1, 1));
        QVERIFY(f.app->waitForPage(QStringLiteral("ChangeTherapistScreen")));
        QVERIFY(f.app->click(QStringLiteral("backButton")));
        QVERIFY(f.app->waitForPage(QStringLiteral("CustomOngoingSearch")));
        // Coming back leaves the page's list at all three cards.
        QCOMPARE(f.titles().size(), 3);
        // A round trip first lets any pending request reach the service, so the empty check that
        // follows is meaningful.
        QVERIFY(f.app->roundTrip());
        QVERIFY(f.targets("/SessionCompleted").isEmpty());

        // Escape closes the page like its back arrow.
        QTest::keyClick(f.app->window(), Qt::Key_Escape);
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
    }

    // A board that failed hands its search no slots: a query finds none, and clearing it brings
    // none back.
    void searchOpenedOnAFailedBoardShowsNothing()
    {
        Search f;
        // Replacing the ongoing answer with a 500 before start makes the dashboard show its
        // errorView.
        f.answer(kOngoing, Answer::json(500, R"({"Message":"Down"})"));
        QVERIFY(f.start());
        QTRY_VERIFY(f.app->onPage(QStringLiteral("errorView")));
        QVERIFY(f.openSearch(0, "CustomOngoingSearch"));
        QVERIFY(f.model());
        QCOMPARE(f.model()->slotList(), QVariantList());
        // Typing still updates the query even when the page holds no slots.
        QVERIFY(f.type(QStringLiteral("a")));
        QCOMPARE(f.model()->cards()->count(), 0);
        QCOMPARE(f.titles(), QStringList());
        QVERIFY(f.app->click(QStringLiteral("searchClear")));
        QCOMPARE(f.model()->query(), QString());
        // Clearing empties the query but brings back no cards, since the page opened with none.
        QCOMPARE(f.model()->cards()->count(), 0);
        QCOMPARE(f.titles(), QStringList());
    }

    // A query that matches nothing empties a full list, and clearing it brings every slot back.
    void aQueryMatchingNothingEmptiesTheList()
    {
        Search f;
        QVERIFY(f.start());
        QVERIFY(f.openSearch(0, "CustomOngoingSearch"));
        QTRY_COMPARE(f.titles(), (QStringList{"Anita", "Bala", "Chitra"}));
        QVERIFY(f.type(QStringLiteral("zz")));
        // The model and the shown cards are checked separately; both must empty.
        QTRY_COMPARE(f.model()->cards()->count(), 0);
        QTRY_COMPARE(f.titles(), QStringList());
        QVERIFY(f.app->click(QStringLiteral("searchClear")));
        QTRY_COMPARE(f.titles(), (QStringList{"Anita", "Bala", "Chitra"}));
    }

    // With names hidden every card, result, action screen and accessible name shows initials, and
    // the search still matches the full names.
    void hiddenNamesShowInitialsWhileTheSearchMatchesFullNames()
    {
        Search f;
        // Adds a therapist list with one staff member to the fixture's answers.
        f.answer(
            "/GetAllTherapist",
            Answer::json(200, listBody("AllStaffs", {slotJson({{"Staff_Code", "T8"}, {"Staff_Name", "Priya Nair"}})})));
        QVERIFY(f.start());
        // The setting changes while the dashboard is shown, and its cards switch to initials
        // without reopening.
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(true);
        QTRY_COMPARE(f.titles(), (QStringList{"A.", "B.", "C."}));
        auto *menuButton =
            AppFixture::visualChild(f.app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotMenuButton"));
        // The menu button's accessible name uses the initials too.
        QCOMPARE(QAccessible::queryAccessibleInterface(menuButton)->text(QAccessible::Name),
                 QStringLiteral("Actions for A."));

        QVERIFY(f.openSearch(0, "CustomOngoingSearch"));
        // "chit" still matches the full name Chitra, although the card shows "C.".
        QVERIFY(f.type(QStringLiteral("chit")));
        QTRY_COMPARE(f.titles(), QStringList{"C."});

        QVERIFY(f.chooseEntry(0, 1));
        QVERIFY(f.app->waitForPage(QStringLiteral("ChangeTherapistScreen")));
        // The action screen shows initials as well, and turning the setting off updates it in
        // place to the full name.
        QCOMPARE(f.app->text(QStringLiteral("detail_0")), QStringLiteral("C."));
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(false);
        QTRY_COMPARE(f.app->text(QStringLiteral("detail_0")), QStringLiteral("Chitra"));
    }

    void everySearchFiltersTheListItOpenedWith_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("kept");
        // "rav" keeps the one Ravi slot on each board; on the cancelled board that slot is the
        // only one.
        QTest::newRow("ongoing") << 0 << "CustomOngoingSearch" << QStringList{"Anita", "Bala", "Chitra"}
                                 << QStringList{"Anita"};
        QTest::newRow("completed") << 1 << "CustomCompletedSearch" << QStringList{"Esha", "Farah"}
                                   << QStringList{"Esha"};
        QTest::newRow("cancelled") << 2 << "CustomCancelledSearch" << QStringList{"Dev"} << QStringList{"Dev"};
    }
    void everySearchFiltersTheListItOpenedWith()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(QStringList, all);
        QFETCH(QStringList, kept);
        Search f;
        QVERIFY(f.start());
        QVERIFY(f.openSearch(tab, page.toLatin1().constData()));
        QTRY_COMPARE(f.titles(), all);
        QVERIFY(f.type(QStringLiteral("rav")));
        QTRY_COMPARE(f.titles(), kept);
        // Saves a screenshot named after the page.
        f.app->shot(page);
    }

    // Every page pads its list 12 on each side (the cancelled cards keep 10 more clear at their
    // sides) and lets it be dragged however few cards it holds.
    void searchListIsPaddedAndAlwaysDrags_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<qreal>("inset");
        QTest::newRow("ongoing") << 0 << "CustomOngoingSearch" << 0.0;
        QTest::newRow("completed") << 1 << "CustomCompletedSearch" << 0.0;
        QTest::newRow("cancelled") << 2 << "CustomCancelledSearch" << 10.0;
    }
    void searchListIsPaddedAndAlwaysDrags()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(qreal, inset);
        Search f;
        QVERIFY(f.start());
        QVERIFY(f.openSearch(tab, page.toLatin1().constData()));
        QTRY_VERIFY(!f.titles().isEmpty());
        // Card 0 is used to measure both the list's margins and the card's insets.
        auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
        // The list view that lays the cards out.
        auto *list = card->parentItem()->parentItem();
        QVERIFY(list->inherits("QQuickListView"));
        for (const char *margin : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
            QCOMPARE(list->property(margin).toReal(), 12.0);
        // The card's visible part excludes its left and right insets; with a cancelled inset of
        // 10, its left edge maps to 12 + 10 = 22 in list coordinates.
        const QRectF shown = card->mapRectToItem(
            list,
            QRectF(card->property("leftInset").toReal(), 0,
                   card->width() - card->property("leftInset").toReal() - card->property("rightInset").toReal(),
                   card->height()));
        QCOMPARE(shown.left(), 12.0 + inset);
        QCOMPARE(shown.right(), list->width() - 12.0 - inset);

        // Far shorter than the page, the list still follows the mouse past its top.
        QVERIFY(list->property("contentHeight").toReal() < list->height());
        const qreal rest = list->property("contentY").toReal();
        // The press lands 40 px below the list's top, on its centre line, so it falls inside the
        // list.
        const QPoint start = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
        QTest::mousePress(f.app->window(), Qt::LeftButton, Qt::NoModifier, start);
        // Moves 100 px down in steps of 10, pulling the content past its top.
        for (int dy = 10; dy <= 100; dy += 10)
            QTest::mouseMove(f.app->window(), start + QPoint(0, dy), 5);
        // contentY drops below its resting value only if the list followed the drag beyond its
        // bounds.
        QVERIFY(list->property("contentY").toReal() < rest);
        QTest::mouseRelease(f.app->window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 100), 5);
        // After release, the list settles back to where it rested.
        QTRY_COMPARE(list->property("contentY").toReal(), rest);
    }

    void resumeFromTheCancelledSearch()
    {
        Search f;
        QVERIFY(f.start());
        QVERIFY(f.openSearch(2, "CustomCancelledSearch"));
        QTRY_COMPARE(f.titles(), QStringList{"Dev"});
        auto *reason =
            AppFixture::visualChild(f.app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotRow2Left"));
        QVERIFY(reason);
        QCOMPARE(reason->property("text").toString(), QStringLiteral("Fever"));

        // Entry 0 on the cancelled card asks before resuming; answering No must send nothing.
        QVERIFY(f.chooseEntry(0, 0));
        QVERIFY(f.app->answer(QStringLiteral("No")));
        QTRY_VERIFY(f.app->dialogsGone());
        QVERIFY(f.app->roundTrip());
        QVERIFY(f.targets("/ResumeCancelledSession").isEmpty());

        // The count of board fetches is taken before confirming, so the single refetch can be
        // checked.
        const auto boardFetches = f.targets(kCancelled).size();
        QVERIFY(f.chooseEntry(0, 0));
        QVERIFY(f.app->answer(QStringLiteral("Yes")));
        // Yes sends exactly one resume request.
        QTRY_COMPARE(f.targets("/ResumeCancelledSession").size(), 1);
        QTRY_VERIFY(f.app->dialogsGone());
        // The page keeps its list; the board beneath fetched its own again.
        QCOMPARE(f.titles(), QStringList{"Dev"});
        // The board beneath fetches its list once more, while the search page keeps showing Dev.
        QTRY_COMPARE(f.targets(kCancelled).size(), boardFetches + 1);
        QVERIFY(f.app->click(QStringLiteral("searchBack")));
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
    }
};

SOLVANTA_TEST(TstSlotSearch)
#include "tst_slot_search.moc"
