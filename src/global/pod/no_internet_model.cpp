/*
 * Turns internetCheckerPod's value into the banner's state, message and button text for QML. After
 * the first frame it subscribes and recomputes on each notification. It emits changed only when
 * the shown state or error text differs. recheck invalidates the provider so a fresh check runs.
 */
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
    // Until the subscription has an element there is nothing to read.
    if (!element)
        return;
    const auto &value = decltype(internetCheckerPod)::valueOf(*element);
    const Shown next = shownOf(value);
    // The error text counts in the comparison, so a second failure with a different message still
    // updates the banner.
    const QString error = next == Failed ? value.error()->message : QString();
    if (next == m_shown && error == m_error)
        return;
    m_shown = next;
    m_error = error;
    Q_EMIT changed();
}

NoInternetModel::Shown NoInternetModel::shownOf(const state::AsyncValue<ConnectivityStatus> &status)
{
    if (status.isLoading())
        return Checking;
    if (status.error())
        return Failed;
    if (const auto *known = status.value())
        return *known == ConnectivityStatus::Connected ? Connected : Disconnected;
    // A value that is neither loading, an error nor data is shown as Checking.
    return Checking;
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
    // Before attach there is no container to invalidate, so the call does nothing.
    if (isAttached())
        container().invalidate(internetCheckerPod);
}

} // namespace solvanta
