#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Where a drop-down's list opens, in its field's own units: under the field when the list fits
// there, else over it when it fits there, else on the roomier side cut to the room. The room is
// measured when the list opens; a list that grows while open is placed again in that room.
class DropDownPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *field READ field WRITE setField NOTIFY fieldChanged)
    Q_PROPERTY(double listHeight READ listHeight WRITE setListHeight NOTIFY listHeightChanged)
    Q_PROPERTY(double y READ y NOTIFY placed)
    Q_PROPERTY(double height READ height NOTIFY placed)

public:
    struct Place {
        bool under = true;
        double height = 0;
    };
    static Place place(double listHeight, double roomAbove, double roomBelow);
    // Kept clear between a list and the window's edge, in window pixels.
    static constexpr double windowMargin = 8;

    using QObject::QObject;

    [[nodiscard]] QQuickItem *field() const { return m_field; }
    void setField(QQuickItem *field);
    [[nodiscard]] double listHeight() const { return m_listHeight; }
    void setListHeight(double height);
    [[nodiscard]] double y() const { return m_y; }
    [[nodiscard]] double height() const { return m_height; }

    // Measures the room above and below the field in its window; called as the list opens.
    Q_INVOKABLE void measure();

Q_SIGNALS:
    void fieldChanged();
    void listHeightChanged();
    void placed();

private:
    void update();

    QPointer<QQuickItem> m_field;
    double m_listHeight = 0;
    double m_roomAbove = 0;
    double m_roomBelow = 0;
    double m_y = 0;
    double m_height = 0;
};

} // namespace solvanta
