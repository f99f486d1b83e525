#include "global/pod/no_internet_model.h"

#include "core/state/first_frame_gate.h"
#include "global/pod/internet_checker_pod.h"

namespace solvanta {

void NoInternetModel::attach(state::ProviderContainer &container)
{
    // The first frame shows the progress bar either way; the probes start after it.
    state::FirstFrameGate::whenPassed(this, this, [this, &container] {
        m_watch = container.listen(internetCheckerPod, [this] { update(); });
        update();
    });
}

void NoInternetModel::update()
{
    const auto element = m_watch.element();
    if (!element)
        return;
    const auto &value = decltype(internetCheckerPod)::valueOf(*element);
    Shown next = Checking;
    QString error;
    if (value.isLoading()) {
        next = Checking;
    } else if (const auto *failure = value.error()) {
        next = Failed;
        error = failure->message;
    } else if (const auto *status = value.value()) {
        next = *status == ConnectivityStatus::Connected ? Connected : Disconnected;
    }
    if (next == m_shown && error == m_error)
        return;
    m_shown = next;
    m_error = error;
    Q_EMIT changed();
}

QString NoInternetModel::message() const
{
    switch (m_shown) {
    case Disconnected:
        return QStringLiteral("No internet available");
    case Failed:
        return QStringLiteral("Unable to check internet due to ") + m_error;
    case Checking:
    case Connected:
        break;
    }
    return {};
}

QString NoInternetModel::actionText() const
{
    switch (m_shown) {
    case Disconnected:
        return QStringLiteral("OK");
    case Failed:
        return QStringLiteral("Retry");
    case Checking:
    case Connected:
        break;
    }
    return {};
}

void NoInternetModel::recheck()
{
    if (isAttached())
        container().invalidate(internetCheckerPod);
}

} // namespace solvanta
