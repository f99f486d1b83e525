#include "app/startup.h"
#include "app/window_placement.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <vector>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace Qt::StringLiterals;

namespace {

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(u"Solvanta staff client for therapy centres."_s);
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version print and exit, so they must work where no display is: they are
// answered by a console-only application before the toolkit binds to the platform.
void answerConsoleOptions(int argc, char *argv[])
{
    // QCoreApplication may take its own options out of argv; the GUI application needs them all.
    int count = argc;
    std::vector<char *> arguments(argv, argv + argc + 1);
    const QCoreApplication console(count, arguments.data());
    QCommandLineParser parser;
    describeOptions(parser);
    // Anything it cannot parse here (such as the toolkit's own -platform) waits for the GUI parse.
    if (!parser.parse(QCoreApplication::arguments()))
        return;
    if (parser.isSet(u"help"_s))
        parser.showHelp();
    if (parser.isSet(u"version"_s))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"Solvanta"_s);
    QCoreApplication::setOrganizationName(u"Solvanta"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANTA_VERSION));
    if (argc > 1)
        answerConsoleOptions(argc, argv);

    // Step 1: bind the toolkit to the platform.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    // The desktop entry and the window are matched by this name (Wayland) and share one icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLVANTA_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(u":/icons/"_s + QStringLiteral(SOLVANTA_APP_ID) + u".svg"_s));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    // The window opens where it was left, and the privacy choices are this computer's: the
    // platform's settings store (the registry on Windows, ~/.config on Linux).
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

    solvanta::Startup startup({.storeDirectory = {}, .time = nullptr, .settings = &settings});
    if (!startup.run(engine))
        return 1;
    return QGuiApplication::exec();
}
