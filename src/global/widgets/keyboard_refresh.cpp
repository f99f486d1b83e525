/*
 * Walks a page's item tree depth first, gathering enabled RefreshTargets that are visible and
 * intersect the window, then emits refreshRequested on each and returns how many were asked.
 */
#include "global/widgets/keyboard_refresh.h"

#include <QQuickWindow>

namespace solvanta {

RefreshTarget::RefreshTarget(QQuickItem *parent) : QQuickItem(parent) {}

namespace {

bool onScreen(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The window's rectangle in scene coordinates; a swipe view's neighbouring page lies outside
    // it and is skipped.
    return shown.intersects(QRectF(0, 0, window->width(), window->height()));
}

void collect(QQuickItem *item, QList<RefreshTarget *> &found)
{
    // An invisible item hides its whole subtree.
    if (!item->isVisible())
        return;
    if (auto *target = qobject_cast<RefreshTarget *>(item)) {
        if (target->isEnabled() && onScreen(target))
            found << target;
        // A target's children are not searched, so a target nested inside another is never
        // collected.
        return;
    }
    for (QQuickItem *child : item->childItems())
        collect(child, found);
}

} // namespace

int KeyboardRefresh::refreshShown(QQuickItem *page) const
{
    // No page: no target is asked.
    if (!page)
        return 0;
    QList<RefreshTarget *> found;
    collect(page, found);
    // Collected first: a refresh may rebuild the tree it was found in.
    for (RefreshTarget *target : found)
        Q_EMIT target->refreshRequested();
    return int(found.size());
}

} // namespace solvanta
