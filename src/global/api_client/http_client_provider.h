#pragma once

#include "core/state/providers.h"
#include "global/api_client/http_client.h"

namespace solvanta {

// The shared client, made on first use with the build's base URL, the container's time source,
// the toaster and the signed-in session. Not auto-disposing. Tests override it with a client of
// their own (and hand it the session when they need its token).
extern const state::Provider<std::shared_ptr<HttpClient>> httpClientProvider;

} // namespace solvanta
