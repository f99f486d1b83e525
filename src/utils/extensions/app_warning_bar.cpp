#include "utils/extensions/app_warning_bar.h"
#include "core/state/engine_container.h"

#include "global/helper/app_scope.h"

namespace solvanta {

const state::Provider<std::shared_ptr<MessageQueue>> warningBarProvider{
    QStringLiteral("warningBarProvider"),
    [](state::Ref ref) { return std::make_shared<MessageQueue>(ref.time(), std::chrono::milliseconds::zero()); },
    false};

AppWarningBar *AppWarningBar::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *container = state::containerOf(qmlEngine);
    Q_ASSERT_X(container, "AppWarningBar", "AppScope::install() must run before the QML is loaded");
    return new AppWarningBar(container->read(warningBarProvider));
}

} // namespace solvanta
