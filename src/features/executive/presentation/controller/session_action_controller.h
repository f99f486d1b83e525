#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <functional>
#include <optional>

#include "../../../../core/state/providers.h"

#include <QQuickItem>

namespace solvanta {

// What a confirmation dialog says, and the action its "Yes" runs.
struct Confirmation {
    QString title;
    QString message;
    QStringList actions{QStringLiteral("No"), QStringLiteral("Yes")};
    friend bool operator==(const Confirmation &, const Confirmation &) = default;
};

// Runs one action of a notifier, keeping the notifier alive until it has ended.
template<class N, class Method>
QCoro::Task<> runNotifier(state::ProviderContainer &container, const state::NotifierProvider<N> &provider,
                          Method method, qint64 slotId)
{
    const state::ProviderSubscription keep = container.listen(provider, [] {});
    const std::shared_ptr<N> notifier = container.notifier(provider);
    co_await ((*notifier).*method)(slotId);
}

// Base of the controllers that confirm a session action in a dialog and then run it. The screen
// gives the dialog component (an AppAlertDialog); the flow itself lives here.
class SessionActionController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DashboardController or EDashboardController")
    Q_PROPERTY(QQmlComponent *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQmlComponent *dialog() const { return m_dialog; }
    void setDialog(QQmlComponent *dialog);

    // The request of a confirmed action; the container outlives it.
    using Action = std::function<QCoro::Task<>(state::ProviderContainer &)>;
    // Afterwards, whatever the outcome (the list invalidation).
    using After = std::function<void(state::ProviderContainer &)>;

    // Opens the dialog over `context`. "No" closes it with false; "Yes" runs `action`, keeps the
    // dialog open meanwhile, then runs `after` and, if `context` still exists and the dialog is
    // still shown, closes it with true. Dismissing it gives no answer. `done` gets the answer.
    QObject *confirm(QQuickItem *context, const Confirmation &confirmation, Action action, After after,
                     std::function<void(std::optional<bool>)> done = {});

Q_SIGNALS:
    void dialogChanged();
    // The answer of a dialog: true after a confirmed request, false for "No", undefined when dismissed.
    void answered(const QVariant &result);

private:
    static QCoro::Task<> runConfirmed(QPointer<QObject> dialog, QPointer<QQuickItem> context,
                                      state::ProviderContainer *container, std::weak_ptr<bool> containerAlive,
                                      Action action, After after);

    QPointer<QQmlComponent> m_dialog;
};

} // namespace solvanta
