// The slot list parser through successErrorHandler: any 200 body either parses or fails with a description.

#include "global/model/alloted_slot_response_model.h"
#include "utils/extensions/response_handler.h"

#include <cstdlib>

using namespace solvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CompletedResponse response;
    response.statusCode = 200;
    response.body = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto result =
        ResponseHandler::successErrorHandler<AllotedSlotResponseModel>(response, [](const QByteArray &body) {
            QString error;
            auto model = AllotedSlotResponseModel::fromJson(body, &error);
            return model ? Parsed<AllotedSlotResponseModel>::ok(std::move(*model))
                         : Parsed<AllotedSlotResponseModel>::fail(error);
        });
    if (const auto *model = result.value()) {
        // What is read can be written and read back to the same record.
        const auto again = AllotedSlotResponseModel::fromJson(model->toJson().toJson());
        if (!again || *again != *model)
            std::abort();
    } else if (!result.exception()->errorMessage->startsWith(QStringLiteral("Error parsing response data "))) {
        std::abort();
    }
    return 0;
}
