#pragma once

#include "core/state/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace solvanta {

// What a dialog says: its title, its text and its actions in order; the last one is the yes.
struct DialogTexts {
    QString title;
    QString message;
    QStringList actions{QStringLiteral("No"), QStringLiteral("Yes")};
    friend bool operator==(const DialogTexts &, const DialogTexts &) = default;
};

// One confirmation dialog: the texts it shows and the flow behind its answer. The dialog
// (ConfirmationDialog.qml) binds to this model and answers through answer(); the model decides
// what runs and when the dialog closes. The dialog belongs to the screen that asked (the host)
// and the model to the dialog, so both leave with the screen.
class ConfirmationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Confirmations are opened by their flows")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QStringList actions READ actions CONSTANT)
    // A confirmed action is still running; the actions stay enabled.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // A confirmed request; the container outlives it.
    using Action = std::function<QCoro::Task<>(state::ProviderContainer &)>;
    // What follows the request, whatever its outcome (a list's invalidation).
    using After = std::function<void(state::ProviderContainer &)>;

    // "Yes" runs `action` with the dialog open, then `after`, then closes the dialog with true if
    // `context` (the control that asked) is still there. Each "Yes" sends its own request.
    static ConfirmationModel *awaiting(QQuickItem *host, QQuickItem *context, DialogTexts texts, Action action,
                                       After after);
    // "Yes" runs `action` and leaves the dialog open: the action's button reacts to the outcome,
    // and going back takes the dialog away with its screen. Once the outcome has arrived, "Yes"
    // may send again (after a refusal the dialog is still there).
    static ConfirmationModel *starting(QQuickItem *host, DialogTexts texts, Action action);
    // An action that is over as soon as it ran.
    static Action instant(std::function<void(state::ProviderContainer &)> run);
    // A notice: its one action closes it.
    static ConfirmationModel *alert(QQuickItem *host, DialogTexts texts);

    [[nodiscard]] QString title() const { return m_texts.title; }
    [[nodiscard]] QString message() const { return m_texts.message; }
    [[nodiscard]] QStringList actions() const { return m_texts.actions; }
    [[nodiscard]] bool busy() const { return m_pending && m_flow == Flow::Awaiting; }

    // "No" (false) or "Yes" (true).
    Q_INVOKABLE void answer(bool yes);
    // The dialog is gone: closed with its answer, or dismissed (tapping outside, Escape, back) without one.
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void busyChanged();
    // Asks the dialog to close.
    void closeRequested();
    // The dialog's result once closed: true after a confirmed request, false for "No", undefined when dismissed.
    void finished(const QVariant &result);

private:
    enum class Flow { Awaiting, Starting, Alert };
    ConfirmationModel(QQuickItem *host, DialogTexts texts, Flow flow);
    static ConfirmationModel *opened(ConfirmationModel *model, QQuickItem *host);
    void closeWith(bool result);
    static QCoro::Task<> run(QPointer<ConfirmationModel> self, state::ProviderContainer *container,
                             std::weak_ptr<bool> containerAlive, Action action, After after);

    DialogTexts m_texts;
    Flow m_flow;
    QPointer<QQuickItem> m_context;
    Action m_action;
    After m_after;
    // One request at a time: "Yes" while one is pending does nothing.
    bool m_pending = false;
    std::optional<bool> m_result;
    bool m_closed = false;
};

} // namespace solvanta
