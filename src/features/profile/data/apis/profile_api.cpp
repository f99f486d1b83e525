#include "features/profile/data/apis/profile_api.h"

#include "global/api_client/http_client.h"

namespace solvanta {

QCoro::Task<CompletedResponse> ProfileApi::changePassword(QString currentPassword, QString newPassword,
                                                          QString staffCode, QString userType)
{
    // The client outlives the provider that made this API while the request runs; its logger
    // masks both passwords.
    auto client = m_client;
    const OrderedJsonObject body{{QStringLiteral("Type"), userType},
                                 {QStringLiteral("Staff_Code"), staffCode},
                                 {QStringLiteral("Old_Password"), currentPassword},
                                 {QStringLiteral("New_Password"), newPassword}};
    co_return co_await client->postJson(QStringLiteral("/ChangePassword"), body);
}

} // namespace solvanta
