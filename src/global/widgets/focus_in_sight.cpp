/*
 * Scrolls a Flickable so the item with active focus stays in view. setFlickable rewires the
 * flickable's windowChanged signal to follow, follow moves the activeFocusItemChanged connection
 * to the current window, and reveal computes the new contentY through contentYShowing. Only focus
 * that lands inside the flickable's contentItem moves it.
 */
#include "global/widgets/focus_in_sight.h"

#include <QQuickWindow>

#include <algorithm>

namespace solvanta {

double FocusInSight::contentYShowing(double top, double bottom, double contentY, double viewHeight,
                                     double contentHeight)
{
    double wanted = contentY;
    // Example: view 200 high at contentY 0, control from 250 to 280: 288 > 200, so wanted becomes
    // 288 - 200 = 88. The top check runs after this one, so for a span taller than the view its
    // top wins.
    if (bottom + margin > contentY + viewHeight)
        wanted = bottom + margin - viewHeight;
    if (top - margin < wanted)
        wanted = top - margin;
    // Kept between 0 and the last scrollable position; content shorter than the view always gives
    // 0.
    return std::clamp(wanted, 0.0, std::max(0.0, contentHeight - viewHeight));
}

void FocusInSight::setFlickable(QQuickItem *flickable)
{
    if (m_flickable == flickable)
        return;
    // Drops every connection from the old flickable so its windowChanged no longer re-follows.
    if (m_flickable)
        disconnect(m_flickable, nullptr, this, nullptr);
    m_flickable = flickable;
    if (flickable)
        connect(flickable, &QQuickItem::windowChanged, this, &FocusInSight::follow);
    follow(flickable ? flickable->window() : nullptr);
    Q_EMIT flickableChanged();
}

void FocusInSight::follow(QQuickWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusInSight::reveal);
}

void FocusInSight::reveal()
{
    auto *content = m_flickable ? m_flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    // Focus outside this flickable's content, or no focus at all, leaves the position alone.
    if (!content || !focused || !content->isAncestorOf(focused))
        return;
    const QRectF shown = focused->mapRectToItem(content, QRectF(0, 0, focused->width(), focused->height()));
    const double contentY = m_flickable->property("contentY").toDouble();
    const double wanted = contentYShowing(shown.top(), shown.bottom(), contentY, m_flickable->height(),
                                          m_flickable->property("contentHeight").toDouble());
    if (wanted != contentY)
        m_flickable->setProperty("contentY", wanted);
}

} // namespace solvanta
