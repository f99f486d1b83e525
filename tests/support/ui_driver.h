#pragma once

// Drives QML screens like a person: find items by objectName, click their centre, type keys.

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace solvanta::testing {

inline QQuickWindow *appWindow(QQmlApplicationEngine &engine)
{
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// Walks the visual tree (delegates and popups included), newest items last.
inline QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (auto *found = findVisible(*it, name))
            return found;
    }
    return nullptr;
}

// The first visible item of that name below `root`, in tree order (the first card before the second).
inline QQuickItem *findFirstVisible(QQuickItem *root, const QString &name)
{
    for (auto *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (auto *found = findFirstVisible(child, name))
            return found;
    }
    return nullptr;
}

// The first visible item with this objectName anywhere in the window (popups included).
inline QQuickItem *findItem(QQuickWindow *window, const QString &name)
{
    if (!window)
        return nullptr;
    QQuickItem *root = window->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return findVisible(root, name);
}

// A freshly made item is clickable once it and its layouts have been laid out: a layout places
// its children when it is polished, and a click before that lands where the item is not yet.
inline bool laidOut(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(p))
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

// Like a person, it clicks a disabled item too; the item then ignores the click.
inline bool click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    if (!item || !item->window() || !item->isVisible())
        return false;
    const QPointer<QQuickItem> guard(item);
    if (!QTest::qWaitFor([&] { return !guard || laidOut(item); }, 5000) || !guard)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), button, Qt::NoModifier, centre.toPoint());
    return true;
}

// Chooses the entry `text` of a drop-down (entries named "choice_<text>") as a person does: opens
// its list, waits until the list is open and the entry lies within it, clicks the entry, and
// waits until the list has closed on that choice. The list makes its entries as it lays them out,
// so an entry that exists is not yet one that can be clicked.
inline bool chooseIn(QQuickItem *combo, const QString &text)
{
    auto *popup = combo ? combo->property("popup").value<QObject *>() : nullptr;
    if (!popup || !click(combo))
        return false;
    const QString name = QStringLiteral("choice_") + text;
    const auto shownEntry = [&]() -> QQuickItem * {
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        if (!list || !popup->property("opened").toBool())
            return nullptr;
        QQuickItem *entry = findVisible(list, name);
        const QPointF centre =
            entry ? entry->mapToItem(list, QPointF(entry->width() / 2, entry->height() / 2)) : QPointF();
        return entry && entry->width() > 0 && entry->height() > 0 && list->contains(centre) ? entry : nullptr;
    };
    return QTest::qWaitFor([&] { return shownEntry() != nullptr; }) && click(shownEntry()) &&
        QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }) &&
        combo->property("currentText").toString() == text;
}

inline void type(QQuickItem *item, const QString &text)
{
    item->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(item->window(), c.toLatin1());
}

// The QML objectName of the page on top of the route stack, once its transition is over.
inline QString currentPage(QQuickWindow *window)
{
    auto *stack = findItem(window, QStringLiteral("routeStack"));
    if (!stack || stack->property("busy").toBool())
        return {};
    auto *current = stack->property("currentItem").value<QQuickItem *>();
    return current ? current->objectName() : QString();
}

} // namespace solvanta::testing
