#include "app/startup.h"
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

int main(int argc, char *argv[])
{
    // Step 1: bind the toolkit to the platform.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Solvanta"));
    QGuiApplication::setOrganizationName(QStringLiteral("Solvanta"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    // The window opens where it was left: the platform's settings store (the registry on
    // Windows, ~/.config on Linux).
    QSettings settings;
    solvanta::WindowPlacement placement(settings);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    engine.setInitialProperties(placement.restored(screens));
    QObject::connect(&app, &QGuiApplication::aboutToQuit, [&engine, &placement] {
        if (const auto *window = qobject_cast<QWindow *>(engine.rootObjects().value(0)))
            placement.save(*window);
    });

    solvanta::Startup startup({});
    if (!startup.run(engine))
        return 1;
    return QGuiApplication::exec();
}
