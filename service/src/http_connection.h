#pragma once

#include "http_request_parser.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace solvanta::service {

struct HttpAnswer {
    int status = 200;
    QByteArray body; // JSON text
};

struct ConnectionLimits {
    // From the first byte of a request: the head must be complete within
    // headSeconds and the whole request within requestSeconds. Neither
    // restarts when more bytes arrive, so a client trickling a line now and
    // then is cut off all the same.
    qint64 headSeconds = 10;
    qint64 requestSeconds = 30;
    // A keep-alive connection with nothing going on is closed after this.
    int idleMs = 30 * 1000;
};

// One client connection: reads requests strictly in order, hands each to the
// handler and writes its answer before reading the next (answers may come
// later, from the password pool). A request that cannot be framed is answered
// with its error and the connection is closed.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Calls `answer` exactly once, now or later.
    using Handler = std::function<void(const HttpRequest &, const QHostAddress &peer,
                                       std::function<void(const HttpAnswer &)> answer)>;

    HttpConnection(QTcpSocket *socket, Handler handler, ConnectionLimits limits, std::function<QDateTime()> now);

    [[nodiscard]] QHostAddress peer() const { return m_peer; }
    // Closes the connection when a request deadline has passed on the service's clock.
    void checkDeadlines();

    // Writes a complete answer (with "Connection: close" when closing).
    static QByteArray render(const HttpAnswer &answer, bool close, bool withBody = true);

Q_SIGNALS:
    void finished();

private:
    void onReadyRead();
    void process();
    void answer(const HttpAnswer &answer, quint64 serial);
    void refuse(int status, const QString &message);
    void linger();

    QTcpSocket *m_socket;
    Handler m_handler;
    ConnectionLimits m_limits;
    std::function<QDateTime()> m_now;
    QHostAddress m_peer;
    HttpRequestParser m_parser;
    QTimer m_idle;
    QTimer m_lingerTimer;
    QDateTime m_requestStartedAt; // invalid while no request is partly read
    quint64 m_serial = 0;
    bool m_busy = false;
    bool m_inHandler = false;
    bool m_closing = false;
    bool m_headRequest = false;
    bool m_closeAfterAnswer = false;
    qint64 m_drained = 0;
};

} // namespace solvanta::service
