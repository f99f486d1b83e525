/*
 * Makes one object from a QML component in the component's own creation context and parents it to
 * the host. The object is replaced whenever the component or the active flag changes, but only
 * once the host is complete. An item made this way is sized to the host on every geometry change,
 * and its implicit size becomes the host's.
 */
#include "global/widgets/component_host.h"
#include "utils/extensions/assign_changed.h"

#include <QQmlContext>

namespace solvanta {

ComponentHost::ComponentHost(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

ComponentHost::~ComponentHost()
{
    // QPointer makes this do nothing when the object is already gone.
    delete m_object;
}

void ComponentHost::setSourceComponent(QQmlComponent *component)
{
    if (!assignChanged(m_component, component))
        return;
    Q_EMIT sourceComponentChanged();
    rebuild();
}

void ComponentHost::setActive(bool active)
{
    if (!assignChanged(m_active, active))
        return;
    Q_EMIT activeChanged();
    rebuild();
}

void ComponentHost::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ComponentHost::rebuild()
{
    if (!isComponentComplete())
        return;
    // Later, not now: the old object may be the sender of the signal that got here (an empty
    // view's "REFRESH" whose list refills at once).
    if (QObject *old = m_object.data()) {
        if (auto *item = qobject_cast<QQuickItem *>(old)) {
            // The size links are cut first, so the outgoing item no longer drives the host's
            // implicit size while it waits for deletion.
            disconnect(item, nullptr, this, nullptr);
            item->setVisible(false);
            item->setParentItem(nullptr);
        }
        old->deleteLater();
        m_object.clear();
    }
    if (m_active && m_component) {
        // The parent and parent item are set between beginCreate and completeCreate, so the object
        // is already in place when its creation completes.
        QObject *made = m_component->beginCreate(m_component->creationContext());
        if (made) {
            made->setParent(this);
            if (auto *item = qobject_cast<QQuickItem *>(made))
                item->setParentItem(this);
            m_component->completeCreate();
        }
        // Null when inactive, when there is no component, or when creation failed; objectChanged
        // is emitted in every case.
        m_object = made;
        if (auto *item = qobject_cast<QQuickItem *>(made)) {
            connect(item, &QQuickItem::implicitWidthChanged, this, &ComponentHost::takeImplicitSize);
            connect(item, &QQuickItem::implicitHeightChanged, this, &ComponentHost::takeImplicitSize);
            takeImplicitSize();
            fit();
        }
    }
    Q_EMIT objectChanged();
}

void ComponentHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fit();
}

void ComponentHost::fit()
{
    if (auto *item = qobject_cast<QQuickItem *>(m_object.data())) {
        item->setPosition({0, 0});
        item->setSize(size());
    }
}

void ComponentHost::takeImplicitSize()
{
    if (auto *item = qobject_cast<QQuickItem *>(m_object.data()))
        setImplicitSize(item->implicitWidth(), item->implicitHeight());
}

} // namespace solvanta
