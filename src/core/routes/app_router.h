#pragma once

#include "core/routes/route_table.h"

#include "core/state/providers.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The route stack of the app. The root view mirrors it in a StackView.
class AppRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router comes from appRouterProvider")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY depthChanged)

public:
    struct Entry {
        int id;
        QString name;
        QVariantMap args;
    };

    explicit AppRouter(QObject *parent = nullptr);

    // Returns to the page of that route when it is in the stack, else pushes a new page.
    Q_INVOKABLE void navigate(const QString &name, const QVariantMap &args = {});
    // Replaces the whole stack with one page: going back from it leaves the app.
    Q_INVOKABLE void replaceAll(const QString &name, const QVariantMap &args = {});
    // Removes the top page; removing the last one leaves the app.
    Q_INVOKABLE void back();
    // Removes every page at once, which leaves the app.
    Q_INVOKABLE void leave();
    Q_INVOKABLE QStringList stackNames() const;
    Q_INVOKABLE QString argsText(int index) const;

    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] QString currentRoute() const { return m_stack.empty() ? QString() : m_stack.back().name; }
    [[nodiscard]] const std::vector<Entry> &stack() const { return m_stack; }

    // The page that shows a route: its file and the properties it is made with (its route and
    // screen names, and each field of its argument record as a required property).
    Q_INVOKABLE QUrl pageUrl(const QString &name) const;
    static QVariantMap pageProperties(const RouteDefinition &route, const QVariantMap &args);

Q_SIGNALS:
    void pushed(int id, const QString &name, const QUrl &page, const QVariantMap &properties, int transition);
    // `transition` is that of the page that was on top: a page shown without transition leaves without one.
    void popped(int count, int transition);
    void replacedAll(int id, const QString &name, const QUrl &page, const QVariantMap &properties, int transition);
    void lastRouteLeft();
    void depthChanged();

private:
    const RouteDefinition *checkedRoute(const QString &name, const QVariantMap &args) const;
    [[nodiscard]] int topTransition() const;

    std::vector<Entry> m_stack;
    int m_nextId = 1;
};

extern const state::Provider<std::shared_ptr<AppRouter>> appRouterProvider;

} // namespace solvanta
