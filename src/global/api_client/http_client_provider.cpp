/*
 * Defines the shared client's provider. Its factory builds the client from the build's base URL,
 * the container's time source and the watched toaster, then gives it the session from
 * userSessionProvider; the trailing false marks it as not auto-disposing.
 */
#include "global/api_client/http_client_provider.h"

#include "global/helper/toaster.h"
#include "global/user/user_session.h"

#include <solvanta/build_config.h>

namespace solvanta {

const state::Provider<std::shared_ptr<HttpClient>> httpClientProvider{
    QStringLiteral("httpClientProvider"),
    [](const state::Ref &ref) {
        auto client = std::make_shared<HttpClient>(QString::fromUtf8(BuildConfig::baseUrl), ref.time(),
                                                   ref.watch(toasterProvider));
        client->setSession(ref.read(userSessionProvider));
        return client;
    },
    false};

} // namespace solvanta
