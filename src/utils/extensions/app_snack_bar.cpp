#include "utils/extensions/app_snack_bar.h"
#include "core/state/engine_container.h"

#include "global/helper/app_scope.h"
#include "utils/constants/durations.h"

namespace solvanta {

const state::Provider<std::shared_ptr<MessageQueue>> snackBarProvider{
    QStringLiteral("snackBarProvider"),
    [](state::Ref ref) { return std::make_shared<MessageQueue>(ref.time(), Durations::snackBar); }, false};

AppSnackBar *AppSnackBar::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *container = state::containerOf(qmlEngine);
    Q_ASSERT_X(container, "AppSnackBar", "AppScope::install() must run before the QML is loaded");
    return new AppSnackBar(container->read(snackBarProvider));
}

} // namespace solvanta
