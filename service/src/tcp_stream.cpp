/*
 * Wraps one accepted socket descriptor in a non-blocking stream driven by two Qt socket notifiers.
 * Reading is pulled: setReading() arms the read notifier, its first activation disarms it and
 * emits readable(), and the owner calls read() and arms it again when it wants more. Writing
 * appends to m_output, whose already-sent prefix is marked by m_outputPos; flush() sends what the
 * kernel accepts and arms the write notifier for the rest, which calls onWritable() to go on. A
 * requested write shutdown happens only once the buffer has drained, and a failed send closes the
 * descriptor and queues failed().
 */
#include "tcp_stream.h"

#include <algorithm>
#include <climits>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace solvanta::service {

namespace {

#if defined(Q_OS_WIN)
using Native = SOCKET;
using AddressLength = int;
constexpr int kSendFlags = 0;
constexpr int kShutdownWrite = SD_SEND;

// Reads the calling thread's last socket error, so it must be asked right after the failing recv
// or send, before any other socket call can replace it.
bool wouldBlock()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
bool interrupted()
{
    return WSAGetLastError() == WSAEINTR;
}
// With the socket non-blocking, recv and send return WSAEWOULDBLOCK instead of stalling the
// event-loop thread.
void setNonBlocking(Native socket)
{
    u_long on = 1;
    ioctlsocket(socket, FIONBIO, &on);
}
void closeNative(Native socket)
{
    closesocket(socket);
}
#else
using Native = int;
using AddressLength = socklen_t;
// A client that is gone must not end the service with SIGPIPE.
#if defined(MSG_NOSIGNAL)
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
// Without MSG_NOSIGNAL, only the SO_NOSIGPIPE option set in the constructor, where the platform
// defines it, keeps a send to a gone client from raising SIGPIPE.
constexpr int kSendFlags = 0;
#endif
constexpr int kShutdownWrite = SHUT_WR;

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}
bool interrupted()
{
    return errno == EINTR;
}
// Adds O_NONBLOCK to the descriptor's current flags, so its other status flags are kept.
void setNonBlocking(Native socket)
{
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
}
void closeNative(Native socket)
{
    ::close(socket);
}
#endif

// recv and send take an int length, so larger requests are capped: a 3 GiB buffer asks for
// 2147483647 bytes, and the send loop goes on with the remainder.
int clampedSize(qint64 size)
{
    return int(std::min<qint64>(size, INT_MAX));
}

} // namespace

TcpStream::TcpStream(qintptr descriptor, QObject *parent)
    : QObject(parent),
      m_descriptor(descriptor),
      m_readNotifier(descriptor, QSocketNotifier::Read),
      m_writeNotifier(descriptor, QSocketNotifier::Write)
{
    // Both notifiers start off; nothing fires until setReading(true) or a write the kernel cannot
    // take at once.
    m_readNotifier.setEnabled(false);
    m_writeNotifier.setEnabled(false);
    const auto socket = Native(descriptor);
    setNonBlocking(socket);
    // An answer goes out in one write; without this Nagle may hold its tail back until the
    // client's delayed acknowledgement.
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char *>(&on), sizeof on);
#if defined(SO_NOSIGPIPE)
    ::setsockopt(socket, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    // sockaddr_storage is large enough for IPv4 and IPv6 peers; if getpeername fails, m_peer stays
    // a null QHostAddress.
    sockaddr_storage address{};
    AddressLength length = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_peer = QHostAddress(reinterpret_cast<const sockaddr *>(&address));
    connect(&m_readNotifier, &QSocketNotifier::activated, this, [this] {
        // Level-triggered: off until the reader asks again, or it would fire on and on.
        m_readNotifier.setEnabled(false);
        Q_EMIT readable();
    });
    connect(&m_writeNotifier, &QSocketNotifier::activated, this, &TcpStream::onWritable);
}

TcpStream::~TcpStream()
{
    close();
}

// Empty means nothing waits, the input has ended, or the stream is closed; atEnd() tells these
// apart. With maxBytes 4096 and 10 bytes waiting, a 4096-byte buffer is made and cut to 10.
QByteArray TcpStream::read(qsizetype maxBytes)
{
    if (m_descriptor == -1 || m_atEnd || maxBytes <= 0)
        return {};
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    while (true) {
        const auto received = ::recv(Native(m_descriptor), bytes.data(), clampedSize(maxBytes), 0);
        if (received > 0) {
            bytes.truncate(qsizetype(received));
            return bytes;
        }
        if (received < 0 && interrupted())
            continue;
        // No data yet is not the end: m_atEnd stays false, so the caller can re-arm with
        // setReading(true).
        if (received < 0 && wouldBlock())
            return {};
        // 0: the client has closed its side; below: the connection broke.
        m_atEnd = true;
        return {};
    }
}

// Asks the kernel how many bytes sit in its receive queue; 0 when closed or when the query fails.
qint64 TcpStream::bytesAvailable() const
{
    if (m_descriptor == -1)
        return 0;
#if defined(Q_OS_WIN)
    u_long available = 0;
    return ioctlsocket(Native(m_descriptor), FIONREAD, &available) == 0 ? qint64(available) : 0;
#else
    int available = 0;
    return ::ioctl(Native(m_descriptor), FIONREAD, &available) == 0 ? qint64(available) : 0;
#endif
}

void TcpStream::setReading(bool on)
{
    // Once closed or at the end, the notifier is not re-armed, since it would only report the same
    // end again.
    if (m_descriptor != -1 && !m_atEnd)
        m_readNotifier.setEnabled(on);
}

void TcpStream::write(const QByteArray &bytes)
{
    if (m_descriptor == -1 || bytes.isEmpty())
        return;
    // Drops the already-sent prefix before appending: with 100 bytes buffered and 60 sent, 40
    // remain at the front and the new bytes follow them.
    m_output.remove(0, m_outputPos);
    m_outputPos = 0;
    m_output.append(bytes);
    flush();
}

void TcpStream::flush()
{
    // Stops when all is sent, when the kernel's buffer is full, or when breakOff() has closed the
    // descriptor.
    while (m_descriptor != -1 && bytesToWrite() > 0) {
        const auto sent =
            ::send(Native(m_descriptor), m_output.constData() + m_outputPos, clampedSize(bytesToWrite()), kSendFlags);
        if (sent > 0) {
            m_outputPos += qsizetype(sent);
            continue;
        }
        if (sent < 0 && interrupted())
            continue;
        if (sent < 0 && wouldBlock()) {
            // The notifier's activation runs onWritable(), which calls flush() again when the
            // kernel has room.
            m_writeNotifier.setEnabled(true);
            return;
        }
        // A send of 0 bytes or any other error counts as a lost client.
        breakOff();
        return;
    }
    // After breakOff() the buffer was already cleared by close().
    if (m_descriptor == -1)
        return;
    m_writeNotifier.setEnabled(false);
    m_output.clear();
    m_outputPos = 0;
    // The shutdown is held until the last byte is out, so the end of stream follows the whole
    // answer.
    if (m_shutdownPending) {
        m_shutdownPending = false;
        ::shutdown(Native(m_descriptor), kShutdownWrite);
    }
}

// bytesWritten() is emitted only when this pass made progress and the stream is still open; a
// failing pass leads to failed() instead.
void TcpStream::onWritable()
{
    const qint64 before = bytesToWrite();
    flush();
    if (m_descriptor != -1 && bytesToWrite() < before)
        Q_EMIT bytesWritten();
}

void TcpStream::shutdownWriteWhenFlushed()
{
    m_shutdownPending = true;
    flush();
}

// Queued, so handlers of failed() never run inside write() or flush().
void TcpStream::breakOff()
{
    close();
    m_atEnd = true;
    QMetaObject::invokeMethod(this, &TcpStream::failed, Qt::QueuedConnection);
}

// Calling it again does nothing; m_atEnd is left as it is, but read() and write() already refuse a
// closed descriptor.
void TcpStream::close()
{
    if (m_descriptor == -1)
        return;
    m_readNotifier.setEnabled(false);
    m_writeNotifier.setEnabled(false);
    closeNative(Native(m_descriptor));
    m_descriptor = -1;
    m_output.clear();
    m_outputPos = 0;
}

} // namespace solvanta::service
