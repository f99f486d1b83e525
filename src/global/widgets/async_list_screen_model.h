#pragma once

#include "core/state/screen_model.h"

#include <functional>
#include <memory>

namespace solvanta {

// A screen model that shows one asynchronous list: what AsyncDisplay shows (loading, error or
// data), the error's text, whether the list is empty, and the refresh behind the error view's
// retry, the empty view's "REFRESH" and the pull-to-refresh. Subclasses say which provider is
// shown and how its data becomes their rows.
class AsyncListScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a list screen model")
    Q_PROPERTY(int shown READ shown NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // Whether the error view offers "Try again ".
    Q_PROPERTY(bool retryEnabled READ retryEnabled CONSTANT)

public:
    [[nodiscard]] int shown() const { return m_shown; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] bool empty() const { return m_empty; }
    [[nodiscard]] bool retryEnabled() const { return m_retryEnabled; }

    // Fetches the list again: its provider, or its whole family when the screen refreshes one.
    // A screen whose list is keyed by its own inputs also takes them over.
    Q_INVOKABLE virtual void refresh();

Q_SIGNALS:
    void changed();

protected:
    using ScreenModel::ScreenModel;

    // Shows `provider` from now on; `take` turns its data into rows and tells whether there are
    // any. With `keepShown`, what is on screen stays, without a loading view, until the new
    // provider has a result (data or error).
    template<class T, class Take>
    void show(const state::FutureProvider<T> &provider, Take take, bool keepShown = false)
    {
        m_shownProvider = &provider;
        m_keepShown = keepShown;
        m_taken.reset();
        watchAs(QStringLiteral("list"), provider, [this, &provider, take] { read<T>(provider, take); });
        read<T>(provider, take);
    }
    // Refreshing invalidates every member of the family instead.
    void refreshFamily(const void *family);
    void setRetryEnabled(bool enabled) { m_retryEnabled = enabled; }

private:
    template<class T, class Take>
    void read(const state::FutureProvider<T> &provider, const Take &take)
    {
        const auto &value = state::FutureProvider<T>::valueOf(*container().element(provider));
        const int shown = shownOf(value);
        if (m_keepShown && shown == AsyncShown::Loading)
            return;
        m_keepShown = false;
        bool empty = m_empty;
        // A value already taken is the same rows: a poll that brought nothing new costs nothing.
        if (const T *data = value.shownData(); data && data != m_taken.get()) {
            empty = !take(*data);
            m_taken = value.sharedValue();
        }
        update(shown, value.error() ? value.error()->toString() : QString(), empty);
    }
    void update(int shown, const QString &errorText, bool empty);

    const state::ProviderBase *m_shownProvider = nullptr;
    const void *m_family = nullptr;
    std::shared_ptr<const void> m_taken; // held, so that its address is not reused
    bool m_keepShown = false;
    int m_shown = AsyncShown::Loading;
    QString m_errorText;
    bool m_empty = true;
    bool m_retryEnabled = true;
};

} // namespace solvanta
