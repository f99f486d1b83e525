#pragma once

#include <QString>

namespace solvanta::service {

class SqlConnection;

// Copies the centre's data (staff, patients, reasons, slot times, days, slots,
// leave) from one database into another of the same schema version holding none,
// in one transaction. One-time codes and budgets are not copied: they are minutes
// old at most. Returns the rows copied; throws std::runtime_error on failure.
qint64 copyDatabase(SqlConnection &from, SqlConnection &to);

} // namespace solvanta::service
