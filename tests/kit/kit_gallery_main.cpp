// Shows the kit gallery in a window for looking at the views (not a test):
//   kit_gallery [form|async|empty] [validate] [snack] [warning] [toast] [picker] [dialog] [error] [data]

#include "core/state/provider_container.h"
#include "core/time/time_source.h"
#include "global/action/confirmation_model.h"
#include "global/helper/app_scope.h"
#include "global/helper/toaster.h"
#include "utils/extensions/app_snack_bar.h"
#include "utils/extensions/app_warning_bar.h"
#include "utils/extensions/date_picker.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

// Registers the SolvantaPlugin QML plugin, as a statically linked plugin needs, so the gallery's
// QML imports resolve.
Q_IMPORT_QML_PLUGIN(SolvantaPlugin)

using namespace solvanta;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList args = QGuiApplication::arguments().mid(1);

    // A manual clock fixed at one time makes the date range below the same on every run.
    ManualTimeSource time(QDateTime(QDate(2025, 12, 30), QTime(10, 0)));
    state::ProviderContainer container(&time);
    QQmlApplicationEngine engine;
    // Installed before load(), so the scope is in place when KitGallery.qml is created.
    AppScope::install(&engine, &container);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/kit/KitGallery.qml")));
    // Exits with 1 when the QML failed to load.
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *gallery = engine.rootObjects().first();

    // If several page names are given, the last one in this list wins, since each match overwrites
    // the property.
    for (const QString &page : QStringList{QStringLiteral("form"), QStringLiteral("async"), QStringLiteral("empty")}) {
        if (args.contains(page))
            gallery->setProperty("page", page);
    }
    const auto range = DateRange::tomorrowToNextNewYear(time.now());
    gallery->setProperty("firstDate", range.first.startOfDay());
    gallery->setProperty("initialDate", range.initial.startOfDay());
    gallery->setProperty("lastDate", range.last.startOfDay());
    gallery->setProperty("asyncError", QStringLiteral("statusCode: null, errorMessage: null, statusMessage: null"));
    gallery->setProperty("asyncRetry", !args.contains(QStringLiteral("noretry")));
    gallery->setProperty("asyncLinear", args.contains(QStringLiteral("linear")));
    // If both "error" and "data" are given, "data" wins because it is set afterwards.
    if (args.contains(QStringLiteral("error")))
        gallery->setProperty("asyncShown", 1);
    if (args.contains(QStringLiteral("data")))
        gallery->setProperty("asyncShown", 2);

    // The timer fires only once exec() runs the event loop, 300 ms after it is started here;
    // capturing by reference holds because args, container and gallery live until main returns.
    QTimer::singleShot(300, [&] {
        if (args.contains(QStringLiteral("validate")))
            QMetaObject::invokeMethod(gallery, "validateForm");
        if (args.contains(QStringLiteral("snack")))
            container.read(snackBarProvider)
                ->show(QStringLiteral("Invalid user name and password !\nline two\nline three\nline four\nline five"));
        if (args.contains(QStringLiteral("warning")))
            container.read(warningBarProvider)
                ->show(QStringLiteral("Oops! Your new password and confirm password don't match."));
        if (args.contains(QStringLiteral("toast")))
            container.read(toasterProvider)->show(QStringLiteral("Your application submitted sucessfully"));
        if (args.contains(QStringLiteral("dialog")))
            ConfirmationModel::alert(gallery->findChild<QQuickItem *>(QStringLiteral("formPage")),
                                     {QStringLiteral("Warning !"),
                                      QStringLiteral("You will start the session before 10 minutes"),
                                      {QStringLiteral("OK")}});
        // The picker is opened by invoking the date field's "tapped" method, as a tap on it would.
        if (args.contains(QStringLiteral("picker"))) {
            auto *field = gallery->findChild<QQuickItem *>(QStringLiteral("dateField"));
            QMetaObject::invokeMethod(field, "tapped");
        }
    });
    return QGuiApplication::exec();
}
