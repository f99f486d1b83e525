#pragma once

#include "core/routes/route_table.h"

#include "core/state/providers.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <concepts>

namespace solvanta {

// The route stack of the app. The root view mirrors it in a StackView.
class AppRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router comes from appRouterProvider")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY depthChanged)
    // The page the stack starts with.
    Q_PROPERTY(QUrl startPage READ startPage CONSTANT)

public:
    struct Entry {
        int id;
        QString name;
        QVariantMap args;
    };

    explicit AppRouter(QObject *parent = nullptr);

    // Opening a route takes its argument record and nothing else: a name, a map, or a record
    // missing a required field does not compile.
    // Returns to the page of that route when it is in the stack, else pushes a new page.
    template<RouteArgs A>
    void navigate(const A &args)
    {
        if (const RouteDefinition *route = knownRoute(routeOf<A>(), A::route))
            navigateTo(*route, routeArgsMap(args));
    }
    // Replaces the whole stack with one page: going back from it leaves the app.
    template<RouteArgs A>
    void replaceAll(const A &args)
    {
        if (const RouteDefinition *route = knownRoute(routeOf<A>(), A::route))
            replaceAllWith(*route, routeArgsMap(args));
    }
    // The bar's home action: the dashboard alone in the stack.
    Q_INVOKABLE void goHome();
    // Removes the top page; removing the last one leaves the app.
    Q_INVOKABLE void back();
    // Removes every page at once, which leaves the app.
    Q_INVOKABLE void leave();
    Q_INVOKABLE QStringList stackNames() const;
    Q_INVOKABLE QString argsText(int index) const;

    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] QString currentRoute() const { return m_stack.empty() ? QString() : m_stack.back().name; }
    [[nodiscard]] const std::vector<Entry> &stack() const { return m_stack; }

    [[nodiscard]] QUrl startPage() const;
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
    // The row, or null with a log line when a record names a route the table lacks.
    static const RouteDefinition *knownRoute(const RouteDefinition *row, const char *name);
    void navigateTo(const RouteDefinition &route, const QVariantMap &args);
    void replaceAllWith(const RouteDefinition &route, const QVariantMap &args);
    [[nodiscard]] static bool complete(const RouteDefinition &route, const QVariantMap &args);
    [[nodiscard]] int topTransition() const;

    std::vector<Entry> m_stack;
    int m_nextId = 1;
};

// A route that opens without arguments, held as a value (a menu entry, where a form leads): its
// name, to compare with the route of the screen that shows it, and how to open it.
struct RouteLink {
    const char *name = nullptr;
    void (*open)(AppRouter &router) = nullptr;
};

template<RouteArgs A>
requires std::default_initializable<A>
constexpr RouteLink linkTo()
{
    return {A::route, [](AppRouter &router) { router.navigate(A{}); }};
}

extern const state::Provider<std::shared_ptr<AppRouter>> appRouterProvider;

} // namespace solvanta
