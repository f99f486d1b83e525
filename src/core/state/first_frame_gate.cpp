#include "core/state/first_frame_gate.h"

#include "core/state/engine_container.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace solvanta::state {

FirstFrameGate *FirstFrameGate::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return of(qmlEngine);
}

FirstFrameGate *FirstFrameGate::of(QQmlEngine *engine)
{
    if (auto *gate = engine->findChild<FirstFrameGate *>(QString(), Qt::FindDirectChildrenOnly))
        return gate;
    auto *gate = new FirstFrameGate(engine);
    // The engine owns it as its child, also when QML holds it as a singleton.
    QJSEngine::setObjectOwnership(gate, QJSEngine::CppOwnership);
    return gate;
}

void FirstFrameGate::whenPassed(const QObject *qmlObject, const QObject *context, std::function<void()> work)
{
    QQmlEngine *engine = engineOf(qmlObject);
    FirstFrameGate *gate = engine ? of(engine) : nullptr;
    if (!gate || gate->passed()) {
        work();
        return;
    }
    connect(gate, &FirstFrameGate::passedChanged, context, std::move(work), Qt::SingleShotConnection);
}

void FirstFrameGate::hold()
{
    m_passed = false;
}

void FirstFrameGate::passAfterFirstFrame(QQuickWindow *window)
{
    if (m_passed)
        return;
    if (!window) {
        pass();
        return;
    }
    // Queued: the frame may be swapped on the render thread, and the work belongs after it.
    connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameGate::pass,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void FirstFrameGate::pass()
{
    if (m_passed)
        return;
    m_passed = true;
    Q_EMIT passedChanged();
}

} // namespace solvanta::state
