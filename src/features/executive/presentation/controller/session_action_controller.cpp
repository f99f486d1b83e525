/*
 * Shows a confirmation dialog made from a QML component and runs the confirmed action as a
 * coroutine. confirm creates the dialog under the screen and relays its actionTriggered and closed
 * signals to C++ through ActionRelay objects parented to the dialog. The answer is kept in a
 * dynamic property. runConfirmed awaits the action, runs after and then closes the dialog with
 * true. The container's alive token guards each step that follows a click or an await, and the
 * dialog deletes itself once closed.
 */
#include "session_action_controller.h"

#include "../../../../core/state/provider_container.h"
#include "../../../../global/helper/app_scope.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace solvanta {

Q_LOGGING_CATEGORY(lcSessionAction, "solvanta.session.action")

namespace {
// Forwards a QML dialog's actionTriggered(label) to a C++ function.
class ActionRelay : public QObject
{
    Q_OBJECT
public:
    // Parented to the dialog, so the relay and the function it holds are destroyed with the
    // dialog.
    ActionRelay(QObject *dialog, std::function<void(const QString &)> onAction)
        : QObject(dialog), m_onAction(std::move(onAction))
    {
    }
public Q_SLOTS:
    void triggered(const QString &label) { m_onAction(label); }
    // Serves signals that carry no label, such as closed; the function then gets an empty string.
    void fired() { m_onAction(QString()); }

private:
    std::function<void(const QString &)> m_onAction;
};

// A dynamic property: Dialog's own "result" is an int code.
constexpr const char *answerProperty = "sessionAnswer";

// Shown from open() until closed, its opening transition included.
bool isShown(QObject *dialog)
{
    return dialog && dialog->property("visible").toBool();
}

void closeWith(QObject *dialog, const QVariant &result)
{
    dialog->setProperty(answerProperty, result);
    QMetaObject::invokeMethod(dialog, "close");
}
} // namespace

void SessionActionController::setDialog(QQmlComponent *dialog)
{
    // Emits only when the component actually changes.
    if (m_dialog == dialog)
        return;
    m_dialog = dialog;
    Q_EMIT dialogChanged();
}

QObject *SessionActionController::confirm(QQuickItem *context, const Confirmation &confirmation, Action action,
                                          After after, std::function<void(std::optional<bool>)> done)
{
    // A null context gives no container, so the call ends with a warning and returns null.
    state::ProviderContainer *container = context ? AppScope::containerOf(context) : nullptr;
    if (!m_dialog || !container) {
        qCWarning(lcSessionAction) << "no dialog component or no container for" << confirmation.title;
        return nullptr;
    }
    // The dialog belongs to the screen, so it stays open when the card that asked goes away.
    QObject *host = qobject_cast<QQuickItem *>(parent()) ? parent() : context;
    // The same path as QML's createObject, so the popup finds its window through its parent.
    QObject *dialog = nullptr;
    const QVariantMap properties{{QStringLiteral("title"), confirmation.title},
                                 {QStringLiteral("message"), confirmation.message},
                                 {QStringLiteral("actions"), confirmation.actions}};
    QMetaObject::invokeMethod(m_dialog, "createObject", Q_RETURN_ARG(QObject *, dialog), Q_ARG(QObject *, host),
                              Q_ARG(QVariantMap, properties));
    if (!dialog) {
        qCWarning(lcSessionAction) << "dialog not created:" << m_dialog->errorString();
        return nullptr;
    }
    dialog->setObjectName(QStringLiteral("confirmDialog"));
    // Cleared first, so a dialog dismissed without a button leaves an invalid value, which is read
    // later as no answer.
    dialog->setProperty(answerProperty, QVariant());

    QPointer<QObject> guardedDialog(dialog);
    QPointer<QQuickItem> guardedContext(context);
    // Held weakly: once the token expires, the relay ignores any further clicks.
    std::weak_ptr<bool> alive = container->aliveToken();
    auto *relay = new ActionRelay(dialog, [=](const QString &label) {
        if (alive.expired())
            return;
        // Any label other than "Yes", "No" included, closes the dialog with false.
        if (label == QLatin1String("Yes"))
            runConfirmed(guardedDialog, guardedContext, container, alive, action, after);
        else
            closeWith(guardedDialog, false);
    });
    connect(dialog, SIGNAL(actionTriggered(QString)), relay, SLOT(triggered(QString)));

    QPointer<SessionActionController> self(this);
    // Captures the raw dialog pointer because it runs from the dialog's own closed signal.
    // deleteLater then removes the dialog together with both relays.
    auto finish = [dialog, self, done] {
        const QVariant result = dialog->property(answerProperty);
        if (done)
            done(result.isValid() ? std::optional<bool>(result.toBool()) : std::nullopt);
        if (self)
            Q_EMIT self->answered(result);
        dialog->deleteLater();
    };
    connect(dialog, SIGNAL(closed()), new ActionRelay(dialog, [finish](const QString &) { finish(); }),
            SLOT(fired()));
    QMetaObject::invokeMethod(dialog, "open");
    return dialog;
}

QCoro::Task<> SessionActionController::runConfirmed(QPointer<QObject> dialog, QPointer<QQuickItem> context,
                                                    state::ProviderContainer *container,
                                                    std::weak_ptr<bool> containerAlive, Action action, After after)
{
    co_await action(*container);
    // The container may be gone by the time the awaited action ends. The token check keeps after
    // and the close from touching it.
    if (containerAlive.expired())
        co_return;
    after(*container);
    // If the card that asked is gone, or the dialog is already closed, the dialog is left as it
    // is, but after has still run.
    if (context && isShown(dialog))
        closeWith(dialog, true);
}

} // namespace solvanta

#include "session_action_controller.moc"
