// The privacy choices of a computer: patients' names as initials, and the choices kept between
// runs; set from the profile menu like a person would.

#include "global/privacy/privacy_settings.h"
#include "scripted_app.h"
#include "test_main.h"

#include <QAccessible>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>

using namespace solvanta;
using namespace solvanta::testing;

class TstPrivacy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two words") << "Anita Sharma"
                                   << "A. S.";
        QTest::newRow("one word") << "Anita"
                                  << "A.";
        QTest::newRow("three words, extra blanks") << "  anita  rao sharma "
                                                   << "A. R. S.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "   ";
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\xF0\x9D\x90\x80lpha Beta") << QString::fromUtf8("\xF0\x9D\x90\x80. B.");
        QTest::newRow("not Latin") << QString::fromUtf8("अनीता शर्मा") << QString::fromUtf8("अ. श.");
    }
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

    void choicesAreKeptPerComputer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            QSettings store(file, QSettings::IniFormat);
            PrivacySettings settings(&store);
            QCOMPARE(settings.lockAfterMinutes(), 10);
            QVERIFY(!settings.hidePatientNames());
            settings.setLockAfterMinutes(15);
            settings.setHidePatientNames(true);
            // Only the offered choices are taken.
            settings.setLockAfterMinutes(7);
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
        QSettings store(file, QSettings::IniFormat);
        QCOMPARE(PrivacySettings(&store).lockAfterMinutes(), 10);
    }

    void theProfileMenuSetsBothChoices()
    {
        ScriptedApp f(signedInUser(QStringLiteral("S1"), QStringLiteral("T"), QStringLiteral("Daniel Roy")));
        f.answer("/GetAllotedSlotDetails", Answer::json(200, listBody("AllotSlots", {todaysSlot()})));
        QVERIFY(f.start());
        const auto title = [&] {
            auto *card = f.app->onPage(QStringLiteral("slotCard_0"));
            auto *label = card ? AppFixture::visualChild(card, QStringLiteral("slotTitle")) : nullptr;
            return label ? label->property("text").toString() : QString();
        };
        QTRY_COMPARE(title(), QStringLiteral("Anita Rao"));

        f.app->router()->navigate(ProfileRouteArgs{});
        QVERIFY(f.app->waitForPage(QStringLiteral("ProfileScreen")));
        auto privacy = f.app->container()->read(privacySettingsProvider);

        auto *hide = f.app->onPage(QStringLiteral("hideNamesTile"));
        QVERIFY(hide && !hide->property("checked").toBool());
        QVERIFY(f.app->click(QStringLiteral("hideNamesTile")));
        QTRY_VERIFY(privacy->hidePatientNames());
        QVERIFY(hide->property("checked").toBool());
        // Enter flips it back, as a click does.
        hide->forceActiveFocus();
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(!privacy->hidePatientNames());
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(privacy->hidePatientNames());

        auto *lockAfter = f.app->onPage(QStringLiteral("lockAfterTile"));
        QCOMPARE(lockAfter->property("detail").toString(), QStringLiteral("10 minutes"));
        QVERIFY(f.app->click(QStringLiteral("lockAfterTile")));
        QTRY_VERIFY(f.app->item(QStringLiteral("lockAfter_5")));
        QVERIFY(testing::click(f.app->item(QStringLiteral("lockAfter_5"))));
        QTRY_COMPARE(privacy->lockAfterMinutes(), 5);
        QTRY_COMPARE(lockAfter->property("detail").toString(), QStringLiteral("5 minutes"));
        QVERIFY(f.app->click(QStringLiteral("lockAfterTile")));
        QTRY_VERIFY(f.app->item(QStringLiteral("lockAfter_0")));
        QVERIFY(f.app->item(QStringLiteral("lockAfter_5"))->property("checked").toBool());
        QVERIFY(testing::click(f.app->item(QStringLiteral("lockAfter_0"))));
        QTRY_COMPARE(lockAfter->property("detail").toString(), QStringLiteral("Off"));

        // Back on the list: the card and its button's name show initials.
        f.app->router()->back();
        QVERIFY(f.app->waitForPage(QStringLiteral("DashboardScreen")));
        QTRY_COMPARE(title(), QStringLiteral("A. R."));
        auto *action =
            AppFixture::visualChild(f.app->onPage(QStringLiteral("slotCard_0")), QStringLiteral("slotAction"));
        QVERIFY(action);
        QCOMPARE(QAccessible::queryAccessibleInterface(action)->text(QAccessible::Name), QStringLiteral("Start A. R."));
        privacy->setHidePatientNames(false);
        QTRY_COMPARE(title(), QStringLiteral("Anita Rao"));
    }
};

SOLVANTA_TEST(TstPrivacy)
#include "tst_privacy.moc"
