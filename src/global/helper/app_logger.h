#pragma once

#include <QString>

#include <functional>

namespace solvanta {

// The application's one logger. It is created switched off: every call is accepted and dropped.
class AppLogger
{
public:
    enum class Level { Verbose, Debug, Info, Warning, Error };

    struct Settings {
        bool enabled = false;
        Level consoleLevel = Level::Verbose;
        QString lineSymbol = QStringLiteral("─");
        int maxLineWidth = 110;
        bool coloured = true;
    };

    [[nodiscard]] const Settings &settings() const { return m_settings; }
    void setEnabled(bool enabled) { m_settings.enabled = enabled; }
    // Where written lines go; the platform's debug print unless replaced (tests capture here).
    void setSink(std::function<void(const QString &)> sink) { m_sink = std::move(sink); }

    void log(Level level, const QString &message);
    void debug(const QString &message) { log(Level::Debug, message); }
    void info(const QString &message) { log(Level::Info, message); }
    void error(const QString &message) { log(Level::Error, message); }

private:
    Settings m_settings;
    std::function<void(const QString &)> m_sink;
};

AppLogger &appLogger();

} // namespace solvanta
