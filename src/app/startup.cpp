#include "app/startup.h"

#include "core/state/first_frame_gate.h"
#include "core/theme/app_fonts.h"
#include "core/time/time_source.h"
#include "global/helper/app_logger.h"
#include "global/helper/app_scope.h"
#include "global/helper/box_store.h"
#include "global/helper/platform_services.h"
#include "global/helper/polling_gate.h"
#include "global/helper/provider_state_logger.h"
#include "global/helper/raw_image_provider.h"
#include "global/privacy/app_lock.h"
#include "global/privacy/privacy_settings.h"
#include "global/user/user_notifier.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>

namespace solvanta {

Q_LOGGING_CATEGORY(lcStartup, "solvanta.startup")

Startup::Startup(Options options) : m_options(std::move(options)) {}

Startup::~Startup() = default;

bool Startup::run(QQmlApplicationEngine &engine)
{
    prepare();
    return load(engine);
}

void Startup::prepare()
{
    // Steps 2 and 3: portrait only and no on-screen keyboard (both ignored on the desktop).
    PlatformServices::requestPortraitOrientation();
    PlatformServices::hideKeyboard();

    // Steps 4 and 5: the box store and the one box the app keeps.
    const QString directory = m_options.storeDirectory.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : m_options.storeDirectory;
    BoxStore store(directory);
    if (!store.init())
        qCWarning(lcStartup) << "box store unavailable; the user will not be remembered";
    m_box = store.openBox(QStringLiteral("userBox"));

    // Step 6: the container with its one override and its observer, then the root view.
    static SystemTimeSource systemTime;
    m_container = std::make_unique<state::ProviderContainer>(m_options.time ? m_options.time : &systemTime);
    m_container->overrideWithValue(userBoxProvider, m_box);
    m_container->overrideWithValue(privacySettingsProvider, std::make_shared<PrivacySettings>(m_options.settings));
    m_logger = std::make_unique<ProviderStateLogger>(appLogger());
    m_container->addObserver(m_logger.get());
}

bool Startup::load(QQmlApplicationEngine &engine)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppScope::install(&engine, m_container.get());
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("raw"), new RawImageProvider);

    // The splash's first frame needs only the splash: the icon font and the connectivity probes
    // follow it.
    auto *gate = state::FirstFrameGate::of(&engine);
    gate->hold();
    QObject::connect(
        gate, &state::FirstFrameGate::passedChanged, gate, [] { AppFonts::loadIconFont(); }, Qt::SingleShotConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Solvanta/app/App.qml")));
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    gate->passAfterFirstFrame(window);
    m_container->read(pollingGateProvider)->follow(window);
    m_container->read(appLockProvider)->watch(window);
    return !roots.isEmpty();
}

} // namespace solvanta
