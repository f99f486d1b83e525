#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace solvanta::state {

// What the first screen does not show waits for the root window's first frame, so that frame
// comes sooner. One gate per QML engine; an engine whose start-up holds none (a test showing a
// single screen) is open from the start.
class FirstFrameGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)

public:
    static FirstFrameGate *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    // The gate of `engine`, made open on first use.
    static FirstFrameGate *of(QQmlEngine *engine);
    // Runs `work` now when the gate of the engine that made `qmlObject` is open (or there is no
    // such engine), else once it opens, unless `context` is gone by then.
    static void whenPassed(const QObject *qmlObject, const QObject *context, std::function<void()> work);

    [[nodiscard]] bool passed() const { return m_passed; }
    // Closes the gate; call before loading the root.
    void hold();
    // Opens the gate once `window` has shown its first frame.
    void passAfterFirstFrame(QQuickWindow *window);
    void pass();

Q_SIGNALS:
    void passedChanged();

private:
    explicit FirstFrameGate(QObject *parent) : QObject(parent) {}

    bool m_passed = true;
};

} // namespace solvanta::state
