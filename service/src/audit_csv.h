#pragma once

#include "audit_trail.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace solvanta::service::audit_csv {

// One cell as RFC 4180 writes it, quoted when it holds a comma, a quote or a line break.
// A text a spreadsheet would take for a formula (starting with = + - @, a tab or a carriage
// return) gets a leading apostrophe first, so opening the file runs nothing.
[[nodiscard]] QString cell(const QString &text);
// A header row and one row per event, lines ending in CR LF.
[[nodiscard]] QByteArray write(const QList<AuditRow> &rows);

} // namespace solvanta::service::audit_csv
