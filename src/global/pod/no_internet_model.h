#pragma once

#include "core/state/screen_model.h"
#include "global/pod/connectivity_checker.h"

#include <QString>

namespace solvanta {

// What the connectivity banner shows, decided from internetCheckerPod while the banner lives.
class NoInternetModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shown shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(int surfaceAnimationMs READ surfaceAnimationMs CONSTANT)
    Q_PROPERTY(int sizeAnimationMs READ sizeAnimationMs CONSTANT)

public:
    // Checking: no status yet (thin progress bar); Connected: nothing; the others: a banner.
    enum Shown { Checking, Connected, Disconnected, Failed };
    Q_ENUM(Shown)

    static constexpr int surfaceAnimation = 200;
    static constexpr int sizeAnimation = 2000;

    using ScreenModel::ScreenModel;

    // What the banner shows for a connectivity status.
    static Shown shownOf(const state::AsyncValue<ConnectivityStatus> &status);

    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString actionText() const;
    [[nodiscard]] int surfaceAnimationMs() const { return surfaceAnimation; }
    [[nodiscard]] int sizeAnimationMs() const { return sizeAnimation; }

    // Both banner buttons: look the status up afresh.
    Q_INVOKABLE void recheck();

Q_SIGNALS:
    void changed();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void update();

    // Its own subscription: the value is read through it, since a rebuild notifies while building.
    state::ProviderSubscription m_watch;
    Shown m_shown = Checking;
    QString m_error;
};

} // namespace solvanta
