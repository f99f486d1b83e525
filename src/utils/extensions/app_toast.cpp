/*
 * Provides the toast queue, timed by toastDuration on the container's clock, and the QML singleton
 * over it.
 */
#include "utils/extensions/app_toast.h"

#include "global/helper/toaster.h"

namespace solvanta {

const QueueProvider toastProvider{QStringLiteral("toastProvider"),
                                  [](const state::Ref &ref) {
                                      auto queue = std::make_shared<MessageQueue>(ref.time(), toastDuration);
                                      // The Toaster's toastRequested signal feeds this queue's
                                      // show, so toasts asked for in C++ wait in line with those
                                      // from QML.
                                      const auto toaster = ref.read(toasterProvider);
                                      QObject::connect(toaster.get(), &Toaster::toastRequested, queue.get(),
                                                       &MessageQueue::show);
                                      return queue;
                                  },
                                  false};

AppToast *AppToast::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new AppToast(queueOf(qmlEngine, toastProvider));
}

} // namespace solvanta
