#include "global/widgets/popup_scale.h"

#include "global/helper/responsive.h"

#include <QMatrix4x4>
#include <QQuickWindow>

#include <algorithm>

namespace solvanta {

QPointF PopupScale::scaledCorner(const QRectF &placed, double factor, Anchor anchor, const QSizeF &window,
                                 const QRectF &opener)
{
    const QSizeF size = placed.size() * factor;
    switch (anchor) {
    case Anchor::Centre:
        return placed.center() - QPointF(size.width() / 2, size.height() / 2);
    case Anchor::LeftEdge:
        return {placed.x() * factor, placed.y()};
    case Anchor::Corner:
        break;
    }
    double y = placed.y();
    // One that the larger size takes past the window's bottom edge opens over what it opened from
    // (a menu under a button near the bottom), one past the top edge under it, when it fits there.
    // Qt did not see it leave: at its own size it fitted, or Qt pushed it back in at that size.
    if (!opener.isEmpty()) {
        const double over = opener.top() - size.height();
        if (y + size.height() > window.height() && over >= 0)
            y = over;
        else if (y < 0 && opener.bottom() + size.height() <= window.height())
            y = opener.bottom();
    }
    // Else back into the window; when too large for it, its top-left shows.
    return {std::max(0.0, std::min(placed.x(), window.width() - size.width())),
            std::max(0.0, std::min(y, window.height() - size.height()))};
}

void PopupScale::setBackground(QQuickItem *background)
{
    if (m_background == background)
        return;
    if (m_background)
        disconnect(m_background, nullptr, this, nullptr);
    m_background = background;
    if (background)
        connect(background, &QQuickItem::parentChanged, this, &PopupScale::attach);
    attach();
    Q_EMIT backgroundChanged();
}

void PopupScale::applyTo(QMatrix4x4 *matrix) const
{
    matrix->translate(float(m_offset.x()), float(m_offset.y()));
    matrix->scale(float(m_factor), float(m_factor));
}

// The background is given to its pop-up's item once the pop-up is made; that item stays the same
// for the pop-up's life.
void PopupScale::attach()
{
    QQuickItem *item = m_background ? m_background->parentItem() : nullptr;
    if (m_item || !item || !item->parent() || !item->parent()->inherits("QQuickPopup"))
        return;
    m_item = item;
    appendToItem(item);
    for (const auto changed :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(item, changed, this, &PopupScale::place);
    connect(item, &QQuickItem::windowChanged, this, &PopupScale::follow);
    follow(item->window());
}

void PopupScale::follow(QQuickWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        connect(window, &QWindow::widthChanged, this, &PopupScale::place);
        connect(window, &QWindow::heightChanged, this, &PopupScale::place);
    }
    place();
}

void PopupScale::place()
{
    // The pop-up's item lies in the window's overlay, which covers the window.
    QQuickItem *overlay = m_item ? m_item->parentItem() : nullptr;
    if (!overlay || !m_window)
        return;
    const double factor = responsive::scaleFor(m_window->width());
    const QRectF placed(m_item->position(), m_item->size());
    const auto *opener = m_item->parent()->property("parent").value<QQuickItem *>();
    const QRectF openerRect = opener && opener != overlay
        ? opener->mapRectToItem(overlay, QRectF(0, 0, opener->width(), opener->height()))
        : QRectF();
    m_factor = factor;
    m_offset = scaledCorner(placed, factor, anchor(), overlay->size(), openerRect) - placed.topLeft();
    update();
}

PopupScale::Anchor PopupScale::anchor() const
{
    const QObject *popup = m_item->parent();
    if (popup->inherits("QQuickDrawer"))
        return popup->property("edge").toInt() == Qt::LeftEdge ? Anchor::LeftEdge : Anchor::Corner;
    const auto *anchors = popup->property("anchors").value<QObject *>();
    const bool centred = anchors && anchors->property("centerIn").value<QQuickItem *>();
    return centred ? Anchor::Centre : Anchor::Corner;
}

} // namespace solvanta
