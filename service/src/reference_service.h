#pragma once

#include "endpoints.h"
#include "http_front.h"
#include "password_hasher.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace solvanta::service {

class DemoData;
class OtpRegistry;
class PasswordChecker;
class ServiceStore;

struct ServiceOptions {
    // A SQLite file (empty or ":memory:" keeps everything in memory) or
    // postgresql://user@host:port/dbname.
    QString database;
    // PostgreSQL's password; empty lets libpq look in ~/.pgpass.
    QString databasePassword;
    // Start from a fresh demo database.
    bool reset = false;
    // 0: the demo centre; N: a centre of N therapists with 12 sessions each.
    int centreSize = 0;
    // The service's clock; tests pass a fixed or manually advanced one.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Tests may lower this to keep seeding fast; stored digests record their own count.
    int passwordIterations = password_hasher::kDefaultIterations;
    // Threads that derive passwords off the event thread (below 1: one less than
    // the cores, at least one), and how many checks may wait for them before
    // further sign-ins are answered 429.
    int passwordThreads = 0;
    int maxQueuedPasswordChecks = 6;
    // A session ends this many hours after its sign-in.
    int sessionHours = 12;
    // Also serve clients that send no token, the protocol as first specified (each request's
    // actor taken from the staff code it names). Loopback only; a presented token is still checked.
    bool openProtocol = false;
    SignInLimits signIn;
    FrontLimits front;
};

// The bundled implementation of the remote service, over SQLite or PostgreSQL with
// demo data. Everything that must hold across instances lives in the database, so
// several instances may serve one PostgreSQL database side by side.
class ReferenceService : public QObject
{
    Q_OBJECT

public:
    explicit ReferenceService(ServiceOptions options, QObject *parent = nullptr);
    ~ReferenceService() override;

    // False when the database could not be opened; errorString() says why.
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] QString errorString() const { return m_error; }

    // Port 0 picks a free port; port() then tells which.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    [[nodiscard]] quint16 port() const;

    // Where the data is, for the banner: a file's path or the server's URL, never a password.
    [[nodiscard]] QString databaseDescription() const;

    // The last one-time code issued for a mobile number, for tests.
    [[nodiscard]] QString lastIssuedOtp(const QString &mobile) const;
    // Password derivations made so far, the start-up dummy's included.
    [[nodiscard]] qint64 passwordDerivations() const;
    [[nodiscard]] int openConnections() const;
    // Bytes the open connections hold: requests not parsed yet and answers not sent yet.
    [[nodiscard]] qint64 bufferedBytes() const;
    // Closes connections whose request deadline has passed on the service's
    // clock; runs every second by itself, tests call it after moving the clock.
    void checkConnectionDeadlines();

Q_SIGNALS:
    void otpIssued(const QString &mobile, const QString &code);

private:
    ServiceOptions m_options;
    std::unique_ptr<ServiceStore> m_store;
    std::unique_ptr<DemoData> m_demo;
    std::unique_ptr<OtpRegistry> m_otps;
    std::unique_ptr<PasswordChecker> m_passwords;
    std::unique_ptr<Endpoints> m_endpoints;
    HttpFront *m_front = nullptr;
    bool m_ready = false;
    QString m_error;
};

} // namespace solvanta::service
