/*
 * Moves an item within its parent's child order so Tab reaches it before or after a sibling;
 * either call does nothing unless both are non-null, distinct and share one parent.
 */
#include "global/widgets/tab_order.h"

namespace solvanta {

namespace {
bool siblings(const QQuickItem *item, const QQuickItem *sibling)
{
    return item && sibling && item != sibling && item->parentItem() == sibling->parentItem();
}
} // namespace

void TabOrder::placeBefore(QQuickItem *item, QQuickItem *sibling)
{
    if (siblings(item, sibling))
        item->stackBefore(sibling);
}

void TabOrder::placeAfter(QQuickItem *item, QQuickItem *sibling)
{
    if (siblings(item, sibling))
        item->stackAfter(sibling);
}

} // namespace solvanta
