#include "utils/extensions/app_warning_bar.h"

namespace solvanta {

// Provides the warning bar's message queue on the container's clock with a zero duration, and
// creates the QML singleton over it.
const QueueProvider warningBarProvider{
    QStringLiteral("warningBarProvider"),
    [](const state::Ref &ref) { return std::make_shared<MessageQueue>(ref.time(), std::chrono::milliseconds::zero()); },
    false};

AppWarningBar *AppWarningBar::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new AppWarningBar(queueOf(qmlEngine, warningBarProvider));
}

} // namespace solvanta
