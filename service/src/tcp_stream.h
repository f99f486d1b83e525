#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>

namespace solvanta::service {

// One accepted client connection on its own descriptor. Unlike QTcpSocket it
// reads only when asked, so while the service holds back from a client its
// bytes wait in the kernel and TCP pushes back on it; and it goes on writing
// after the client has closed its sending side (QTcpSocket closes the
// descriptor on the first end of input it sees, unsent answers and all).
class TcpStream : public QObject
{
    Q_OBJECT

public:
    explicit TcpStream(qintptr descriptor, QObject *parent = nullptr);
    ~TcpStream() override;

    [[nodiscard]] QHostAddress peerAddress() const { return m_peer; }

    // Up to maxBytes of what has arrived; empty when nothing waits, or at the end.
    QByteArray read(qsizetype maxBytes);
    // The client has closed its sending side, or the connection broke: nothing more comes.
    [[nodiscard]] bool atEnd() const { return m_atEnd; }
    // Bytes that have arrived and wait to be read.
    [[nodiscard]] qint64 bytesAvailable() const;
    // While on, readable() is signalled once when bytes (or the end) arrive.
    void setReading(bool on);

    // Sends what the kernel takes now and the rest as the client reads.
    void write(const QByteArray &bytes);
    [[nodiscard]] qint64 bytesToWrite() const { return m_output.size() - m_outputPos; }
    // Closes the sending side once everything written has gone out.
    void shutdownWriteWhenFlushed();
    void close();

Q_SIGNALS:
    void readable();
    // Output that waited has (partly) gone out.
    void bytesWritten();
    // Writing failed: the client is gone. Signalled later, never from inside write().
    void failed();

private:
    void flush();
    void onWritable();
    void breakOff();

    qintptr m_descriptor;
    QHostAddress m_peer;
    QSocketNotifier m_readNotifier;
    QSocketNotifier m_writeNotifier;
    QByteArray m_output;
    qsizetype m_outputPos = 0;
    bool m_atEnd = false;
    bool m_shutdownPending = false;
};

} // namespace solvanta::service
