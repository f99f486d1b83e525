#pragma once

#include <QString>

namespace solvanta::service {

class SqlConnection;

// The schema as numbered steps, the same on SQLite and PostgreSQL. Each applied
// step is recorded in schema_migrations, so a database is brought forward from
// wherever it stands; one newer than this service knows is refused.
namespace schema {

[[nodiscard]] int latestVersion();
// Throws std::runtime_error when the database cannot be brought forward.
void migrate(SqlConnection &db);
// Every table the steps make, gone (a fresh start on a server database).
void dropAll(SqlConnection &db);

} // namespace schema

} // namespace solvanta::service
