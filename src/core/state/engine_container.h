#pragma once

#include "core/state/provider_container.h"

class QQmlEngine;

namespace solvanta::state {

// Each QML engine shows one container: the app's, or a test's. Install it before loading QML.
void installContainer(QQmlEngine *engine, ProviderContainer *container);
ProviderContainer *containerOf(QQmlEngine *engine);
// The engine that made a QML object, or the nearest object above it that QML made.
QQmlEngine *engineOf(const QObject *object);
// The container of that engine.
ProviderContainer *containerOf(const QObject *qmlObject);

} // namespace solvanta::state
