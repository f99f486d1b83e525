#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The open dialogs, menus and drawers, newest last, so back can close the topmost. A popup that
// is destroyed while open (its page left the stack after a confirmed action) leaves the list by
// itself: a dead entry would keep every shortcut switched off.
class PopupRegistry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QObject::QObject;

    [[nodiscard]] int count() const { return int(m_open.size()); }

    Q_INVOKABLE void add(QObject *popup);
    Q_INVOKABLE void remove(QObject *popup);
    // Closes the newest open popup; false when none is open.
    Q_INVOKABLE bool closeTop();
    // Every one, unanswered (the lock came).
    Q_INVOKABLE void closeAll();

Q_SIGNALS:
    void countChanged();

private:
    void prune();

    QList<QPointer<QObject>> m_open;
};

} // namespace solvanta
