// Where the service keeps its data: the --db value, the schema's numbered steps and
// moving a SQLite centre into PostgreSQL.
#include "database_target.h"
#include "reference_service.h"
#include "schema_migrations.h"
#include "service_client.h"
#include "service_store.h"
#include "test_database.h"
#include "test_main.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using solvanta::service::DatabaseTarget;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;
using solvanta::service::ServiceStore;

class TestServiceDatabase : public QObject
{
    Q_OBJECT

private:
    static QStringList column(ServiceStore &store, const QString &sql)
    {
        QStringList values;
        QSqlQuery query = store.connection().run(sql);
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }

private Q_SLOTS:
    void target_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("described");
        QTest::newRow("file") << u"/var/lib/solvanta/centre.sqlite"_s << true << u"/var/lib/solvanta/centre.sqlite"_s;
        QTest::newRow("memory") << u":memory:"_s << true << u":memory:"_s;
        QTest::newRow("server") << u"postgresql://solvanta@127.0.0.1:5433/centre"_s << true
                                << u"postgresql://solvanta@127.0.0.1:5433/centre"_s;
        QTest::newRow("short scheme, default port")
            << u"postgres://staff@db.local/centre"_s << true << u"postgresql://staff@db.local:5432/centre"_s;
        QTest::newRow("password in the URL") << u"postgresql://solvanta:secret@127.0.0.1/centre"_s << false << u""_s;
        QTest::newRow("no user") << u"postgresql://127.0.0.1:5433/centre"_s << false << u""_s;
        QTest::newRow("no database") << u"postgresql://solvanta@127.0.0.1:5433/"_s << false << u""_s;
        QTest::newRow("options") << u"postgresql://solvanta@127.0.0.1/centre?sslmode=disable"_s << false << u""_s;
    }

    void target()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, described);
        QString error;
        const std::optional<DatabaseTarget> target = DatabaseTarget::parse(text, &error);
        QCOMPARE(target.has_value(), accepted);
        if (accepted)
            QCOMPARE(target->describe(), described);
        else
            QVERIFY(!error.isEmpty() && !error.contains(u"secret"_s));
    }

    void oldFileIsBroughtForward()
    {
        // A file from before the steps were recorded: the first step's tables, user_version 1.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"old.sqlite"_s);
        {
            ServiceStore store;
            QVERIFY(store.open(*DatabaseTarget::parse(path), {}, true));
            store.connection().run(u"INSERT INTO patients (code, name) VALUES ('P1', 'Kept Patient')"_s);
            for (const QString &table : {u"schema_migrations"_s, u"audit_events"_s, u"sessions"_s, u"otp_codes"_s,
                                         u"budget_events"_s, u"failure_backoff"_s})
                store.connection().run(u"DROP TABLE "_s + table);
            store.connection().run(u"PRAGMA user_version = 1"_s);
        }
        ServiceStore store;
        QVERIFY2(store.open(*DatabaseTarget::parse(path), {}, false), qPrintable(store.lastError()));
        QCOMPARE(column(store, u"SELECT version FROM schema_migrations ORDER BY version"_s),
                 QStringList({u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(column(store, u"SELECT name FROM patients"_s), QStringList{u"Kept Patient"_s});
        QCOMPARE(column(store, u"SELECT COUNT(*) FROM otp_codes"_s), QStringList{u"0"_s});
    }

    void newerSchemaIsRefused()
    {
        QTemporaryDir dir;
        ServiceOptions options;
        test_database::use(options, dir.filePath(u"centre.sqlite"_s));
        options.passwordIterations = 1000;
        {
            ReferenceService service(options);
            QVERIFY(service.isReady());
        }
        ServiceStore store;
        QVERIFY(store.open(*DatabaseTarget::parse(options.database), options.databasePassword, false));
        store.connection().run(u"INSERT INTO schema_migrations (version, applied_at) VALUES (99, 'later')"_s);
        options.reset = false;
        ReferenceService service(options);
        QVERIFY(!service.isReady());
        QVERIFY2(service.errorString().contains(u"schema version 99, newer than this service (%1)"_s.arg(
                     solvanta::service::schema::latestVersion())),
                 qPrintable(service.errorString()));
    }

    void sqliteCentreCopiedIntoPostgres()
    {
        if (!test_database::onPostgres())
            QSKIP("needs a server database to copy into");
        // A demo centre on SQLite with a change of its own.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"demo.sqlite"_s);
        const QDateTime now(QDate(2025, 1, 5), QTime(10, 0));
        ServiceOptions options;
        options.database = file;
        options.reset = true;
        options.now = [now] { return now; };
        options.passwordIterations = 1000;
        const QString board = u"/Api/MApp_ServicesApi/GetNextDayAllotedSlots/?Session_Date=01/05/2025"_s;
        QByteArray before;
        qint64 cancelledId = 0;
        {
            ReferenceService sqlite(options);
            QVERIFY(sqlite.listen());
            ServiceClient client(sqlite.port());
            client.as(u"meera"_s);
            const QJsonArray rows = client.get(board).json()[u"AllotSlots"_s].toArray();
            const qint64 id = cancelledId = rows.at(rows.size() - 1)[u"RS_Slot_Id"_s].toInteger();
            QCOMPARE(client
                         .apiPost(u"/SessionCancelled"_s,
                                  R"({"User_Type":"E","User_Id":"S7","Slot_Id":)" + QByteArray::number(id) +
                                      R"(,"Is_Adjustable":"No","Reason_Id":"R1"})")
                         .status,
                     200);
            before = client.get(board).body;
        }
        // An empty server database.
        {
            ServiceStore target;
            QVERIFY(target.open(*DatabaseTarget::parse(test_database::postgresUrl()), test_database::password(), true));
        }
        const QString passwordFile = test_database::clusterFolder() + u"/password"_s;
        const QStringList copy{u"--db"_s,   file, u"--copy-to"_s, test_database::postgresUrl(), u"--db-password-file"_s,
                               passwordFile};
        QProcess process;
        process.start(QStringLiteral(SOLVANTA_SERVICE_BINARY), copy);
        QVERIFY(process.waitForFinished(60000));
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(output.startsWith("copied "), output.constData());
        QVERIFY(!output.contains(test_database::password().toUtf8()));

        // The same centre on PostgreSQL, sign-ins and the audit trail included, and new rows numbered
        // after the copied ones.
        options.database = test_database::postgresUrl();
        options.databasePassword = test_database::password();
        options.reset = false;
        ReferenceService postgres(options);
        QVERIFY2(postgres.isReady(), qPrintable(postgres.errorString()));
        QVERIFY(postgres.listen());
        ServiceClient client(postgres.port());
        QCOMPARE(client.apiPost(u"/ValidateUser"_s, R"({"Type":"T","Uid":"anita","Pwd":"Anita@123"})").status, 200);
        QCOMPARE(client.as(u"meera"_s).get(board).body, before);
        const QJsonArray history =
            client.apiGet(u"/GetSlotHistory/?Slot_Id=%1"_s.arg(cancelledId)).json()[u"SlotHistory"_s].toArray();
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.at(0)[u"Action"_s].toString(), u"Cancelled"_s);
        QCOMPARE(client.as(u"anita"_s)
                     .apiPost(u"/ApplyLeave"_s,
                              R"({"Staff_Code":"S1","No_Of_Days":1.0,"Leave_from":"01/20/2025",)"
                              R"("Leave_To":"01/20/2025","Leave_Type":"Casual Leave","Reason":"x"})")
                     .status,
                 200);

        // Copying again would mix two centres.
        process.start(QStringLiteral(SOLVANTA_SERVICE_BINARY), copy);
        QVERIFY(process.waitForFinished(60000));
        QVERIFY(process.exitCode() != 0);
        QVERIFY(process.readAllStandardError().contains("already holds a centre"));
    }
};

SOLVANTA_GUILESS_TEST(TestServiceDatabase)
#include "tst_service_database.moc"
