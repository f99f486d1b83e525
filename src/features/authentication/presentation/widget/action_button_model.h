#pragma once

#include "../../../../core/state/screen_model.h"

#include <optional>

namespace solvanta {

// The C++ half of a sign-in action button. While the button is shown it watches the action's
// notifier: the view shows a progress indicator while it runs, and each change to the loaded
// state runs the button's follow-up, each change to an error shows the warning snack bar.
class ActionButtonModel : public ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use SigninButtonModel, SendOtpButtonModel or VerifyOtpButtonModel")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY stateChanged)

public:
    explicit ActionButtonModel(QObject *parent = nullptr) : ScreenModel(parent) {}

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool actionEnabled() const { return !m_loading && !(m_loaded && disabledWhenLoaded()); }

Q_SIGNALS:
    void stateChanged();

protected:
    // Watches a notifier whose state is an AsyncValue of an ActionState.
    template<class P>
    void watchAction(const P &provider)
    {
        const auto read = [this, &provider] {
            const auto &value = P::valueOf(*container().element(provider));
            const bool loaded = value.kind() == std::decay_t<decltype(value)>::Kind::Data && value.value()->isLoaded();
            const std::optional<QString> error =
                value.kind() == std::decay_t<decltype(value)>::Kind::Error ? std::optional(value.error()->message)
                                                                           : std::nullopt;
            return Snapshot{value.isLoading(), loaded, error};
        };
        watch(provider, [this, read] { changed(read(), true); });
        changed(read(), false);
    }
    virtual void onLoaded() = 0;
    [[nodiscard]] virtual bool disabledWhenLoaded() const { return false; }

private:
    struct Snapshot {
        bool loading;
        bool loaded;
        std::optional<QString> error;
    };
    void changed(const Snapshot &now, bool react);

    bool m_loading = false;
    bool m_loaded = false;
};

} // namespace solvanta
