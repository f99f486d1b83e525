/*
 * Exercises the stored user record: UserModel's conversions to and from JSON text, maps and debug
 * strings, and the way userProvider's notifier writes that record, and its sign-in way, into a Box
 * called userBox opened from a BoxStore under a temporary directory. Every test starts from an
 * emptied directory and a ProviderContainer whose userBoxProvider is overridden with that box, so
 * the test can inspect raw entries through m_box. To act as a new process, a test resets the
 * container and calls openContainer again, which reopens the store from the files on disk. Tests
 * that break the store on disk must reset the container before reopening.
 */
#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/helper/box_store.h"
#include "global/user/user_notifier.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace solvanta;

namespace {
// Expected key order of UserModel::toJson. There are 23 names, matching the toMap size checked in
// the round-trip test; Access_Token is deliberately absent because it is written only when set.
const QStringList userKeys{"isLogin",
                           "userType",
                           "Id",
                           "Staff_Code",
                           "Org_Code",
                           "Staff_Name",
                           "Staff_Short_Name",
                           "Emp_Code",
                           "Designation",
                           "Email_Id",
                           "Mob_No",
                           "Alt_Mob_No",
                           "Staff_Type",
                           "Employment_Type",
                           "Status",
                           "Staff_Type_Name",
                           "Employment_Type_Name",
                           "Created_By",
                           "Created_Date",
                           "Modified_By",
                           "Modified_Date",
                           "Dflag",
                           "Mapp_Status_msg"};

// Staff name carries embedded double quotes so that storing and reading back also proves the
// escaping survives the record text being encoded a second time as a JSON string.
UserModel sampleUser()
{
    UserModel user;
    user.isLogin = true;
    user.userType = QStringLiteral("T");
    user.id = 12;
    user.staffCode = QStringLiteral("S1");
    user.staffName = QStringLiteral("Anita \"Annie\" Rao");
    user.mobNo = QStringLiteral("9800000001");
    return user;
}

// Key order as written in a JSON object text.
QStringList keysInOrder(const QByteArray &json)
{
    QStringList keys;
    // Each key is searched from the position of the previous hit. A key that is missing, or that
    // appears earlier than its predecessor, ends the list. For example, if Org_Code came before
    // Staff_Code, the result would stop after Staff_Code, and the comparison with userKeys would
    // fail.
    qsizetype from = 0;
    for (const QString &key : userKeys) {
        // The closing quote and colon are part of the pattern, so Staff_Type cannot match inside
        // "Staff_Type_Name": or inside a value.
        const qsizetype at = json.indexOf("\"" + key.toUtf8() + "\":", from);
        if (at < 0)
            return keys;
        keys << key;
        from = at;
    }
    return keys;
}
} // namespace

class TstUserStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Fixed clock handed to every container this fixture builds.
    std::unique_ptr<ManualTimeSource> m_time;
    std::unique_ptr<state::ProviderContainer> m_container;
    // The same box the container was given, kept so tests can put and get raw entries behind the
    // notifier's back.
    std::shared_ptr<Box> m_box;

    void openContainer()
    {
        // Stores under a "store" subfolder of the temporary directory; tests that corrupt or block
        // the store build this same path. The box is held by m_box after the local BoxStore goes
        // out of scope.
        BoxStore store(m_dir.path() + QStringLiteral("/store"));
        // QVERIFY in a void helper only returns from the helper on failure; the calling test then
        // stops on the recorded failure.
        QVERIFY(store.init());
        m_box = store.openBox(QStringLiteral("userBox"));
        m_container = std::make_unique<state::ProviderContainer>(m_time.get());
        m_container->overrideWithValue(userBoxProvider, m_box);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Removing and recreating the directory gives every test an empty store, since
        // QTemporaryDir lives for the whole test class.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_time = std::make_unique<ManualTimeSource>(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        openContainer();
    }
    // Drops the container before the next init wipes the files it was using.
    void cleanup() { m_container.reset(); }

    void recordRoundTripsWithKeysInOrder()
    {
        const UserModel user = sampleUser();
        const QByteArray json = user.toJson();
        QCOMPARE(keysInOrder(json), userKeys);
        QCOMPARE(UserModel::fromJson(json), std::optional<UserModel>(user));
        // 23 keys, the same as userKeys, because the sample has no access token.
        QCOMPARE(user.toMap().keys().size(), 23);
        // Unset text fields print as nothing after the colon, as Org_Code shows.
        QVERIFY(
            user.toString().startsWith("UserModel(isLogin: true, userType: T, Id: 12, Staff_Code: S1, Org_Code: , "));
        QVERIFY(user.toString().endsWith(", Dflag: , Mapp_Status_msg: )"));
        // Two separately built samples hash alike, so the hash depends on the field values only.
        QCOMPARE(qHash(user), qHash(sampleUser()));
        // copyWith with a designated initializer changes the named field and keeps the rest;
        // flipping isLogin alone must make the records unequal.
        QVERIFY(user != user.copyWith({.isLogin = false}));
    }

    void missingKeysTakeDefaults()
    {
        // Only three keys are given. The number 3.9 for Id is expected to read back as 3, and a
        // JSON null for Mob_No as a null QString. Every other field must take its default.
        const auto user = UserModel::fromMap(QJsonObject{{"Staff_Code", "S9"}, {"Id", 3.9}, {"Mob_No", QJsonValue()}});
        QVERIFY(user);
        QCOMPARE(user->staffCode, QStringLiteral("S9"));
        QCOMPARE(user->id, 3);
        QCOMPARE(user->isLogin, false);
        QCOMPARE(user->mobNo, QString());
    }

    void wrongJsonKindsFail_data()
    {
        // Each row gives one key a value of the wrong JSON kind; no conversion between kinds is
        // accepted.
        QTest::addColumn<QJsonObject>("map");
        QTest::newRow("flag as text") << QJsonObject{{"isLogin", "true"}};
        QTest::newRow("id as text") << QJsonObject{{"Id", "12"}};
        QTest::newRow("text as number") << QJsonObject{{"Staff_Name", 5}};
        QTest::newRow("text as object") << QJsonObject{{"Email_Id", QJsonObject{}}};
    }
    void wrongJsonKindsFail()
    {
        QFETCH(QJsonObject, map);
        QString error;
        // Failure is both an empty optional and a non-empty message in the out parameter.
        QVERIFY(!UserModel::fromMap(map, &error));
        QVERIFY(!error.isEmpty());
    }

    void storedValueIsTheRecordTextEncodedAsJsonString()
    {
        auto notifier = m_container->notifier(userProvider);
        QVERIFY(notifier->saveUser(sampleUser()));
        const QString stored = *m_box->get(QStringLiteral("userBox"));
        // The entry is the record text encoded as a JSON string literal, so it starts and ends
        // with a double quote.
        QVERIFY(stored.startsWith(u'"') && stored.endsWith(u'"'));
        // QJsonDocument only parses an object or array at top level, so the literal is wrapped in
        // brackets and read back as the array's only element.
        const auto decoded = QJsonDocument::fromJson("[" + stored.toUtf8() + "]").array().at(0).toString();
        QCOMPARE(decoded.toUtf8(), sampleUser().toJson());

        // A new process reads the same user, quote in the name included.
        m_container.reset();
        openContainer();
        const auto user = m_container->read(userProvider);
        QVERIFY(user);
        QCOMPARE(user->staffName, QStringLiteral("Anita \"Annie\" Rao"));
    }

    void absentOrEmptyEntryMeansNoUser()
    {
        QVERIFY(!m_container->read(userProvider));
        // An empty string stored under the key must read the same as no entry.
        QVERIFY(m_box->put(QStringLiteral("userBox"), QString()));
        QVERIFY(!m_container->read(userProvider));
    }

    void clearUserRemovesTheEntryAndWatchersSeeIt()
    {
        auto notifier = m_container->notifier(userProvider);
        notifier->saveUser(sampleUser());
        int changes = 0;
        // The callback counts change notifications; it is held in watch for the rest of the test.
        auto watch = m_container->listen(userProvider, [&] { ++changes; });
        QVERIFY(m_container->read(userProvider));
        QVERIFY(m_container->notifier(userProvider)->clearUser());
        // Clearing must notify listeners exactly once.
        QCOMPARE(changes, 1);
        QVERIFY(!m_container->read(userProvider));
        // The entry itself is gone from the box, not just blanked.
        QVERIFY(!m_box->get(QStringLiteral("userBox")));
    }

    void unreadableBoxIsMovedAsideAndMeansNoUser()
    {
        const QString dir = m_dir.path() + QStringLiteral("/store");
        // Writes a truncated JSON object straight into the box's file, then reopens the store from
        // it.
        QFile file(dir + QStringLiteral("/userBox.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An escaped literal: moc's scanner reads an unbalanced quote in a raw string as an open string.
        file.write("{\"userBox\": \"trunc"); // NOLINT(modernize-raw-string-literal)
        file.close();
        // The container is dropped first; openContainer then opens the damaged file.
        m_container.reset();
        // The warning is raised while the store opens, so the expectation has to be set before
        // openContainer.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable box moved to"));
        openContainer();
        QVERIFY(!m_container->read(userProvider));
        // The damaged file is renamed to a userBox.corrupt- name with a suffix; exactly one such
        // file must exist.
        const QStringList aside = QDir(dir).entryList({QStringLiteral("userBox.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The set-aside copy keeps the damaged bytes unchanged.
        QCOMPARE(kept.readAll(), QByteArray("{\"userBox\": \"trunc"));
    }

    // The service's session token is the record's last key, kept with it and never in its text.
    void sessionTokenIsKeptButNeverShown()
    {
        // Opaque token text; only its presence and placement are checked.
        const QString token = QStringLiteral("dG9rZW4tb2YtYW5pdGEtb24tdGhpcy1kZXZpY2UtMTIzNDU2Nzg5MA");
        auto user = UserModel::fromMap(QJsonObject{{"Staff_Code", "S1"}, {"Access_Token", token}});
        QVERIFY(user);
        QCOMPARE(user->accessToken, token);
        // The token is written as the record's final key, after all 23 ordinary keys.
        QVERIFY(user->toJson().endsWith(",\"Access_Token\":\"" + token.toUtf8() + "\"}"));
        // The debug string must never carry the token.
        QVERIFY(!user->toString().contains(token));
        QVERIFY(*user != user->copyWith({.accessToken = QStringLiteral("another")}));
        // Without one, the record reads and writes as it always has.
        QVERIFY(!sampleUser().toJson().contains("Access_Token"));
        // A token of the wrong JSON kind fails the whole record, like any other field.
        QVERIFY(!UserModel::fromMap(QJsonObject{{"Access_Token", 5}}));

        QVERIFY(m_container->notifier(userProvider)->saveUser(*user));
        m_container.reset();
        openContainer();
        // The token survives saving, closing and reopening the store.
        QCOMPARE(m_container->read(userProvider)->accessToken, token);
    }

    // One write holds the record and its sign-in way, and one removes both: neither outlives the
    // other (the kill test in tests/store shows it under kill -9).
    void recordAndSignInWayGoTogether()
    {
        // A code sign-in whose identifier is the sample's mobile number.
        const SignInWay way{SignInWay::Kind::Code, QStringLiteral("9800000001")};
        auto users = m_container->notifier(userProvider);
        QVERIFY(users->saveUser(sampleUser(), way));
        QCOMPARE(users->signInWay(), std::optional(way));
        // Saving the record alone (a new session on the lock) keeps the way.
        QVERIFY(users->saveUser(sampleUser().copyWith({.accessToken = QStringLiteral("fresh")})));
        m_container.reset();
        openContainer();
        users = m_container->notifier(userProvider);
        QCOMPARE(users->signInWay(), std::optional(way));
        QCOMPARE(users->getUser()->accessToken, QStringLiteral("fresh"));

        // One clear removes both keys; the record and the way are checked separately in the box.
        QVERIFY(users->clearUser());
        QVERIFY(!m_box->get(QStringLiteral("userBox")));
        QVERIFY(!m_box->get(QStringLiteral("signInWay")));
    }

    // A box written before both went in one write: the same two entries, read as they were.
    void aBoxFromBeforeStillReads()
    {
        const QString dir = m_dir.path() + QStringLiteral("/store");
        m_container.reset();
        QFile file(dir + QStringLiteral("/userBox.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each entry a JSON text inside the file's object, the record's encoded once more.
        const QByteArray record = R"({"isLogin":true,"userType":"T","Staff_Code":"S1"})";
        const QByteArray way = R"({"Kind":"Password","Id":"anita"})";
        // The record is encoded by wrapping it in a one-element array and stripping the brackets
        // with mid(1).chopped(1). For example, the compact array text ["{\"isLogin\":true,...}"]
        // becomes "{\"isLogin\":true,...}", which is a JSON string literal.
        const QJsonObject entries{{"signInWay", QString::fromUtf8(way)},
                                  {"userBox",
                                   QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromUtf8(record)})
                                                         .toJson(QJsonDocument::Compact)
                                                         .mid(1)
                                                         .chopped(1))}};
        file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
        file.close();
        openContainer();
        const auto user = m_container->read(userProvider);
        QVERIFY(user && user->isLogin);
        QCOMPARE(user->staffCode, QStringLiteral("S1"));
        // Old records have no token, so it reads as an empty string.
        QCOMPARE(user->accessToken, QString());
        QCOMPARE(m_container->notifier(userProvider)->signInWay(),
                 std::optional(SignInWay{SignInWay::Kind::Password, QStringLiteral("anita")}));
    }

    // A write that fails changes nothing and says why in the file system's words.
    void aFailedWriteKeepsTheUserAndSaysWhy()
    {
        auto users = m_container->notifier(userProvider);
        QVERIFY(users->saveUser(sampleUser(), SignInWay{SignInWay::Kind::Password, QStringLiteral("anita")}));
        const QString dir = m_dir.path() + QStringLiteral("/store");
        // Moving the store folder aside and putting a plain file at its path makes the next write
        // fail. On POSIX systems, that failure is reported as "Not a directory".
        QVERIFY(QDir().rename(dir, dir + QStringLiteral(".aside")));
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write box"));
        // The failing clear returns false and leaves the stored user and way in place.
        QVERIFY(!users->clearUser());
        QCOMPARE(users->storeError(), QStringLiteral("Not a directory"));
        // After the failure, the container still reports the user, and the notifier still reports
        // the sign-in way.
        QVERIFY(m_container->read(userProvider));
        QVERIFY(users->signInWay());

        QVERIFY(QFile::remove(dir));
        // With the folder restored, the same clear succeeds, and storeError returns to an empty
        // string.
        QVERIFY(QDir().rename(dir + QStringLiteral(".aside"), dir));
        QVERIFY(users->clearUser());
        QCOMPARE(users->storeError(), QString());
    }

    void storedEntryThatDoesNotDecodeMeansNoUser()
    {
        // Raw text that is not a JSON string literal, put straight into the box.
        QVERIFY(m_box->put(QStringLiteral("userBox"), QStringLiteral("{not json")));
        // Reading logs a warning about the bad entry and yields no user rather than failing
        // harder.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a JSON string"));
        QVERIFY(!m_container->read(userProvider));
    }

    void boxFileAndFolderAreOwnerOnly()
    {
        m_container->notifier(userProvider)->saveUser(sampleUser());
        const QString dir = m_dir.path() + QStringLiteral("/store");
        // The store folder must have no read or search bits for group or others.
        const auto dirPermissions = QFile::permissions(dir);
        QCOMPARE(dirPermissions & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        const auto filePermissions = QFile::permissions(dir + QStringLiteral("/userBox.json"));
        // The box file must be readable and writable by its owner and by no one else.
        QCOMPARE(filePermissions & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(filePermissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    void boxProviderWithoutOverrideFails()
    {
        // A container without the userBoxProvider override: reading the user logs the critical
        // message spelled exactly as given and yields no user.
        state::ProviderContainer bare(m_time.get());
        QTest::ignoreMessage(QtCriticalMsg, "appBoxProvider is not overriden");
        QVERIFY(!bare.read(userProvider));
    }
};

SOLVANTA_GUILESS_TEST(TstUserStore)
#include "tst_user_store.moc"
