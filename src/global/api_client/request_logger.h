#pragma once

#include "global/api_client/completed_response.h"
#include "global/api_client/request_builder.h"
#include "global/api_client/service_failure.h"

namespace solvanta {

// First link of the chain: writes each request, response and failure to appLogger, with the
// passwords, the one-time code and the session's token masked. Silent (and free) while the
// logger is switched off.
class RequestLogger
{
public:
    explicit RequestLogger(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    void onRequest(const ServiceRequest &request, const QList<QPair<QByteArray, QByteArray>> &headers) const;
    void onResponse(const CompletedResponse &response) const;
    void onFailure(const ServiceFailure &failure) const;

    // Masks "Pwd", "Old_Password", "New_Password", "Access_Token" values and the "Otp" query value
    // in any text.
    static QString mask(const QString &text);

private:
    [[nodiscard]] QString address(const QString &target) const { return m_baseUrl + target; }

    QString m_baseUrl;
};

} // namespace solvanta
