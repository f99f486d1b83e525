#include "app/startup.h"
#include "startup/first_frame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

// The app's start-up, as main() runs it, up to the splash screen's first frame.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir store;
    QQmlApplicationEngine engine;
    solvanta::Startup startup({store.path(), nullptr});
    if (!startup.run(engine))
        return 1;
    reportFirstFrame(qobject_cast<QQuickWindow *>(engine.rootObjects().first()));
    return QGuiApplication::exec();
}
