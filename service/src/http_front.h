#pragma once

#include "endpoints.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

#include <functional>

namespace solvanta::service {

// HTTP side of the service: one handler for every request, a bound on request
// size enforced while the bytes arrive, and one log line per request.
class HttpFront : public QAbstractHttpServer
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxBodyBytes = 64 * 1024;

    using Handler = std::function<ApiReply(const ApiRequest&)>;

    explicit HttpFront(Handler handler, QObject* parent = nullptr);

    bool listenOn(const QHostAddress& address, quint16 port);
    [[nodiscard]] quint16 port() const { return m_port; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler m_handler;
    quint16 m_port = 0;
};

} // namespace solvanta::service
