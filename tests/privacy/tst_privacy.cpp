// The privacy choices of a computer: patients' names as initials on every card list and in every
// name a card gives its buttons, and the choices kept between runs; set from the profile menu
// like a person would.

#include "global/model/slot_card_text.h"
#include "global/privacy/privacy_settings.h"
#include "global/routes/slot_route_args.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QAccessible>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>

using namespace solvanta;
using namespace solvanta::testing;

namespace {
// The card lists, each opened as a person reaches it.
enum class CardList {
    // Each ongoing, completed and cancelled pair shares one tab index in open(). The user type in
    // the test's data row, T or E, decides which of the pair the tab shows.
    TherapistOngoing,
    TherapistCompleted,
    TherapistLookAhead,
    Board,
    CompletedBoard,
    CancelledBoard,
    OngoingSearch,
    CompletedSearch,
    CancelledSearch,
    ExecutiveLookAhead,
    SessionsToCover,
};

// Anita Rao's session with S1, yet to start: every list keeps it.
QJsonObject anitasJson()
{
    // RS_Start_Time is the time SlotCardText::session prints, as cardTexts checks with "10:05 AM".
    // The same object is the only slot served for /Get in everyCardListFollowsTheSetting.
    return slotJson({{"RS_Slot_Id", 57},
                     {"RS_P_Name", "Anita Rao"},
                     {"RS_Doctor_Code", "S1"},
                     {"RS_Doctor_Name", "Daniel Roy"},
                     {"RS_Slot_Status", "Yet To Start"},
                     {"RS_Start_Time", "10:05 AM"},
                     {"Slot_Start_Time", "2025-01-05 10:05"}});
}

AllotSlots anitasSession()
{
    // The result of fromJson is dereferenced without a check, so anitasJson must stay a slot it
    // accepts.
    return *AllotSlots::fromJson(anitasJson());
}

// Brings the given list up the way a person would and returns whether it arrived. Tab lists are
// reached by clicking tab_N and waiting for a resting list. The other lists are reached by
// navigating the router and waiting for the named page. The search pages are handed Anita's
// session directly through slotList.
bool open(ScriptedApp &f, CardList list)
{
    const std::vector<AllotSlots> shown{anitasSession()};
    AppRouter &router = *f.app->router();
    // A tab counts as open only once restingList() is non-null. The && skips the wait when the
    // click fails, and qWaitFor spins the event loop until the list appears or its timeout passes.
    const auto tab = [&](int index) {
        return f.app->click(QStringLiteral("tab_%1").arg(index)) &&
            QTest::qWaitFor([&] { return f.app->restingList() != nullptr; });
    };
    // args is generic so each route's own argument type reaches navigate. name is the page the
    // route must land on, converted from Latin-1.
    const auto page = [&](auto args, const char *name) {
        router.navigate(args);
        return f.app->waitForPage(QString::fromLatin1(name));
    };
    switch (list) {
    case CardList::TherapistOngoing:
    case CardList::Board:
        return tab(0);
    case CardList::TherapistCompleted:
    case CardList::CompletedBoard:
        return tab(1);
    case CardList::CancelledBoard:
        return tab(2);
    case CardList::TherapistLookAhead:
        return page(TomorrowSessionRouteArgs{}, "TomorrowSessionScreen");
    case CardList::OngoingSearch:
        return page(CustomOngoingSearchArgs{.slotList = shown}, "CustomOngoingSearch");
    case CardList::CompletedSearch:
        return page(CustomCompletedSearchArgs{.slotList = shown}, "CustomCompletedSearch");
    case CardList::CancelledSearch:
        return page(CustomCancelledSearchArgs{.slotList = shown}, "CustomCancelledSearch");
    case CardList::ExecutiveLookAhead:
        return page(ExeTomorrowSessionRouteArgs{}, "ExeTomorrowSessionScreen");
    // The leave range starts and ends on the same day, for staff S1, Daniel Roy, the doctor on
    // Anita's session.
    case CardList::SessionsToCover:
        return page(SessionsToCoverRouteArgs{.staffCode = QStringLiteral("S1"),
                                             .staffName = QStringLiteral("Daniel Roy"),
                                             .leaveFrom = QStringLiteral("01/05/2025"),
                                             .leaveTo = QStringLiteral("01/05/2025")},
                    "SessionsToCoverScreen");
    }
    // Reached only if list holds a value outside the enum, since every enumerator has a case
    // above.
    return false;
}

// Every text, button label and accessible name and description under `root` that holds `word`.
QStringList shownWith(QQuickItem *root, const QString &word)
{
    QStringList found;
    // walk is a std::function rather than a plain lambda so it can call itself for each child
    // item.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        // An invisible item cuts off its whole subtree, so text under a hidden parent is never
        // reported.
        if (!item->isVisible())
            return;
        // An item without a text or label property gives an invalid QVariant, which converts to an
        // empty string and never contains a non-empty word.
        QStringList texts{item->property("text").toString(), item->property("label").toString()};
        // Accessible name and description are checked too, so a name read out by a screen reader
        // counts as shown.
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item))
            texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
        for (const QString &text : texts) {
            // Each hit is recorded as "objectName: text", so a failed comparison against an empty
            // list shows where the name leaked. One item can add up to four entries.
            if (text.contains(word))
                found << item->objectName() + QStringLiteral(": ") + text;
        }
        for (auto *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}
} // namespace

// Checks the initials as a plain function, the card texts built from them, the setting reaching
// each card list, the choices kept in a settings file, and the profile menu that sets them.
class TstPrivacy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The style is set once, before any QML is loaded, because Qt Quick ignores style changes
    // after controls are created.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two words") << "Anita Sharma"
                                   << "A. S.";
        QTest::newRow("one word") << "Anita"
                                  << "A.";
        // Leading, trailing and doubled blanks are dropped and each initial is uppercased, so "
        // anita  rao sharma " becomes "A. R. S.".
        QTest::newRow("three words, extra blanks") << "  anita  rao sharma "
                                                   << "A. R. S.";
        QTest::newRow("empty") << ""
                               << "";
        // Blanks alone come back unchanged as three blanks, while an empty name gives an empty
        // result.
        QTest::newRow("blanks only") << "   "
                                     << "   ";
        // This first letter takes four UTF-8 bytes and becomes a surrogate pair in QString. The
        // expected initial keeps the whole character before the dot.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\xF0\x9D\x90\x80lpha Beta") << QString::fromUtf8("\xF0\x9D\x90\x80. B.");
        // A first letter that has no case is kept as it is.
        QTest::newRow("not Latin") << QString::fromUtf8("अनीता शर्मा") << QString::fromUtf8("अ. श.");
    }
    // One table checks patientInitials directly and through PrivacySettings. A default
    // PrivacySettings passes names through unchanged until hiding is turned on.
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(patientInitials(name), shown);
        PrivacySettings settings;
        QCOMPARE(settings.patientName(name), name);
        settings.setHidePatientNames(true);
        QCOMPARE(settings.patientName(name), shown);
        // A missing name reads as the cards show it.
        QCOMPARE(settings.patientName(std::optional<QString>()), QStringLiteral("null"));
    }

    // Everything a card says about its session comes from its title, as hidden as it is.
    void cardTexts()
    {
        AllotSlots slot = anitasSession();
        PrivacySettings privacy;
        // With hiding off, title is the raw name and menuName prefixes it with "Actions for ".
        QCOMPARE(SlotCardText::title(slot, privacy), QStringLiteral("Anita Rao"));
        QCOMPARE(SlotCardText::menuName(slot, privacy), QStringLiteral("Actions for Anita Rao"));
        privacy.setHidePatientNames(true);
        QCOMPARE(SlotCardText::title(slot, privacy), QStringLiteral("A. R."));
        QCOMPARE(SlotCardText::menuName(slot, privacy), QStringLiteral("Actions for A. R."));
        // actionName puts the verb before the title, giving "Start A. R.".
        QCOMPARE(SlotCardText::actionName(QStringLiteral("Start"), slot, privacy), QStringLiteral("Start A. R."));
        // session joins title, start time and doctor name with " · ".
        QCOMPARE(SlotCardText::session(slot, privacy), QStringLiteral("A. R. · 10:05 AM · Daniel Roy"));
        // With name and start time reset, each missing field prints as "null" while the doctor's
        // name stays.
        slot.rsPName.reset();
        slot.rsStartTime.reset();
        QCOMPARE(SlotCardText::session(slot, privacy), QStringLiteral("null · null · Daniel Roy"));
    }

    // Each card list, with names hidden: the title, the menu button's name and tooltip and the
    // action button's name show initials, and the full name shows nowhere on the page.
    void everyCardListFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<CardList>("list");
        QTest::addColumn<bool>("hasMenu");
        QTest::addColumn<bool>("hasAction");
        // hasMenu and hasAction say which buttons this list's card carries. The test fails when a
        // button is missing and also when one appears unexpectedly.
        QTest::newRow("therapist's ongoing tab") << "T" << CardList::TherapistOngoing << false << true;
        QTest::newRow("therapist's completed tab") << "T" << CardList::TherapistCompleted << false << false;
        QTest::newRow("therapist's look-ahead") << "T" << CardList::TherapistLookAhead << false << false;
        // The board rows sign in as user type E, so tab 0 shows the ongoing board instead of the
        // therapist's ongoing list.
        QTest::newRow("ongoing board") << "E" << CardList::Board << true << false;
        QTest::newRow("completed board") << "E" << CardList::CompletedBoard << false << false;
        QTest::newRow("cancelled board") << "E" << CardList::CancelledBoard << true << false;
        QTest::newRow("ongoing search") << "E" << CardList::OngoingSearch << true << false;
        QTest::newRow("completed search") << "E" << CardList::CompletedSearch << false << false;
        QTest::newRow("cancelled search") << "E" << CardList::CancelledSearch << true << false;
        QTest::newRow("executive's look-ahead") << "E" << CardList::ExecutiveLookAhead << true << false;
        QTest::newRow("sessions to cover") << "E" << CardList::SessionsToCover << true << false;
    }
    void everyCardListFollowsTheSetting()
    {
        QFETCH(QString, userType);
        QFETCH(CardList, list);
        QFETCH(bool, hasMenu);
        QFETCH(bool, hasAction);
        // Each row builds a fresh app signed in as S1 with the row's user type. Requests to /Get
        // answer with Anita's session as the only slot.
        ScriptedApp f(signedInUser(QStringLiteral("S1"), userType, QStringLiteral("Daniel Roy")));
        f.answer("/Get", Answer::json(200, listBody("AllotSlots", {anitasJson()})));
        QVERIFY(f.start());
        // Hiding is switched on after start but before the list opens, through the app's own
        // privacySettingsProvider.
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(true);
        QVERIFY(open(f, list));

        QQuickItem *card = nullptr;
        // Tab lists hold their cards in restingList(), other pages in topPage(). QTRY_VERIFY
        // retries until slotCard_0 exists or its timeout passes.
        QTRY_VERIFY((card = AppFixture::visualChild(f.app->restingList() ? f.app->restingList() : f.app->topPage(),
                                                    QStringLiteral("slotCard_0"))));
        QCOMPARE(AppFixture::visualChild(card, QStringLiteral("slotTitle"))->property("text").toString(),
                 QStringLiteral("A. R."));
        auto *menuButton = AppFixture::visualChild(card, QStringLiteral("slotMenuButton"));
        // Comparing presence with hasMenu catches a list that gains a menu as well as one that
        // loses it.
        QCOMPARE(menuButton != nullptr, hasMenu);
        if (menuButton) {
            QCOMPARE(QAccessible::queryAccessibleInterface(menuButton)->text(QAccessible::Name),
                     QStringLiteral("Actions for A. R."));
            // The tooltip shows the button's label.
            QCOMPARE(menuButton->property("label").toString(), QStringLiteral("Actions for A. R."));
        }
        auto *action = AppFixture::visualChild(card, QStringLiteral("slotAction"));
        QCOMPARE(action != nullptr, hasAction);
        if (action)
            QCOMPARE(QAccessible::queryAccessibleInterface(action)->text(QAccessible::Name),
                     QStringLiteral("Start A. R."));
        // Scanning the whole top page, accessible texts included, catches the full name anywhere,
        // not only in the three spots checked above.
        QCOMPARE(shownWith(f.app->topPage(), QStringLiteral("Anita")), QStringList());

        // Shown again in full the moment the choice is undone.
        f.app->container()->read(privacySettingsProvider)->setHidePatientNames(false);
        // QTRY_ is used because the already built card must update in place. The same card pointer
        // is read again without reopening the list.
        QTRY_COMPARE(AppFixture::visualChild(card, QStringLiteral("slotTitle"))->property("text").toString(),
                     QStringLiteral("Anita Rao"));
        if (menuButton)
            QCOMPARE(menuButton->property("label").toString(), QStringLiteral("Actions for Anita Rao"));
    }

    // Two PrivacySettings built in turn on one INI file show that the choices survive.
    // QTemporaryDir removes the file when the test ends.
    void choicesAreKeptPerComputer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            // Each QSettings is destroyed at its block's closing brace, which writes its values to
            // the file before the next store opens it.
            QSettings store(file, QSettings::IniFormat);
            PrivacySettings settings(&store);
            // A new file reads as 10 minutes with names shown.
            QCOMPARE(settings.lockAfterMinutes(), 10);
            QVERIFY(!settings.hidePatientNames());
            settings.setLockAfterMinutes(15);
            settings.setHidePatientNames(true);
            // Only the offered choices are taken.
            settings.setLockAfterMinutes(7);
            // The offered value 15 stays in place after the rejected 7.
            QCOMPARE(settings.lockAfterMinutes(), 15);
        }
        {
            QSettings store(file, QSettings::IniFormat);
            PrivacySettings settings(&store);
            QCOMPARE(settings.lockAfterMinutes(), 15);
            QVERIFY(settings.hidePatientNames());
            // An edited file with a time not offered reads as the default.
            store.setValue(QStringLiteral("privacy/lockAfterMinutes"), 7);
        }
        // The third store reads back the hand-written 7. lockAfterMinutes rejects it and returns
        // the default 10, not 7 and not the earlier 15.
        QSettings store(file, QSettings::IniFormat);
        QCOMPARE(PrivacySettings(&store).lockAfterMinutes(), 10);
    }

    // Drives the profile screen by click and key. It flips the hide-names tile, picks 5 and then 0
    // minutes from the lock-after choices, and returns to the dashboard to see the card follow.
    void theProfileMenuSetsBothChoices()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Daniel Roy")));
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {todaysSlot()})));
        QVERIFY(f.start());
        // Returns an empty string while the card or its title is missing, so QTRY_COMPARE keeps
        // polling instead of dereferencing null.
        const auto title = [&] {
            auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
            auto *label = card ? AppFixture::visualChild(card, QStringLiteral("slotTitle")) : nullptr;
            return label ? label->property("text").toString() : QString();
        };
        QTRY_COMPARE(title(), QStringLiteral("Anita Rao"));

        f.app->router()->navigate(ProfileRouteArgs{});
        QVERIFY(f.app->waitForPage(QStringLiteral("ProfileScreen")));
        // privacy is read from the app's own provider so the test sees each choice land.
        auto privacy = f.app->container()->read(privacySettingsProvider);

        auto *hide = f.app->onPage(QStringLiteral("hideNamesTile"));
        // The tile starts unchecked, matching names shown by default.
        QVERIFY(hide && !hide->property("checked").toBool());
        QVERIFY(f.app->click(QStringLiteral("hideNamesTile")));
        QTRY_VERIFY(privacy->hidePatientNames());
        QVERIFY(hide->property("checked").toBool());
        // Enter flips it back, as a click does.
        hide->forceActiveFocus();
        // The key goes to the window, which delivers it to the item with active focus, here the
        // tile.
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(!privacy->hidePatientNames());
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(privacy->hidePatientNames());

        auto *lockAfter = f.app->onPage(QStringLiteral("lockAfterTile"));
        QCOMPARE(lockAfter->property("detail").toString(), QStringLiteral("10 minutes"));
        // Each click on the tile opens the choices afresh. Their items appear after the click and
        // are named lockAfter_ followed by the minutes.
        QVERIFY(f.app->click(QStringLiteral("lockAfterTile")));
        QTRY_VERIFY(f.app->item(QStringLiteral("lockAfter_5")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("lockAfter_5"))));
        QTRY_COMPARE(privacy->lockAfterMinutes(), 5);
        QTRY_COMPARE(lockAfter->property("detail").toString(), QStringLiteral("5 minutes"));
        QVERIFY(f.app->click(QStringLiteral("lockAfterTile")));
        QTRY_VERIFY(f.app->item(QStringLiteral("lockAfter_0")));
        // On reopening, the minutes chosen before show as checked.
        QVERIFY(f.app->item(QStringLiteral("lockAfter_5"))->property("checked").toBool());
        QVERIFY(testing::click(f.app->item(QStringLiteral("lockAfter_0"))));
        // Zero minutes shows as "Off", not as "0 minutes".
        QTRY_COMPARE(lockAfter->property("detail").toString(), QStringLiteral("Off"));

        // Back on the list: the card and its button's name show initials.
        f.app->router()->back();
        // Back from the profile lands on the dashboard, where the title lambda reads the same card
        // again.
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_COMPARE(title(), QStringLiteral("A. R."));
        auto *action =
            AppFixture::visualChild(f.app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotAction"));
        QVERIFY(action);
        QCOMPARE(QAccessible::queryAccessibleInterface(action)->text(QAccessible::Name), QStringLiteral("Start A. R."));
        // Switching off outside the menu shows that the card follows the setting itself, not the
        // menu.
        privacy->setHidePatientNames(false);
        QTRY_COMPARE(title(), QStringLiteral("Anita Rao"));
    }
};

// Registers CardList with Qt's meta-type system so it can be a column type for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(CardList)

SOLVANTA_TEST(TstPrivacy)
#include "tst_privacy.moc"
