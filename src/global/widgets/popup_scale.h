#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace solvanta {

// Draws a pop-up at the scale its window draws the page at. Qt Quick puts every pop-up in the
// window's overlay, beside the scaled page rather than in it, so a menu opened from a card would
// otherwise be drawn at layout size next to a card 1.45 times larger. A transform, not the
// pop-up's own scale, so that the style's grow-and-fade entrance still has that to itself.
class PopupScale : public QQuickTransform
{
    Q_OBJECT
    QML_ELEMENT
    // The background of the pop-up to scale: it lies on the pop-up's item.
    Q_PROPERTY(QQuickItem *background READ background WRITE setBackground NOTIFY backgroundChanged)

public:
    // Where a pop-up stands: at the corner Qt worked out for it (menus, lists, tool tips), in the
    // middle of the window (dialogs), or sliding in from the window's left edge (the side menu).
    enum class Anchor { Corner, Centre, LeftEdge };
    // The top-left corner of the pop-up drawn `factor` times its size, given where Qt placed it at
    // its own size and the item it opened from (`opener`), in the coordinates of a window of size
    // `window`.
    static QPointF scaledCorner(const QRectF &placed, double factor, Anchor anchor, const QSizeF &window,
                                const QRectF &opener = {});

    using QQuickTransform::QQuickTransform;

    [[nodiscard]] QQuickItem *background() const { return m_background; }
    void setBackground(QQuickItem *background);

    void applyTo(QMatrix4x4 *matrix) const override;

Q_SIGNALS:
    void backgroundChanged();

private:
    void attach();
    void follow(QQuickWindow *window);
    void place();
    [[nodiscard]] Anchor anchor() const;

    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    double m_factor = 1;
    // From where Qt placed the pop-up's item to where the scaled one stands.
    QPointF m_offset;
};

} // namespace solvanta
