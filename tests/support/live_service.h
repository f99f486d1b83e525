#pragma once

#include "reference_service.h"

#include <QDateTime>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>

namespace solvanta::testing {

// The reference service of an end-to-end test: a fresh in-memory database on an ephemeral loopback
// port. Its clock is `now`, so that the service and the app agree on "today"; cheap password
// digests keep the sign-ins quick.
class LiveService
{
public:
    explicit LiveService(std::function<QDateTime()> now)
    {
        service::ServiceOptions options;
        options.database = QStringLiteral(":memory:");
        options.reset = true;
        options.now = std::move(now);
        options.passwordIterations = 1000;
        m_reference = std::make_unique<service::ReferenceService>(options);
        if (!m_reference->isReady() || !m_reference->listen(QHostAddress::LocalHost, 0))
            qFatal("the reference service cannot start on a loopback port");
    }

    [[nodiscard]] quint16 port() const { return m_reference->port(); }
    // The base URL an app under test is configured with.
    [[nodiscard]] QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(m_reference->port());
    }

private:
    std::unique_ptr<service::ReferenceService> m_reference;
};

} // namespace solvanta::testing
