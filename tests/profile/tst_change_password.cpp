// The password change: the password rules, the checks under the fields, the mismatch bar, the
// request and its outcomes, and one request at a time, driven like a person in the whole app.

#include "profile_app.h"
#include "test_main.h"

#include "global/helper/app_logger.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/app_warning_bar.h"

#include <QQuickStyle>

using namespace std::chrono_literals;
using namespace solvanta;
using namespace solvanta::testing;

namespace {
// These are the object names of the three fields, shared by fill, message and the tests.
const QString kCurrent = QStringLiteral("currentPasswordField");
const QString kNew = QStringLiteral("newPasswordField");
const QString kConfirm = QStringLiteral("confirmPasswordField");

struct PasswordScreen : ProfileApp {
    // Starts the scripted app, then walks through the profile to the password screen. Returns
    // false if either step fails.
    bool open() { return start() && openChangePassword(); }
    void fill(const QString &current, const QString &next, const QString &confirm)
    {
        // Fields are typed in the order current, new, confirm. Empty text leaves its field
        // untouched, so a test can fill only some fields.
        for (const auto &[field, text] : {std::pair{kCurrent, current}, {kNew, next}, {kConfirm, confirm}}) {
            if (!text.isEmpty())
                app->typeInto(app->input(field), text);
        }
    }
    bool press() { return app->click(QStringLiteral("changePasswordButton")); }
    // Returns "<no field>" when the field is off the page, so a missing field fails visibly
    // instead of matching an empty message.
    [[nodiscard]] QString message(const QString &field) const
    {
        auto *found = app->onPage(field);
        return found ? found->property("errorText").toString() : QStringLiteral("<no field>");
    }
    [[nodiscard]] QString warning() const
    {
        auto *shown = app->item(QStringLiteral("warningMessage"));
        // Text counts only while the warning bar provider reports showing, because the item alone
        // does not prove the bar is up. Otherwise the result is empty.
        return shown && app->container()->read(warningBarProvider)->showing() ? shown->property("text").toString()
                                                                              : QString();
    }
    // Busy means a buttonProgress item is on the page while a change is pending.
    [[nodiscard]] bool busy() const { return app->onPage(QStringLiteral("buttonProgress")) != nullptr; }
};
} // namespace

class TstChangePassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void passwordRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Length is counted in UTF-16 units, so an emoji counts twice: the emoji plus "ab#c" makes
        // 6, the emoji plus "a#c" makes 5.
        const QString length = QStringLiteral("Password must be at least 6 digits long");
        const QString special = QStringLiteral("Passwords must have at least one special character");
        // An empty text reports "required" rather than the length message.
        QTest::newRow("empty: required, not the length") << ""
                                                         << "Password is required";
        QTest::newRow("five with a #") << "ab#cd" << length;
        QTest::newRow("six letters") << "abcdef" << special;
        QTest::newRow("six with a #") << "abcde#"
                                      << "";
        // Blanks count toward the length but are not special characters.
        QTest::newRow("six blanks") << "      " << special;
        QTest::newRow("an emoji counts twice: 6") << QStringLiteral("\U0001F600ab#c") << "";
        QTest::newRow("an emoji counts twice: 5") << QStringLiteral("\U0001F600a#c") << length;
        QTest::newRow("an underscore is not special") << "abcde_" << special;
        QTest::newRow("a dot is not special") << "abcde." << special;
        // One row for each accepted special character, each padded with five letters to reach six.
        for (const QChar c : QStringLiteral("#?!@$%^&*-"))
            QTest::addRow("special %c", c.toLatin1()) << QStringLiteral("abcde") + c << "";
    }
    void passwordRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // password() returns a validator, and an empty message means the text is accepted.
        QCOMPARE(FormValidators::password()(text), message);
    }

    void checksUnderTheFieldsSendNothing()
    {
        PasswordScreen f;
        QVERIFY(f.open());
        QCOMPARE(f.app->text(QStringLiteral("screenTitle")), QStringLiteral("CHANGE PASSWORD"));
        QVERIFY(!f.app->onPage(QStringLiteral("menuButton")));
        // Pressing with every field empty puts "required" under all three. QTRY_ waits for the
        // messages to appear.
        QVERIFY(f.press());
        for (const QString &field : {kCurrent, kNew, kConfirm})
            QTRY_COMPARE(f.message(field), QStringLiteral("Password is required"));

        // Any text does for the current password; the new ones follow the rules as they are typed.
        f.fill(QStringLiteral("a"), QStringLiteral("ab#cd"), QStringLiteral("abcdef"));
        // The current field needs only some text, so a single "a" passes.
        QCOMPARE(f.message(kCurrent), QString());
        QCOMPARE(f.message(kNew), QStringLiteral("Password must be at least 6 digits long"));
        QCOMPARE(f.message(kConfirm), QStringLiteral("Passwords must have at least one special character"));
        // The field checks stop the press before the mismatch check, so no warning bar shows.
        QVERIFY(f.press());
        QCOMPARE(f.warning(), QString());
        f.shot(QStringLiteral("password_messages"));
        // roundTrip lets any request reach the scripted service before the check that nothing was
        // sent.
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.changes(), QList<QByteArray>{});
    }

    void mismatchShowsTheWarningBarAndSendsNothing()
    {
        PasswordScreen f;
        QVERIFY(f.open());
        // Both new passwords pass the rules and differ only in their last character, so only the
        // mismatch stops the change.
        f.fill(QStringLiteral("Anita@123"), QStringLiteral("New#1234"), QStringLiteral("New#1235"));
        QVERIFY(f.press());
        QTRY_COMPARE(f.warning(), QStringLiteral("Oops! Your new password and confirm password don't match."));
        QCOMPARE(f.app->item(QStringLiteral("warningTitle"))->property("text").toString(), QStringLiteral("Warning !"));
        f.shot(QStringLiteral("password_mismatch"));
        // It stays until "OK".
        f.app->time.advance(30s);
        QVERIFY(!f.warning().isEmpty());
        auto *bar = f.app->item(QStringLiteral("warningBar"));
        // The bar has finished sliding in once its bottom edge meets its parent's bottom.
        QTRY_COMPARE(bar->y() + bar->height(), bar->parentItem()->height()); // slid in
        QVERIFY(testing::click(f.app->item(QStringLiteral("warningOk"))));
        QCOMPARE(f.warning(), QString());
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.changes(), QList<QByteArray>{});
    }

    void trimmedPasswordsAreSentAndSuccessSignsOut()
    {
        PasswordScreen f;
        f.answer("/ChangePassword", Answer::json(200, "\"Password changed successfully\""));
        QStringList log;
        // Logging is enabled and captured before open, so every line written during the change is
        // kept.
        appLogger().setEnabled(true);
        appLogger().setSink([&log](const QString &line) { log << line; });
        QVERIFY(f.open());
        // Blanks before new and confirm alike pass the comparison and are not sent.
        f.fill(QStringLiteral(" Anita@123 "), QStringLiteral(" New#1234"), QStringLiteral(" New#1234"));
        QVERIFY(f.press());
        // The exact body holds user type T and staff S1 from the signed-in user and both passwords
        // trimmed. The confirmation is not sent.
        const QByteArray sent =
            R"({"Type":"T","Staff_Code":"S1","Old_Password":"Anita@123","New_Password":"New#1234"})";
        QTRY_COMPARE(f.changes(), QList<QByteArray>{sent});
        // Success signs out: the stack is reset to the user-type route alone, and the stored user
        // is gone.
        QVERIFY(f.app->waitForPage(QStringLiteral("UserTypeScreen")));
        // The sink captures log by reference, so it is cleared before log can go out of scope.
        appLogger().setSink({});
        appLogger().setEnabled(false);
        QCOMPARE(f.app->stack(), QStringList{"UserTypeRoute"});
        QVERIFY(!f.app->storedUser());
        QTRY_COMPARE(f.app->toast(), QStringLiteral("Password changed successfully"));
        const QString written = log.join(QLatin1Char('\n'));
        QVERIFY(written.contains(QStringLiteral("ChangePassword")));
        // The log names the endpoint but contains neither password.
        QVERIFY(!written.contains(QStringLiteral("Anita@123")));
        QVERIFY(!written.contains(QStringLiteral("New#1234")));
    }

    void failureShowsTheSnackBar_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the service's message")
            << 400 << QByteArray(R"({"Message":"Old password is wrong"})") << "Old password is wrong";
        // Without a Message the fallback text is shown.
        QTest::newRow("no message") << 500 << QByteArray("{}") << "Can not changed password";
        // A 200 whose body is an object rather than a string fails to parse. Only the parse-error
        // prefix is checked, since the rest of the message varies.
        QTest::newRow("a success that is no text") << 200 << QByteArray(R"({"done":true})") << "";
    }
    void failureShowsTheSnackBar()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        PasswordScreen f;
        f.answer("/ChangePassword", Answer::json(status, body));
        QVERIFY(f.open());
        f.fill(QStringLiteral("Anita@123"), QStringLiteral("New#1234"), QStringLiteral("New#1234"));
        QVERIFY(f.press());
        QTRY_VERIFY(!f.app->snackBar().isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(f.app->snackBar(), shown);
        else
            QVERIFY(f.app->snackBar().startsWith(QStringLiteral("Error parsing response data ")));
        // After a failure the screen, the sign-in, the typed fields and the button label all stay,
        // and the progress indicator is gone.
        QCOMPARE(f.app->page(), QStringLiteral("ChangePasswordScreen"));
        QVERIFY(f.app->storedUser());
        QCOMPARE(f.app->input(kNew)->property("text").toString(), QStringLiteral("New#1234"));
        QCOMPARE(f.app->text(QStringLiteral("buttonLabel")), QStringLiteral("PASSWORD UPDATE"));
        QVERIFY(!f.busy());
    }

    void onePendingRequestAtATime()
    {
        PasswordScreen f;
        // The service never answers, so the first change stays pending until the time-out.
        f.answer("/ChangePassword", Answer::neverAnswer());
        QVERIFY(f.open());
        f.fill(QStringLiteral("Anita@123"), QStringLiteral("New#1234"), QStringLiteral("New#1234"));
        QVERIFY(f.press());
        QTRY_COMPARE(f.changes().size(), 1);
        QVERIFY(f.busy());
        // Still pressable, but a press sends nothing while the change is pending.
        auto *button = f.app->onPage(QStringLiteral("changePasswordButton"));
        // The button stays enabled, so the one-at-a-time rule does not rest on disabling it.
        QVERIFY(button->property("enabled").toBool());
        QVERIFY(f.press());
        QVERIFY(f.press());
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.changes().size(), 1);
        // The service never answers: the receive time-out ends the change.
        f.app->time.advance(10s);
        QTRY_VERIFY(!f.app->snackBar().isEmpty());
        QCOMPARE(f.changes().size(), 1);
        QVERIFY(!f.busy());
        // Once the first change ends, a new press sends a second request.
        QVERIFY(f.press());
        QTRY_COMPARE(f.changes().size(), 2);
    }

    void eyesAndEnter()
    {
        PasswordScreen f;
        QVERIFY(f.open());
        const auto hidden = [&](const QString &field) { return f.app->onPage(field)->property("hideText").toBool(); };
        // Each field has its own eye, a child item named trailingIcon.
        const auto eye = [&](const QString &field) {
            return f.app->onPage(field)->findChild<QQuickItem *>(QStringLiteral("trailingIcon"));
        };
        for (const QString &field : {kCurrent, kNew, kConfirm})
            QVERIFY(hidden(field));
        const auto eyeIcon = [&](const QString &field) {
            return f.app->onPage(field)->property("trailingIcon").toString();
        };
        // The icon reads visibility_off while the text is hidden and visibility while it is shown.
        QCOMPARE(eyeIcon(kNew), QStringLiteral("visibility_off"));
        QVERIFY(testing::click(eye(kNew)));
        QVERIFY(hidden(kCurrent) && !hidden(kNew) && hidden(kConfirm));
        QCOMPARE(eyeIcon(kNew), QStringLiteral("visibility"));
        QCOMPARE(eyeIcon(kConfirm), QStringLiteral("visibility_off"));
        // A second click on the eye hides the text again.
        QVERIFY(testing::click(eye(kNew)));
        QVERIFY(hidden(kNew));

        // Enter moves on from the current field to the new one to the confirm field, and stops there.
        f.app->typeInto(f.app->input(kCurrent), QStringLiteral("Anita@123"));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(f.app->input(kNew)->hasActiveFocus());
        f.app->typeInto(f.app->input(kNew), QStringLiteral("New#1234"));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        QTRY_VERIFY(f.app->input(kConfirm)->hasActiveFocus());
        f.app->typeInto(f.app->input(kConfirm), QStringLiteral("New#1234"));
        QTest::keyClick(f.app->window(), Qt::Key_Return);
        // Return on the confirm field keeps focus there and sends nothing, so Enter never submits
        // the change.
        QVERIFY(f.app->input(kConfirm)->hasActiveFocus());
        QVERIFY(f.app->roundTrip());
        QCOMPARE(f.changes(), QList<QByteArray>{});
        QVERIFY(!f.busy());
    }
};

SOLVANTA_TEST(TstChangePassword)
#include "tst_change_password.moc"
