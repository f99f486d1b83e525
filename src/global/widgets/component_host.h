#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Makes one object of `sourceComponent` while active, as a Loader does, for components declared
// in files with bound component behaviour: a Qt 6.4 Loader gives what it makes a context of its
// own, which such components refuse, so this makes it in the component's own context. An item
// fills the host (and takes the host's focus); another object, such as a popup, is only parented.
class ComponentHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QObject *object READ object NOTIFY objectChanged)

public:
    explicit ComponentHost(QQuickItem *parent = nullptr);
    ~ComponentHost() override;

    [[nodiscard]] QQmlComponent *sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent *component);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] QObject *object() const { return m_object; }

Q_SIGNALS:
    void sourceComponentChanged();
    void activeChanged();
    void objectChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();
    void fit();
    void takeImplicitSize();

    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_object;
    bool m_active = true;
};

} // namespace solvanta
