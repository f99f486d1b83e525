#pragma once

#include "reference_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// The database the service tests run on. By default SQLite (in memory, or the file a
// test names); when SOLVANTA_TEST_POSTGRESQL names a throwaway cluster's folder (its
// `url` and `password` files), a PostgreSQL database of this test process's own, so
// tests running side by side never meet.
namespace test_database {

inline QString clusterFolder()
{
    return qEnvironmentVariable("SOLVANTA_TEST_POSTGRESQL");
}

inline bool onPostgres()
{
    return !clusterFolder().isEmpty();
}

inline QByteArray clusterFile(const char *name)
{
    QFile file(clusterFolder() + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s of the test cluster", name);
    return file.readLine().trimmed();
}

inline QString password()
{
    return onPostgres() ? QString::fromUtf8(clusterFile("password")) : QString();
}

// Runs statements on the database `url` names, over a connection of its own; false
// when one fails.
inline bool execute(const QUrl &url, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-statements"));
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        db.setPassword(password());
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-statements"));
    return ok;
}

// postgresql://solvanta@127.0.0.1:PORT/t_<pid>, made (afresh) on first use.
inline QString postgresUrl()
{
    static const QString url = [] {
        const QUrl cluster(QString::fromUtf8(clusterFile("url")));
        // The name is made of digits here, not taken from outside.
        const QString name = QStringLiteral("t_%1").arg(QCoreApplication::applicationPid());
        if (!execute(cluster,
                     {QStringLiteral("SET client_min_messages TO warning"),
                      QStringLiteral("DROP DATABASE IF EXISTS ") + name, QStringLiteral("CREATE DATABASE ") + name}))
            qFatal("cannot make the test database %s on the test cluster", qPrintable(name));
        QUrl own = cluster;
        own.setPath(u'/' + name);
        return own.toString();
    }();
    return url;
}

// Runs one statement on this process's database.
inline bool execute(const QString &sql)
{
    return execute(QUrl(postgresUrl()), {sql});
}

// Points the options at the test database, reset to a fresh demo.
inline void use(solvanta::service::ServiceOptions &options, const QString &sqlite = QStringLiteral(":memory:"))
{
    options.database = onPostgres() ? postgresUrl() : sqlite;
    options.databasePassword = password();
    options.reset = true;
}

} // namespace test_database
