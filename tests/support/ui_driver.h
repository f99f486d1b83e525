#pragma once

// Drives QML screens like a person: find items by objectName, click their centre, type keys.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace solvanta::testing {

inline QQuickWindow *appWindow(QQmlApplicationEngine &engine)
{
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// The first visible item with this objectName anywhere under the window (popups included).
inline QQuickItem *findItem(QQuickWindow *window, const QString &name)
{
    if (!window)
        return nullptr;
    const auto items = window->contentItem()->findChildren<QQuickItem *>(name);
    for (auto *item : items) {
        if (item->isVisible())
            return item;
    }
    for (QObject *object : window->findChildren<QObject *>(name)) {
        if (auto *item = qobject_cast<QQuickItem *>(object); item && item->isVisible())
            return item;
    }
    return nullptr;
}

inline bool click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    if (!item || !item->window() || !item->isVisible() || !item->isEnabled())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), button, Qt::NoModifier, centre.toPoint());
    return true;
}

inline void type(QQuickItem *item, const QString &text)
{
    item->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(item->window(), c.toLatin1());
}

// The QML objectName of the page on top of the route stack.
inline QString currentPage(QQuickWindow *window)
{
    auto *stack = window ? window->contentItem()->findChild<QQuickItem *>(QStringLiteral("routeStack")) : nullptr;
    if (!stack)
        return {};
    auto *current = stack->property("currentItem").value<QQuickItem *>();
    return current ? current->objectName() : QString();
}

} // namespace solvanta::testing
