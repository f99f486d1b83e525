/*
 * Declares the provider that builds the Toaster through which code asks for toasts.
 */
#include "global/helper/toaster.h"

namespace solvanta {

const state::Provider<std::shared_ptr<Toaster>> toasterProvider{
    QStringLiteral("toasterProvider"), [](const state::Ref &) { return std::make_shared<Toaster>(); }, false};

} // namespace solvanta
