#pragma once

#include "global/api_client/completed_response.h"
#include "global/api_client/service_failure.h"

namespace solvanta {

// Completes a failed request: a {"detail": text} body without status, or, for a bad response
// other than 404, the service's own answer unchanged. A bad response without status (an answer
// too large to read) completes as "other error": its 2xx status must not read as a success.
CompletedResponse serviceErrorHandler(const ServiceFailure &failure);

// The "detail" text a failure kind completes with (empty for a bad response other than 404).
QString failureDetailText(const ServiceFailure &failure);

// A completion of the client's own: {"detail": text}, no status code, no status message.
CompletedResponse detailResponse(const QString &path, const QString &detail);

} // namespace solvanta
