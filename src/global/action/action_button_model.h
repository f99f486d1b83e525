#pragma once

#include "core/state/providers.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace solvanta {

// The C++ half of an action's button. While its screen is shown it follows the action's notifier:
// the view shows a progress indicator and takes no press while the action runs, and each change
// gets its reaction: to the loaded state the action's follow-up (navigate, toast, go back), to an
// error the warning snack bar or the "Warning " dialog with the error's text.
class ActionButtonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Action buttons come from their screen models")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY stateChanged)

public:
    enum class OnError { SnackBar, WarningDialog };
    struct Reactions {
        // The follow-up of a success.
        std::function<void()> onLoaded;
        OnError onError = OnError::SnackBar;
        // After success the button stays disabled (the code check).
        bool disabledWhenLoaded = false;
    };

    explicit ActionButtonModel(QObject *parent = nullptr) : QObject(parent) {}

    // Follows a notifier whose state is an AsyncValue of an ActionState. `host` is the screen the
    // warning dialog opens over.
    template<class P>
    void watch(state::ProviderContainer &container, const P &provider, QQuickItem *host, Reactions reactions)
    {
        m_container = &container;
        m_host = host;
        m_reactions = std::move(reactions);
        const auto read = [&container, &provider] {
            const auto &value = P::valueOf(*container.element(provider));
            using Value = std::decay_t<decltype(value)>;
            return Snapshot{value.isLoading(), value.kind() == Value::Kind::Data && value.value()->isLoaded(),
                            value.kind() == Value::Kind::Error ? std::optional(value.error()->message) : std::nullopt};
        };
        m_subscription = container.listen(provider, [this, read] { changed(read(), true); });
        changed(read(), false);
    }

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool actionEnabled() const { return !m_loading && !(m_loaded && m_reactions.disabledWhenLoaded); }

Q_SIGNALS:
    void stateChanged();

private:
    struct Snapshot {
        bool loading;
        bool loaded;
        std::optional<QString> error;
    };
    void changed(const Snapshot &now, bool react);

    state::ProviderContainer *m_container = nullptr;
    QPointer<QQuickItem> m_host;
    Reactions m_reactions;
    state::ProviderSubscription m_subscription;
    bool m_loading = false;
    bool m_loaded = false;
};

} // namespace solvanta
