#include "app/startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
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
    solvanta::Startup startup({});
    if (!startup.run(engine))
        return 1;
    return QGuiApplication::exec();
}
