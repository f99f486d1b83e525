/*
 * Opens and runs confirmation dialogs. Each factory builds a model with its flow and hands it to
 * opened(), which creates the QML dialog over the host and makes it the model's parent. The dialog
 * calls answer(): "No" or an alert closes it at once, while "Yes" starts run(). run() awaits the
 * action, runs `after` if the container still lives, and closes an awaiting dialog whose context
 * remains. closeWith() asks the dialog to close, and closed() emits finished only once.
 */
#include "global/action/confirmation_model.h"

#include "core/state/engine_container.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

namespace solvanta {

Q_LOGGING_CATEGORY(lcConfirmation, "solvanta.confirmation")

ConfirmationModel::ConfirmationModel(QQuickItem *host, DialogTexts texts, Flow flow)
    : QObject(host),
      m_texts(std::move(texts)),
      m_flow(flow)
{}

ConfirmationModel *ConfirmationModel::awaiting(QQuickItem *host, QQuickItem *context, DialogTexts texts, Action action,
                                               After after)
{
    auto *model = new ConfirmationModel(host, std::move(texts), Flow::Awaiting);
    model->m_context = context;
    model->m_action = std::move(action);
    model->m_after = std::move(after);
    return opened(model, host);
}

ConfirmationModel *ConfirmationModel::starting(QQuickItem *host, DialogTexts texts, Action action)
{
    auto *model = new ConfirmationModel(host, std::move(texts), Flow::Starting);
    model->m_action = std::move(action);
    return opened(model, host);
}

namespace {
// An already finished task, so a synchronous action still fits the Action type.
QCoro::Task<> done()
{
    co_return;
}
} // namespace

ConfirmationModel::Action ConfirmationModel::instant(std::function<void(state::ProviderContainer &)> run)
{
    return [run = std::move(run)](state::ProviderContainer &container) {
        // The work happens inside the call; the returned task leaves nothing to await.
        run(container);
        return done();
    };
}

ConfirmationModel *ConfirmationModel::alert(QQuickItem *host, DialogTexts texts)
{
    return opened(new ConfirmationModel(host, std::move(texts), Flow::Alert), host);
}

// Shows the kit's dialog for the model over the host's window.
ConfirmationModel *ConfirmationModel::opened(ConfirmationModel *model, QQuickItem *host)
{
    QQmlEngine *engine = state::engineOf(host);
    // Without an engine there is no dialog: the model is deleted later and the caller gets
    // nullptr, as when creation fails.
    if (!engine) {
        qCWarning(lcConfirmation) << "no screen to show" << model->m_texts.title << "over";
        model->deleteLater();
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Solvanta/global/action/ConfirmationDialog.qml")));
    // QML's own createObject, so that the popup finds its window through its parent.
    QObject *dialog = nullptr;
    const QVariantMap properties{{QStringLiteral("model"), QVariant::fromValue(model)}};
    QMetaObject::invokeMethod(&component, "createObject", Q_RETURN_ARG(QObject *, dialog), Q_ARG(QObject *, host),
                              Q_ARG(QVariantMap, properties));
    if (!dialog) {
        qCWarning(lcConfirmation) << "dialog not created:" << component.errorString();
        model->deleteLater();
        return nullptr;
    }
    // The dialog owns its model from now on: they leave together.
    model->setParent(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    return model;
}

void ConfirmationModel::answer(bool yes)
{
    if (m_closed)
        return;
    // A refusal closes with false; an alert closes with whatever was answered and runs nothing.
    if (!yes || m_flow == Flow::Alert) {
        closeWith(yes);
        return;
    }
    auto *container = state::containerOf(this);
    // A second "Yes" while a request is pending does nothing until run() clears the flag.
    if (!container || m_pending)
        return;
    m_pending = true;
    Q_EMIT busyChanged();
    // Started and not awaited; the QPointer and the alive token let run() tell afterwards what
    // still exists.
    run(this, container, container->aliveToken(), m_action, m_after);
}

QCoro::Task<> ConfirmationModel::run(QPointer<ConfirmationModel> self, state::ProviderContainer *container,
                                     std::weak_ptr<bool> containerAlive, Action action, After after)
{
    co_await action(*container);
    // If the container went away during the request, neither `after` nor the model is touched.
    if (containerAlive.expired())
        co_return;
    if (after)
        after(*container);
    // `after` still runs when the model is gone, since it works on the container, not the dialog.
    if (!self)
        co_return;
    // Clearing the flag lets a starting dialog send again; busy() reports it only for the awaiting
    // flow.
    self->m_pending = false;
    Q_EMIT self->busyChanged();
    // The dialog closes only while the control that asked is still there.
    if (self->m_flow == Flow::Awaiting && self->m_context)
        self->closeWith(true);
}

void ConfirmationModel::closeWith(bool result)
{
    // After closed() a close request is dropped; before it, m_result takes the latest answer.
    if (m_closed)
        return;
    m_result = result;
    Q_EMIT closeRequested();
}

void ConfirmationModel::closed()
{
    if (m_closed)
        return;
    m_closed = true;
    // A dismissal without an answer leaves m_result empty and gives an undefined QVariant.
    Q_EMIT finished(m_result ? QVariant(*m_result) : QVariant());
}

} // namespace solvanta
