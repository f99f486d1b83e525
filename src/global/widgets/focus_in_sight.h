#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace solvanta {

// Keeps the control that takes the keys inside a form's Flickable in sight: in a short window Tab
// would otherwise move into the part of the form that is scrolled away.
class FocusInSight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)

public:
    // Kept between the control and the view's edge, in the form's units.
    static constexpr double margin = 8;
    // The content position that shows the span from `top` to `bottom` (content coordinates) in a
    // view `viewHeight` high over content `contentHeight` high, moved as little as possible from
    // `contentY`; a span taller than the view shows its top.
    static double contentYShowing(double top, double bottom, double contentY, double viewHeight, double contentHeight);

    using QObject::QObject;

    [[nodiscard]] QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

Q_SIGNALS:
    void flickableChanged();

private:
    void follow(QQuickWindow *window);
    void reveal();

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
};

} // namespace solvanta
