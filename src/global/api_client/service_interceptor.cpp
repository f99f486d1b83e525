#include "service_interceptor.h"

#include "service_error_handler.h"

namespace solvanta {

CompletedResponse ServiceInterceptor::onError(const ServiceFailure &failure)
{
    return serviceErrorHandler(failure);
}

} // namespace solvanta
