/*
 * Exposes connectivity as state providers: an on switch, one checker built from the build's
 * endpoint list, and a notifier. The notifier subscribes to the checker each time it is built.
 * Every build takes a new number, and callbacks carrying an older number are ignored.
 */
#include "global/pod/internet_checker_pod.h"

#include <solvanta/build_config.h>

namespace solvanta {

const state::Provider<bool> enableInternetCheckerPod{QStringLiteral("enableInternetCheckerPod"),
                                                     [](const state::Ref &) { return true; }};

const state::Provider<std::shared_ptr<ConnectivityChecker>> connectivityCheckerPod{
    QStringLiteral("connectivityCheckerPod"), [](const state::Ref &ref) {
        return std::make_shared<ConnectivityChecker>(
            ConnectivityChecker::parseEndpoints(QString::fromUtf8(BuildConfig::probeEndpoints)), ref.time());
    }};

const state::NotifierProvider<InternetStatusNotifier> internetCheckerPod{QStringLiteral("internetCheckerPod")};

state::AsyncValue<ConnectivityStatus> InternetStatusNotifier::build()
{
    using Value = state::AsyncValue<ConnectivityStatus>;
    const quint64 build = ++m_build;
    if (!ref().watch(enableInternetCheckerPod))
        return Value::data(ConnectivityStatus::Connected);

    const auto checker = ref().watch(connectivityCheckerPod);
    // The callbacks hold only a weak reference, so once the notifier is gone they do nothing.
    std::weak_ptr<InternetStatusNotifier> weak = keepSelf(this);
    auto subscription = checker->listen(
        [weak, build](ConnectivityStatus status) {
            if (auto self = weak.lock())
                self->onStatus(build, status);
        },
        [weak, build](const QString &error) {
            if (auto self = weak.lock())
                self->onError(build, error);
        });
    // Disposing releases the subscription and so ends listening. When it was the last listener,
    // the checker's rechecks stop too.
    ref().onDispose([subscription]() mutable { subscription.reset(); });
    return Value::loading();
}

void InternetStatusNotifier::onStatus(quint64 build, ConnectivityStatus status)
{
    if (build != m_build)
        return;
    const ConnectivityStatus *last = state().value();
    // Only a repeat of the current data is dropped. A status arriving while loading or after an
    // error is always set.
    if (state().kind() == state::AsyncValue<ConnectivityStatus>::Kind::Data && last && *last == status)
        return;
    setState(state::AsyncValue<ConnectivityStatus>::data(status));
}

void InternetStatusNotifier::onError(quint64 build, const QString &error)
{
    if (build != m_build)
        return;
    setState(state::AsyncValue<ConnectivityStatus>::error(state::AsyncError{error}));
}

} // namespace solvanta
