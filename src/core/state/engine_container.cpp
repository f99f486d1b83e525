/*
 * Maps each QML engine to its provider container in a process-wide table, and drops an engine's
 * entry when that engine is destroyed. A QML object finds its container by walking up to the
 * nearest object that a QML engine made.
 */
#include "core/state/engine_container.h"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace solvanta::state {

namespace {
QHash<QQmlEngine *, QPointer<ProviderContainer>> &registry()
{
    // QPointer makes a deleted container read as null instead of dangling.
    static QHash<QQmlEngine *, QPointer<ProviderContainer>> engines;
    return engines;
}
} // namespace

void installContainer(QQmlEngine *engine, ProviderContainer *container)
{
    registry().insert(engine, container);
    QObject::connect(engine, &QObject::destroyed, [engine] { registry().remove(engine); });
}

ProviderContainer *containerOf(QQmlEngine *engine)
{
    return registry().value(engine);
}

QQmlEngine *engineOf(const QObject *object)
{
    const QObject *o = object;
    while (o) {
        if (QQmlEngine *engine = qmlEngine(o))
            return engine;
        // An item a control made for itself may have its control only as visual parent.
        const auto *item = qobject_cast<const QQuickItem *>(o);
        // The QObject parent is tried first; the visual parent is used only when there is none.
        o = o->parent() ? o->parent() : (item ? item->parentItem() : nullptr);
    }
    return nullptr;
}

ProviderContainer *containerOf(const QObject *qmlObject)
{
    return containerOf(engineOf(qmlObject));
}

} // namespace solvanta::state
