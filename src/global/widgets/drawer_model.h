#pragma once

#include "core/routes/app_router.h"
#include "core/state/screen_model.h"

#include <QQuickItem>
#include <QVariantList>

#include <optional>

namespace solvanta {

// The side menu's entries for the signed-in user's type, and which one is marked.
class DrawerModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentRoute READ currentRoute WRITE setCurrentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(QString staffName READ staffName NOTIFY userChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY userChanged)

public:
    struct Entry {
        QString title;
        QString icon;
        // No route for "Logout".
        std::optional<RouteLink> route;
    };
    // "T" gets the therapist's seven entries, any other type the executive's six.
    static std::vector<Entry> entriesFor(const QString &userType);

    using ScreenModel::ScreenModel;

    [[nodiscard]] QString currentRoute() const { return m_currentRoute; }
    void setCurrentRoute(const QString &route);
    [[nodiscard]] QString staffName() const { return m_staffName; }
    [[nodiscard]] QVariantList entries() const;

    // Tapping an entry: nothing for the marked one; "Logout" asks over `menu` (which stays open);
    // any other opens its route. True when the menu should close.
    Q_INVOKABLE bool tap(int index, QQuickItem *menu);

Q_SIGNALS:
    void currentRouteChanged();
    void userChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void update();

    QString m_currentRoute;
    QString m_userType;
    QString m_staffName;
};

} // namespace solvanta
