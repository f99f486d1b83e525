/*
 * Clients that load a loopback service with unwanted traffic while a benchmark measures it.
 * takeAnswer splits one complete HTTP answer off the front of a receive buffer and returns its
 * status. SignInStorm keeps one connection sending failed sign-ins, sending the next only after
 * each answer, and it tallies statuses into a map shared by all storm clients. HostileClient works
 * through ten malformed or oversized request kinds on a fresh connection each time. It draws from
 * a request budget shared by all hostile clients and records one outcome per request: a status, 0
 * for no answer within 3 s, or -1 for a closed connection. Each client binds to a source address
 * given by the caller.
 */
#pragma once

// The clients that abuse the service while the load benchmark measures it: wrong sign-ins kept
// running, and hostile requests one after another on fresh connections.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <map>

namespace bench {

// Status line and Content-Length of one whole answer at the front of `buffer`; -1 while incomplete.
inline int takeAnswer(QByteArray &buffer)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    // Lowercased so the header name matches whatever case the service used.
    const QByteArray head = buffer.left(headEnd).toLower();
    const qsizetype at = head.indexOf("content-length:");
    // 15 is the length of "content-length:". When that header is the last line there is no '\r'
    // after it, so the negative length makes mid take the rest. Without the header the body counts
    // as empty.
    const qint64 length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
    // With the head ending at byte 40 and a length of 12, the answer is complete only once 56
    // bytes have arrived.
    if (buffer.size() < headEnd + 4 + length)
        return -1;
    // Bytes 9 to 11 of a status line like "HTTP/1.1 404 Not Found" give 404.
    const int status = buffer.mid(9, 3).toInt();
    // Drops exactly this answer, leaving any bytes of the next one at the front.
    buffer.remove(0, headEnd + 4 + length);
    return status;
}

inline QByteArray signInRequest(const QByteArray &userName)
{
    const QByteArray body = R"({"Type":"T","Uid":")" + userName + R"(","Pwd":"Wrong@123"})";
    return "POST /Api/MApp_ServicesApi/ValidateUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Sends wrong sign-ins one after the other, a new user name each time, for as long as it runs.
class SignInStorm : public QObject
{
public:
    SignInStorm(quint16 port, const QHostAddress &from, int index, std::map<int, qint64> &statuses)
        : m_port(port),
          m_from(from),
          m_index(index),
          m_statuses(statuses)
    {
        // Only one request is ever outstanding: the next is sent only after a whole answer has
        // been read.
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            m_buffer += m_socket.readAll();
            const int status = takeAnswer(m_buffer);
            if (status < 0)
                return;
            ++m_statuses[status];
            send();
        });
        // The 10 ms pause keeps a service that hangs up from being reconnected in a tight loop.
        connect(&m_socket, &QTcpSocket::disconnected, this,
                [this] { QTimer::singleShot(10, this, [this] { send(); }); });
        send();
    }

    void stop() { m_stopped = true; }

private:
    void send()
    {
        if (m_stopped)
            return;
        // A new connection starts with an empty buffer, so a half-read answer from the dropped one
        // is discarded. Binding to port 0 keeps the chosen source address with any free port.
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            m_socket.abort();
            m_buffer.clear();
            m_socket.bind(m_from, 0);
            m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        }
        // The user name is unique per client and send. Client 3's third request uses
        // "intruder3x2".
        m_socket.write(signInRequest("intruder" + QByteArray::number(m_index) + "x" + QByteArray::number(m_sent++)));
    }

    quint16 m_port;
    QHostAddress m_from;
    int m_index;
    std::map<int, qint64> &m_statuses;
    QTcpSocket m_socket;
    QByteArray m_buffer;
    qint64 m_sent = 0;
    bool m_stopped = false;
};

// One hostile request after another on fresh connections: framing tricks, floods of new user names and
// numbers, oversized and never-finished requests. Counts what the service answered, or that it hung up.
class HostileClient : public QObject
{
public:
    HostileClient(quint16 port, const QHostAddress &from, qint64 &remaining, std::map<int, qint64> &outcomes,
                  std::function<void()> onIdle)
        : m_port(port),
          m_from(from),
          m_remaining(remaining),
          m_outcomes(outcomes),
          m_onIdle(std::move(onIdle))
    {
        // Single shot: it fires at most once per request and reports 0.
        m_giveUp.setSingleShot(true);
        connect(&m_giveUp, &QTimer::timeout, this, [this] { finish(0); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            m_buffer += m_socket.readAll();
            const int status = takeAnswer(m_buffer);
            if (status >= 0)
                finish(status);
        });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] { finish(-1); });
        // The payload is written only once the connection is up, after next has chosen it.
        connect(&m_socket, &QTcpSocket::connected, this, [this] { m_socket.write(m_payload); });
        next();
    }

private:
    // n % 10 cycles each client through the ten kinds in order. Case 3 sends both Content-Length
    // and chunked encoding with a second request after the chunk end. Case 4 sends two conflicting
    // lengths. Case 5 declares 10,000,000 bytes but sends 32 KiB. Case 6 never ends its headers.
    // Case 7 sends a 1500-byte id and month 13. Case 8 sends NUL bytes. The default sends a
    // 12-byte unfinished JSON body.
    QByteArray payload(qint64 n)
    {
        const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate());
        const QByteArray api = "/Api/MApp_ServicesApi/";
        switch (n % 10) {
        case 0:
            return signInRequest("nobody" + tag);
        case 1:
            // The random tag is cut or padded to nine digits, so "12345" gives the number
            // 9000012345.
            return "POST " + api + "RegisterUser/?Mobile_No=9" + tag.left(9).rightJustified(9, '0') +
                "&Type=T HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        case 2:
            return "POST " + api + "VerifyOTP/?Mobile_No=9800000001&Type=T&Otp=" + tag.right(4) +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        case 3:
            return "POST " + api +
                "ValidateUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\nTransfer-Encoding: "
                "chunked\r\n\r\n0\r\n\r\nGET " +
                api + "GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        case 4:
            return "POST " + api +
                "ApplyLeave HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nContent-Length: 900\r\n\r\n";
        case 5:
            return "POST " + api + "ApplyLeave HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000\r\n\r\n" +
                QByteArray(qsizetype(32) * 1024, 'x');
        case 6:
            return "GET " + api +
                "GetAllReasons HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + QByteArray(qsizetype(20) * 1024, 'a');
        case 7:
            return "GET " + api + "GetAllotedSlotDetails/?User_Id=" + QByteArray(1500, 'S') +
                "&Session_Status=A&Session_Date=13/45/2025 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        case 8:
            return QByteArray(1024, '\0') + "\r\n\r\n";
        default:
            return "POST " + api +
                "ChangePassword HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 12\r\n\r\n{\"Type\":[1,{";
        }
    }

    void next()
    {
        // The budget is shared, so each client stops when the pool runs out and calls onIdle once.
        if (m_remaining <= 0) {
            m_onIdle();
            return;
        }
        --m_remaining;
        m_socket.abort(); // the previous connection, while this one still counts as done
        m_payload = payload(m_sent++);
        m_buffer.clear();
        m_done = false;
        m_socket.bind(m_from, 0);
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        // Without an answer or a close within 3 s, the request is recorded as 0.
        m_giveUp.start(3000);
    }

    void finish(int outcome)
    {
        // The first of answer, close or timeout settles the request, and any later signal for it
        // is ignored.
        if (m_done)
            return;
        m_done = true;
        m_giveUp.stop();
        ++m_outcomes[outcome];
        // Deferred to the event loop so the socket is not aborted and reconnected from inside one
        // of its own signal handlers.
        QTimer::singleShot(0, this, [this] { next(); });
    }

    quint16 m_port;
    QHostAddress m_from;
    // Shared with every other client by reference, so it must outlive them all.
    qint64 &m_remaining;
    std::map<int, qint64> &m_outcomes;
    std::function<void()> m_onIdle;
    QTcpSocket m_socket;
    QTimer m_giveUp;
    QByteArray m_payload;
    QByteArray m_buffer;
    qint64 m_sent = 0;
    bool m_done = false;
};

} // namespace bench
