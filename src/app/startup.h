#pragma once

#include "core/state/provider_container.h"

#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QSettings;

namespace solvanta {

class Box;
class TimeSource;
class ProviderStateLogger;

// The process start, shared by main() and the tests that load the whole app.
class Startup
{
public:
    struct Options {
        QString storeDirectory; // empty: the per-user application data folder
        TimeSource *time = nullptr;
        QSettings *settings = nullptr; // this computer's choices; none: kept in memory only
    };

    explicit Startup(Options options);
    ~Startup();

    // Runs the start-up steps in order and loads the root view into `engine`.
    bool run(QQmlApplicationEngine &engine);
    // The steps before the root view: the box store, the box and the state container.
    void prepare();
    // Shows the root view; tests add their overrides between prepare() and load().
    bool load(QQmlApplicationEngine &engine);

    [[nodiscard]] state::ProviderContainer *container() const { return m_container.get(); }
    [[nodiscard]] std::shared_ptr<Box> userBox() const { return m_box; }

    static void registerStaticResources();

private:
    Options m_options;
    std::shared_ptr<Box> m_box;
    std::unique_ptr<ProviderStateLogger> m_logger;
    std::unique_ptr<state::ProviderContainer> m_container;
};

} // namespace solvanta
