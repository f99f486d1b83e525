/*
 * Hands every failure to serviceErrorHandler, so it comes back as a completed response.
 */
#include "global/api_client/service_interceptor.h"

#include "global/api_client/service_error_handler.h"

namespace solvanta {

CompletedResponse ServiceInterceptor::onError(const ServiceFailure &failure)
{
    return serviceErrorHandler(failure);
}

} // namespace solvanta
