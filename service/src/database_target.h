#pragma once

#include <QString>

#include <optional>

namespace solvanta::service {

// Where the service keeps its data, as given to --db: a SQLite file (empty or
// ":memory:" keeps it in memory) or postgresql://user@host:port/dbname.
struct DatabaseTarget {
    enum class Engine { SQLite, PostgreSQL };

    Engine engine = Engine::SQLite;
    QString path; // SQLite
    QString host; // PostgreSQL
    int port = 5432;
    QString user;
    QString name;

    [[nodiscard]] bool inMemory() const
    {
        return engine == Engine::SQLite && (path.isEmpty() || path == QLatin1String(":memory:"));
    }
    // For logs and banners: never holds a password.
    [[nodiscard]] QString describe() const;

    // Empty text when `text` cannot be used, with the reason in `error`.
    static std::optional<DatabaseTarget> parse(const QString &text, QString *error = nullptr);
};

} // namespace solvanta::service
