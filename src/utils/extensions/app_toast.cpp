#include "utils/extensions/app_toast.h"
#include "core/state/engine_container.h"

#include "global/helper/app_scope.h"
#include "global/helper/toaster.h"

namespace solvanta {

const state::Provider<std::shared_ptr<MessageQueue>> toastProvider{
    QStringLiteral("toastProvider"),
    [](state::Ref ref) {
        auto queue = std::make_shared<MessageQueue>(ref.time(), toastDuration);
        const auto toaster = ref.read(toasterProvider);
        QObject::connect(toaster.get(), &Toaster::toastRequested, queue.get(), &MessageQueue::show);
        return queue;
    },
    false};

AppToast *AppToast::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *container = state::containerOf(qmlEngine);
    Q_ASSERT_X(container, "AppToast", "AppScope::install() must run before the QML is loaded");
    return new AppToast(container->read(toastProvider));
}

} // namespace solvanta
