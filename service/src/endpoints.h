#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace solvanta::service {

class DemoData;
class OtpRegistry;
class ServiceStore;

struct ApiRequest
{
    QByteArray method;  // "GET", "POST", ...
    QString path;       // decoded path, without the query
    QByteArray query;   // still percent-encoded
    QByteArray body;
};

struct ApiReply
{
    int status = 200;
    QByteArray body; // JSON text
};

// The contract's endpoints under /Api/MApp_ServicesApi: validates each request,
// applies it to the store and renders the answer.
class Endpoints
{
public:
    static constexpr auto kPrefix = "/Api/MApp_ServicesApi";

    Endpoints(ServiceStore& store, DemoData& demo, OtpRegistry& otps,
              std::function<QDateTime()> now, int passwordIterations,
              std::function<void(const QString&, const QString&)> onOtpIssued);

    ApiReply handle(const ApiRequest& request);

private:
    ApiReply dispatch(const ApiRequest& request);

    ServiceStore& m_store;
    DemoData& m_demo;
    OtpRegistry& m_otps;
    std::function<QDateTime()> m_now;
    int m_passwordIterations;
    std::function<void(const QString&, const QString&)> m_onOtpIssued;
};

} // namespace solvanta::service
