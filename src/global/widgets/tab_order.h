#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Tab goes through an item's children in the order they are kept; this lets QML put one child
// before or after a sibling (QQuickItem's stacking calls are not open to QML).
class TabOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void placeBefore(QQuickItem *item, QQuickItem *sibling);
    Q_INVOKABLE static void placeAfter(QQuickItem *item, QQuickItem *sibling);
};

} // namespace solvanta
