#include "utils/extensions/app_snack_bar.h"

#include "utils/constants/durations.h"

namespace solvanta {

// A provider of one message queue on the container's clock, each message lasting
// Durations::snackBar; create gives the QML singleton that queue.
const QueueProvider snackBarProvider{
    QStringLiteral("snackBarProvider"),
    [](const state::Ref &ref) { return std::make_shared<MessageQueue>(ref.time(), Durations::snackBar); }, false};

AppSnackBar *AppSnackBar::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new AppSnackBar(queueOf(qmlEngine, snackBarProvider));
}

} // namespace solvanta
