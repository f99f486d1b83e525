// successErrorHandler with the user record parser and the text parser, on any status and body.
// Input: byte 0 picks the status, byte 1 whether a status message comes along, the rest is the body.

#include "global/user/user_model.h"
#include "utils/extensions/response_handler.h"

#include <array>
#include <cstdlib>

using namespace solvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static constexpr std::array<int, 10> statuses{0, 200, 201, 204, 206, 207, 400, 404, 500, 302};
    CompletedResponse response;
    if (const int status = statuses[data[0] % statuses.size()]; status != 0)
        response.statusCode = status;
    if (data[1] & 1)
        response.statusMessage = QStringLiteral("Reason");
    response.body = QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const auto user = ResponseHandler::successErrorHandler<UserModel>(
        response, ResponseHandler::parse::recordWith(&UserModel::fromMap));
    const auto text = ResponseHandler::successErrorHandler<QString>(response, &ResponseHandler::parse::text);

    // Invariants: only a success status reads; a text that does not read keeps the response's
    // status; failures keep the response's status; the failure record survives its own map.
    const bool success = ResponseHandler::isSuccessStatus(response.statusCode);
    if ((!success && (text.isSuccess() || user.isSuccess())))
        std::abort();
    if (const APIException *e = text.exception(); e && response.statusCode && e->statusCode != response.statusCode)
        std::abort();
    if (const APIException *e = user.exception()) {
        if (response.statusCode && e->statusCode != response.statusCode)
            std::abort();
        if (APIException::fromMap(e->toMap()) != *e || e->toString().isEmpty() || e->toJson().isEmpty())
            std::abort();
    }
    if (const UserModel *record = user.value()) {
        if (UserModel::fromJson(record->toJson()) != *record)
            std::abort();
    }
    return 0;
}
