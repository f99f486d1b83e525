/*
 * Measures the room above and below a field, and place() chooses the side and the height. update
 * turns that choice into a y relative to the field and emits placed only when y or height changes.
 * setListHeight places the list again in the room stored by the last measure, while measure reads
 * the room afresh.
 */
#include "global/widgets/drop_down_placement.h"

#include <QQuickWindow>

#include <algorithm>

namespace solvanta {

DropDownPlacement::Place DropDownPlacement::place(double listHeight, double roomAbove, double roomBelow)
{
    if (listHeight <= roomBelow)
        return {true, listHeight};
    if (listHeight <= roomAbove)
        return {false, listHeight};
    // Example: list 300, room above 120, below 200: it fits on neither side, below is roomier, so
    // it opens under at 200. A tie goes under; negative room (field past an edge) becomes height
    // 0.
    const bool under = roomBelow >= roomAbove;
    return {under, std::max(0.0, under ? roomBelow : roomAbove)};
}

void DropDownPlacement::setField(QQuickItem *field)
{
    if (m_field == field)
        return;
    m_field = field;
    Q_EMIT fieldChanged();
}

void DropDownPlacement::setListHeight(double height)
{
    if (m_listHeight == height)
        return;
    m_listHeight = height;
    Q_EMIT listHeightChanged();
    update();
}

void DropDownPlacement::measure()
{
    if (!m_field || !m_field->window() || m_field->height() <= 0)
        return;
    // The field may be drawn larger than laid out (a wide window): the room is counted in its units.
    const QRectF shown = m_field->mapRectToScene(QRectF(0, 0, m_field->width(), m_field->height()));
    // Example: a field laid out 40 high and drawn 80 high gives factor 2, so the room in window
    // pixels is halved into the field's units.
    const double factor = shown.height() / m_field->height();
    m_roomAbove = (shown.top() - windowMargin) / factor;
    m_roomBelow = (m_field->window()->height() - shown.bottom() - windowMargin) / factor;
    update();
}

void DropDownPlacement::update()
{
    const Place p = place(m_listHeight, m_roomAbove, m_roomBelow);
    // Over the field, the list's top sits its own height above the field's top.
    const double y = p.under ? (m_field ? m_field->height() : 0) : -p.height;
    if (y == m_y && p.height == m_height)
        return;
    m_y = y;
    m_height = p.height;
    Q_EMIT placed();
}

} // namespace solvanta
