#pragma once

#include "http_request_parser.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace solvanta::service {

class TcpStream;

struct HttpAnswer {
    int status = 200;
    QByteArray body;              // JSON text
    bool bearerChallenge = false; // adds "WWW-Authenticate: Bearer"
};

struct ConnectionLimits {
    // From the first byte of a request: the head must be complete within
    // headSeconds and the whole request within requestSeconds. Neither
    // restarts when more bytes arrive, so a client trickling a line now and
    // then is cut off all the same.
    qint64 headSeconds = 10;
    qint64 requestSeconds = 30;
    // A connection that makes no progress for this long is closed: no request
    // under way, no answer sent, nothing of its output taken by the client.
    int idleMs = 30 * 1000;
};

// One client connection: reads requests strictly in order, hands each to the
// handler and writes its answer before reading the next (answers may come
// later, from the password pool). A request that cannot be framed is answered
// with its error and the connection is closed. It takes its turn with the
// others: a few requests per event-loop turn, and nothing read while the
// client leaves too much of its answers unread. A client that closes its
// sending side still gets the answers to what it sent.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Calls `answer` exactly once, now or later. `client` is the peer, or the
    // client that a trusted proxy names.
    using Handler = std::function<void(const HttpRequest &, const QHostAddress &client,
                                       std::function<void(const HttpAnswer &)> answer)>;
    // Asked once, when a trusted proxy names the connection's client; false refuses the connection.
    using ClientCheck = std::function<bool(const QHostAddress &client)>;

    static constexpr int kRequestsPerTurn = 4;
    // Reading stops while more than this waits to be sent, and resumes once half of it has gone.
    static constexpr qint64 kMaxUnsentBytes = qint64(64) * 1024;

    // Takes the stream over.
    HttpConnection(TcpStream *stream, Handler handler, ConnectionLimits limits, std::function<QDateTime()> now,
                   QObject *parent = nullptr);
    ~HttpConnection() override;

    [[nodiscard]] QHostAddress peer() const;
    // For a trusted proxy's connection: the client is the one its PROXY header names,
    // else the last X-Forwarded-For entry of each request.
    void trustProxy(ClientCheck check);
    // Closes the connection when a request deadline or the idle limit has passed on the service's clock.
    void checkDeadlines();
    // What the connection holds for its client: unparsed input and unsent output.
    [[nodiscard]] qint64 bufferedBytes() const;
    // Answers with this refusal and closes.
    void refuse(int status, const QString &message);

    // Writes a complete answer (with "Connection: close" when closing).
    static QByteArray render(const HttpAnswer &answer, bool close, bool withBody = true);

Q_SIGNALS:
    void finished();

private:
    void serve();
    void queueTurn();
    void take(const QByteArray &bytes);
    bool takeProxyHeader();
    bool handle(const HttpRequest &request);
    std::optional<QHostAddress> clientOf(const HttpRequest &request);
    void answer(const HttpAnswer &answer, quint64 serial);
    void onBytesWritten();
    void linger();
    void drain();
    void endWhenDone();
    void end();

    TcpStream *m_stream;
    Handler m_handler;
    ConnectionLimits m_limits;
    std::function<QDateTime()> m_now;
    HttpRequestParser m_parser;
    QTimer m_lingerTimer;
    QDateTime m_requestStartedAt; // invalid while no request is partly read
    QDateTime m_lastProgressAt;
    quint64 m_serial = 0;
    // A trusted proxy's connection: its client, once named, and the check that admits it.
    ClientCheck m_clientCheck;
    std::optional<QHostAddress> m_client;
    QByteArray m_proxyBytes;
    bool m_proxyPending = false;
    bool m_clientCounted = false;
    bool m_turnQueued = false;
    bool m_busy = false;
    bool m_inHandler = false;
    bool m_paused = false;   // too much output unread by the client
    bool m_peerDone = false; // the client has closed its side: answer, then close
    bool m_closing = false;  // refused or closing after an answer: lingering
    bool m_ended = false;
    bool m_headRequest = false;
    bool m_closeAfterAnswer = false;
    qint64 m_drained = 0;
};

} // namespace solvanta::service
