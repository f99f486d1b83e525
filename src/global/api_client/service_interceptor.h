#pragma once

#include "global/api_client/completed_response.h"
#include "global/api_client/request_builder.h"
#include "global/api_client/service_failure.h"

namespace solvanta {

// Last link of the chain: requests pass unchanged (no header or parameter is added here; the
// session's token is the client's own decision);
// failures are completed by serviceErrorHandler, so callers never see one thrown.
struct ServiceInterceptor {
    static const ServiceRequest &onRequest(const ServiceRequest &request) { return request; }
    static CompletedResponse onError(const ServiceFailure &failure);
};

} // namespace solvanta
