#pragma once

#include "core/routes/route_args.h"
#include "features/authentication/presentation/widget/text_holder.h"

namespace solvanta {

// The code screen reads the number from the number screen's own field, so the record carries
// the field itself; it lives here, beside that field's type.
struct VerifyOtpRouteArgs {
    static constexpr const char *route = "VerifyOtpRoute";
    RouteKey key = std::nullopt;
    Required<TextHolder *> mobileNoController;
    Required<QString> userType;
    [[nodiscard]] QVariantMap fields() const
    {
        return {{QStringLiteral("mobileNoController"), QVariant::fromValue<QObject *>(mobileNoController.get())},
                {QStringLiteral("userType"), userType.get()}};
    }
};

} // namespace solvanta
