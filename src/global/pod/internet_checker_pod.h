#pragma once

#include "core/state/providers.h"
#include "global/pod/connectivity_checker.h"

namespace solvanta {

// Switches connectivity checking on; always true.
extern const state::Provider<bool> enableInternetCheckerPod;

// The checker, probing the build's endpoints; tests override it with loopback endpoints.
extern const state::Provider<std::shared_ptr<ConnectivityChecker>> connectivityCheckerPod;

// The stream of connectivity statuses: loading until the first one, then each change
// (repeated equal statuses are dropped), or an error when the check itself fails.
class InternetStatusNotifier : public state::NotifierOf<InternetStatusNotifier, state::AsyncValue<ConnectivityStatus>>
{
protected:
    state::AsyncValue<ConnectivityStatus> build() override;

private:
    void onStatus(quint64 build, ConnectivityStatus status);
    void onError(quint64 build, const QString &error);
    quint64 m_build = 0;
};

extern const state::NotifierProvider<InternetStatusNotifier> internetCheckerPod;

} // namespace solvanta
