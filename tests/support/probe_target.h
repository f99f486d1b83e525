#pragma once

// The app's connectivity probe pointed at a loopback endpoint of the test's own: the build's probe
// address may have anything listening on it on a developer's machine (the reference service on
// 127.0.0.1:8787), which would change what a test sees.

#include "core/state/provider_container.h"
#include "global/pod/connectivity_checker.h"
#include "global/pod/internet_checker_pod.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace solvanta::test {

// Points the connectivity probe of `container` at host:port (before anything has probed).
inline void probeAt(state::ProviderContainer &container, const QString &host, quint16 port)
{
    container.overrideWithValue(
        connectivityCheckerPod,
        std::make_shared<ConnectivityChecker>(QList<ProbeEndpoint>{{host, port}}, container.time()));
}

// A loopback port that takes the probe's connections and closes them: the app sees the internet
// as there.
class ProbeTarget
{
public:
    ProbeTarget()
    {
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->abort();
                socket->deleteLater();
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    void useIn(state::ProviderContainer &container) const
    {
        probeAt(container, QStringLiteral("127.0.0.1"), m_server.serverPort());
    }

private:
    QTcpServer m_server;
};

} // namespace solvanta::test
