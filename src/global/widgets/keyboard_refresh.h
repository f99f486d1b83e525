#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Marks a list that the user can refresh (pull-to-refresh or its retry), so a key can refresh
// the one on screen. It fills the list it marks.
class RefreshTarget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RefreshTarget(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void refreshRequested();
};

// Refreshes what the keyboard's refresh means: every enabled target inside the page that is
// visible and lies within the window (a swipe view's other pages lie beside it).
class KeyboardRefresh : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Returns how many targets were asked.
    Q_INVOKABLE int refreshShown(QQuickItem *page) const;
};

} // namespace solvanta
