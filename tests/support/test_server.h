#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

namespace solvanta::test {

// A certificate (chain, leaf first) and its private key, PEM.
struct TlsIdentity {
    QByteArray certificatePem;
    QByteArray keyPem;
};

// Test-only identities (tls_identities.cpp, made by make_tls_identities.sh).
namespace identity {
TlsIdentity valid();     // 127.0.0.1 and localhost, signed by the test CA
TlsIdentity wrongHost(); // signed by the test CA for wrong-host.test and 127.0.0.2
TlsIdentity expired();   // 127.0.0.1, signed by the test CA, expired in 2020
TlsIdentity foreignCa(); // 127.0.0.1, signed by a CA nobody trusts
TlsIdentity selfSigned();
} // namespace identity

// The test CA. Trust it only in the configuration of the client under test (testCaConfiguration).
QByteArray testCaCertificatePem();

// A scriptable HTTP/1.1 server on loopback for tests and benchmarks. It only ever listens on
// loopback. Usage:
//
//   TestServer server;                          // or TestServer(identity::valid()) for TLS
//   QVERIFY(server.listen());                   // 127.0.0.1; listen(QHostAddress("127.0.0.2")) too
//   server.enqueue(Answer::json(404, "{}"));    // answers are used in order ...
//   server.setFallback(Answer::json(200, "{}")); // ... then the fallback (default: 200 "{}")
//   HttpClient client(server.baseUrl(), time, toaster);
//   ...
//   QTRY_COMPARE(server.requests().size(), 1);
//   QCOMPARE(server.requests()[0].target, "/Api/MApp_ServicesApi/ValidateUser");
//   server.stop();                              // connects are refused from now on
//
// Every request is recorded exactly as it arrived (method, target with query, headers, body).
// A request whose path is roundTripPath is always answered 200 "{}" at once: a test sends one
// through the client under test to know that whatever the client sent before has arrived.

struct RecordedRequest {
    QByteArray method;
    // The request target as sent: path plus query, still percent-encoded.
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] bool hasHeader(const QByteArray &name) const;
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
};

// What the server does with one request.
struct Answer {
    enum class Mode {
        Respond,            // status line, headers and body
        NeverAnswer,        // reads the request and stays silent
        CloseBeforeHeaders, // closes the connection without a byte of answer
        ResetMidBody,       // sends the headers and part of the body, then resets the connection
        Drip,               // sends the answer one byte per `dripIntervalMs`
        Stream,             // chunked headers, then filler chunks without end (bounded at 64 MiB)
        Held,               // reads the request and answers as given once the test calls releaseHeld()
    };

    Mode mode = Mode::Respond;
    int status = 200;
    QByteArray reason; // empty: the usual phrase of the status
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;            // real time before the answer starts
    int dripIntervalMs = 0;     // for Drip
    qsizetype cutAt = 0;        // for ResetMidBody: body bytes sent before the reset
    qint64 declaredLength = -1; // Content-Length to announce; -1: the body's own size

    static Answer json(int status, QByteArray body, QByteArray reason = {});
    static Answer text(int status, QByteArray body, QByteArray reason = {});
    static Answer neverAnswer();
    static Answer closeBeforeHeaders();
    static Answer resetMidBody(QByteArray body, qsizetype cutAt);
    static Answer drip(QByteArray body, int intervalMs);
    static Answer redirect(QByteArray location);
    static Answer stream();
    // `answer`, sent only once the test releases it.
    static Answer held(Answer answer);
};

// The path (after the service path) that every scripted server answers 200 "{}" at once.
inline const QByteArray roundTripPath = "/RoundTrip";

class TestServer : public QObject
{
    Q_OBJECT
public:
    enum class Transport { Plain, SelfSignedTls };

    explicit TestServer(Transport transport = Transport::Plain, QObject *parent = nullptr);
    // TLS with this identity.
    explicit TestServer(TlsIdentity identity, QObject *parent = nullptr);
    ~TestServer() override;

    // Listens on a loopback address (anything else is refused); after stop() it tries to take the
    // same port again.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    // Stops listening and drops every connection; connects to port() are refused from now on
    // (the port stays bound until listen(), so no other test can take it meanwhile).
    void stop();
    [[nodiscard]] bool isListening() const;

    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" (https for TLS; the address listened on).
    [[nodiscard]] QString origin() const;
    // The origin followed by the service's path "/Api/MApp_ServicesApi".
    [[nodiscard]] QString baseUrl() const;
    static inline const QString servicePath = QStringLiteral("/Api/MApp_ServicesApi");

    void enqueue(Answer answer) { m_queue.push_back(std::move(answer)); }
    void setFallback(Answer answer) { m_fallback = std::move(answer); }
    // Decides every answer itself (the queue and the fallback are then unused).
    void setHandler(std::function<Answer(const RecordedRequest &)> handler) { m_handler = std::move(handler); }

    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // TCP connections accepted so far (a TLS connection counts even if its handshake fails).
    [[nodiscard]] int connectionCount() const { return m_connections; }

    // Answers the held requests, in the order they arrived; how many there were.
    int releaseHeld();
    [[nodiscard]] int heldCount() const { return int(m_held.size()); }

Q_SIGNALS:
    void requestReceived(const solvanta::test::RecordedRequest &request);

private:
    struct Connection;
    void accept(QTcpSocket *socket);
    void readFrom(const std::shared_ptr<Connection> &connection);
    void answer(const std::shared_ptr<Connection> &connection, const Answer &reply);
    Answer nextAnswer(const RecordedRequest &request);

    void stream(QTcpSocket *socket);

    std::optional<TlsIdentity> m_tls;
    QHostAddress m_address{QHostAddress::LocalHost};
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    std::deque<Answer> m_queue;
    Answer m_fallback = Answer::json(200, "{}");
    std::function<Answer(const RecordedRequest &)> m_handler;
    QList<RecordedRequest> m_requests;
    QList<QPointer<QTcpSocket>> m_sockets;
    std::vector<std::pair<std::shared_ptr<Connection>, Answer>> m_held;
    int m_connections = 0;
    int m_portHolder = -1; // keeps a stopped server's port bound
};

// A loopback port that refuses connections while this lives: a socket keeps it bound without
// listening, so a test running beside this one cannot take it. Linux and other Unix systems
// (isValid() is false elsewhere).
class RefusedPort
{
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;

    [[nodiscard]] bool isValid() const { return m_port != 0; }
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the service's path.
    [[nodiscard]] QString baseUrl() const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// A loopback port where TCP connects stall: the listener's accept queue is full, so the kernel
// drops further SYNs. Linux only (isValid() is false elsewhere).
class StalledListener
{
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    [[nodiscard]] bool isValid() const { return m_port != 0; }
    [[nodiscard]] quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

// A TLS configuration whose only trusted root is the test CA, for the client under test.
QSslConfiguration testCaConfiguration();

// A SOCKS5 proxy on 127.0.0.1 that never connects anywhere: it records each destination asked
// for and answers every CONNECT with `reply` (default 4, "host unreachable", which Qt reports as
// host not found). Made the application proxy, it keeps any name lookup and connection off the
// machine: names go to it unresolved.
class Socks5Trap : public QObject
{
    Q_OBJECT
public:
    explicit Socks5Trap(quint8 reply = 4, QObject *parent = nullptr);
    ~Socks5Trap() override;

    bool listen();
    [[nodiscard]] QNetworkProxy proxy() const;
    // "host:port" of each CONNECT, in order.
    [[nodiscard]] const QStringList &destinations() const { return m_destinations; }
    [[nodiscard]] int connectionCount() const { return m_connections; }

private:
    QTcpServer *m_server;
    quint8 m_reply;
    QStringList m_destinations;
    int m_connections = 0;
};

// Makes `proxy` the application proxy while it lives, then none again.
class ApplicationProxy
{
public:
    explicit ApplicationProxy(const QNetworkProxy &proxy);
    ~ApplicationProxy();
    ApplicationProxy(const ApplicationProxy &) = delete;
    ApplicationProxy &operator=(const ApplicationProxy &) = delete;
};

} // namespace solvanta::test
