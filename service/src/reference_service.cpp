/*
 * Builds the service's parts, opens the database, prepares the demo data and starts the HTTP
 * front. The store, OTP registry, demo data, password checker and endpoints are created before the
 * database is opened. If parsing, opening or seeding fails, the constructor records the error and
 * returns with no front, and listen and the accessors check for that.
 */
#include "reference_service.h"

#include "demo_data.h"
#include "endpoints.h"
#include "http_front.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "service_store.h"

#include <QThread>

#include <exception>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

int passwordThreadsFor(int asked)
{
    if (asked >= 1)
        return asked;
    // Leave a core to the event thread, which serves everything else.
    return std::max(1, QThread::idealThreadCount() - 1);
}

} // namespace

ReferenceService::ReferenceService(ServiceOptions options, QObject *parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_store(std::make_unique<ServiceStore>()),
      m_otps(std::make_unique<OtpRegistry>(m_store->connection()))
{
    // An empty clock passed in the options is replaced, so later calls to now always have a
    // function to call.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTime(); };
    m_demo = std::make_unique<DemoData>(*m_store, m_options.passwordIterations, m_options.centreSize);
    m_passwords = std::make_unique<PasswordChecker>(
        m_options.passwordIterations, passwordThreadsFor(m_options.passwordThreads), m_options.maxQueuedPasswordChecks);
    // Each code the endpoints issue is passed on through the otpIssued signal.
    m_endpoints = std::make_unique<Endpoints>(
        *m_store, *m_demo, *m_otps, *m_passwords, m_options.signIn,
        SessionSettings{m_options.sessionHours, m_options.openProtocol}, m_options.now,
        [this](const QString &mobile, const QString &code) { Q_EMIT otpIssued(mobile, code); });

    QString targetError;
    // A malformed database string stops here with m_ready false, before anything is opened.
    const std::optional<DatabaseTarget> target = DatabaseTarget::parse(m_options.database, &targetError);
    if (!target) {
        m_error = targetError;
        return;
    }
    if (!m_store->open(*target, m_options.databasePassword, m_options.reset)) {
        m_error = m_store->lastError();
        return;
    }
    try {
        // Two instances starting together must not both seed.
        const SetupLock lock(m_store->connection());
        // The lock is held until the end of the try block, covering both seeding and preparing
        // today's data.
        const QDateTime now = m_options.now();
        m_demo->seedIfEmpty(now);
        m_demo->prepareToday(now);
    } catch (const std::exception &error) {
        m_error = u"cannot prepare the demo data: %1"_s.arg(QString::fromUtf8(error.what()));
        return;
    }
    // Created only once the data is ready; a null m_front is what port, openConnections and the
    // other accessors test for.
    m_front = new HttpFront(
        [this](const ApiRequest &request, std::function<void(const ApiReply &)> done) {
            m_endpoints->handle(request, std::move(done));
        },
        m_options.front, m_options.now, this);
    m_ready = true;
}

ReferenceService::~ReferenceService()
{
    // The HTTP side goes first: it calls into the endpoints. Then the password
    // pool, whose answers call into them too.
    delete m_front;
    m_front = nullptr;
    // Without this reset, members are destroyed in reverse order of declaration, which would
    // remove the endpoints before the password checker.
    m_passwords.reset();
}

bool ReferenceService::listen(const QHostAddress &address, quint16 port)
{
    if (!m_ready)
        return false;
    // On failure the service stays ready, so listen may be tried again with another address or
    // port.
    if (!m_front->listenOn(address, port)) {
        m_error = u"cannot listen on %1:%2"_s.arg(address.toString()).arg(port);
        return false;
    }
    return true;
}

quint16 ReferenceService::port() const
{
    // 0 when construction failed and there is no front.
    return m_front ? m_front->port() : 0;
}

QString ReferenceService::databaseDescription() const
{
    return m_store->connection().target().describe();
}

QString ReferenceService::lastIssuedOtp(const QString &mobile) const
{
    return m_otps->lastIssued(mobile);
}

qint64 ReferenceService::passwordDerivations() const
{
    return m_passwords ? m_passwords->derivations() : 0;
}

int ReferenceService::openConnections() const
{
    return m_front ? m_front->connectionCount() : 0;
}

qint64 ReferenceService::bufferedBytes() const
{
    return m_front ? m_front->bufferedBytes() : 0;
}

void ReferenceService::checkConnectionDeadlines()
{
    if (m_front)
        m_front->checkDeadlines();
}

} // namespace solvanta::service
