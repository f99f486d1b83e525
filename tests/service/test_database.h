#pragma once

#include "reference_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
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

// postgresql://solvanta@127.0.0.1:PORT/t_<pid>, made (afresh) on first use.
inline QString postgresUrl()
{
    static const QString url = [] {
        const QUrl cluster(QString::fromUtf8(clusterFile("url")));
        const QString name = QStringLiteral("t_%1").arg(QCoreApplication::applicationPid());
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-admin"));
            admin.setHostName(cluster.host());
            admin.setPort(cluster.port());
            admin.setUserName(cluster.userName());
            admin.setDatabaseName(cluster.path().mid(1));
            admin.setPassword(password());
            if (!admin.open())
                qFatal("cannot reach the test cluster: %s", qPrintable(admin.lastError().text()));
            QSqlQuery query(admin);
            query.exec(QStringLiteral("SET client_min_messages TO warning"));
            // The name is made of digits here, not taken from outside.
            query.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            if (!query.exec(QStringLiteral("CREATE DATABASE ") + name))
                qFatal("cannot make the test database: %s", qPrintable(query.lastError().text()));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-admin"));
        QUrl own = cluster;
        own.setPath(u'/' + name);
        return own.toString();
    }();
    return url;
}

// Runs one statement on this process's database, from a connection of its own.
inline bool execute(const QString &sql)
{
    const QUrl url(postgresUrl());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-statement"));
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        db.setPassword(password());
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-statement"));
    return ok;
}

// Points the options at the test database, reset to a fresh demo.
inline void use(solvanta::service::ServiceOptions &options, const QString &sqlite = QStringLiteral(":memory:"))
{
    options.database = onPostgres() ? postgresUrl() : sqlite;
    options.databasePassword = password();
    options.reset = true;
}

} // namespace test_database
