// One run of the app with a stored user, driven by bench_dashboard:
//   bench_dashboard_app seed <store> therapist|executive    stores the demo user and ends
//   bench_dashboard_app start <store> <base URL>            prints "DASHBOARD_FRAME <peak kB> kB <wait ms>" at
//                                                           the dashboard's first frame and ends; <wait> is the
//                                                           splash screen's wait, from its first frame to the
//                                                           hand-over to the dashboard
//   bench_dashboard_app idle <store> <base URL> <seconds>   leaves the dashboard alone for <seconds>, then
//                                                           prints "IDLE <peak kB> <cpu %> <slot fetches> <frames>"

#include "common/process_stats.h"

#include "app/startup.h"
#include "core/routes/app_router.h"
#include "global/api_client/http_client_provider.h"
#include "global/helper/toaster.h"
#include "global/pod/connectivity_checker.h"
#include "global/pod/internet_checker_pod.h"
#include "global/user/user_notifier.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;

namespace {

// The demo accounts of the reference service, as its sign-in stores them.
UserModel demoUser(const QString &role)
{
    UserModel user;
    user.isLogin = true;
    const bool executive = role == QLatin1String("executive");
    user.userType = executive ? QStringLiteral("E") : QStringLiteral("T");
    user.staffCode = executive ? QStringLiteral("S7") : QStringLiteral("S1");
    user.staffName = executive ? QStringLiteral("Meera Kapoor") : QStringLiteral("Anita Sharma");
    return user;
}

bool dashboardShown(QQuickWindow *window)
{
    auto *stack = window->findChild<QQuickItem *>(QStringLiteral("routeStack"));
    auto *current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return current && current->objectName() == QLatin1String("DashboardScreen");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4)
        return 2;
    const QString &mode = args[1];
    Startup startup({args[2], nullptr});
    startup.prepare();
    if (mode == QLatin1String("seed"))
        return startup.container()->notifier(userProvider)->saveUser(demoUser(args[3])) ? 0 : 1;

    auto *container = startup.container();
    auto client = std::make_shared<HttpClient>(args[3], container->time(), container->read(toasterProvider));
    container->overrideWithValue(httpClientProvider, client);
    // The connectivity probe asks the same service, so the dashboard is measured online.
    const QUrl service(args[3]);
    container->overrideWithValue(
        connectivityCheckerPod,
        std::make_shared<ConnectivityChecker>(QList<ProbeEndpoint>{{service.host(), quint16(service.port())}},
                                              container->time()));
    QQmlApplicationEngine engine;
    if (!startup.load(engine))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QTextStream out(stdout);

    if (mode == QLatin1String("start")) {
        QElapsedTimer clock;
        clock.start();
        qint64 splashFrameAt = -1;
        qint64 handedOverAt = -1;
        QObject::connect(container->read(appRouterProvider).get(), &AppRouter::replacedAll, window,
                         [&] { handedOverAt = clock.elapsed(); });
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (splashFrameAt < 0)
                splashFrameAt = clock.elapsed();
            if (!dashboardShown(window))
                return;
            out << "DASHBOARD_FRAME " << bench::peakRssKb() << " kB " << handedOverAt - splashFrameAt << Qt::endl;
            QCoreApplication::exit(0);
        });
        return QGuiApplication::exec();
    }

    const int seconds = args.value(4).toInt();
    int fetches = 0;
    int frames = 0;
    QObject::connect(client.get(), &HttpClient::requestSent, [&](const QString &target) {
        if (target.startsWith(QLatin1String("/GetAllotedSlotDetails")))
            ++fetches;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    double cpuStart = 0;
    QElapsedTimer wall;
    // Measure once the splash has handed over and the first answers are in.
    QTimer::singleShot(8000, [&] {
        if (!dashboardShown(window)) {
            out << "IDLE no dashboard" << Qt::endl;
            QCoreApplication::exit(1);
            return;
        }
        cpuStart = bench::cpuSeconds();
        fetches = 0;
        frames = 0;
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double cpu = bench::cpuSeconds() - cpuStart;
            const double elapsed = double(wall.nsecsElapsed()) / 1e9;
            out << "IDLE " << bench::peakRssKb() << " kB " << 100.0 * cpu / elapsed << " % " << fetches << " fetches "
                << frames << " frames" << Qt::endl;
            QCoreApplication::exit(0);
        });
    });
    return QGuiApplication::exec();
}
