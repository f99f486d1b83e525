/*
 * Keeps the open popups in a list, newest last; entries are QPointers, so a destroyed popup turns
 * null and prune drops it.
 */
#include "global/widgets/popup_registry.h"

#include <QMetaObject>

namespace solvanta {

void PopupRegistry::add(QObject *popup)
{
    if (!popup)
        return;
    m_open.removeAll(popup);
    m_open.append(popup);
    connect(popup, &QObject::destroyed, this, &PopupRegistry::prune, Qt::UniqueConnection);
    Q_EMIT countChanged();
}

void PopupRegistry::remove(QObject *popup)
{
    const qsizetype before = m_open.size();
    m_open.removeAll(popup);
    m_open.removeAll(nullptr);
    if (m_open.size() != before)
        Q_EMIT countChanged();
}

void PopupRegistry::prune()
{
    if (m_open.removeAll(nullptr) > 0)
        Q_EMIT countChanged();
}

bool PopupRegistry::closeTop()
{
    prune();
    if (m_open.isEmpty())
        return false;
    // Taken out before close is asked for, so a remove from the popup's own close handler finds
    // nothing and emits no second change.
    const QPointer<QObject> top = m_open.takeLast();
    Q_EMIT countChanged();
    QMetaObject::invokeMethod(top, "close");
    return true;
}

void PopupRegistry::closeAll()
{
    while (closeTop()) {}
}

} // namespace solvanta
