/*
 * Turns audit rows into CSV for a reviewer. write emits a fixed header, then eight cells per row,
 * each passed through cell.
 */
#include "audit_csv.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace solvanta::service::audit_csv {

QString cell(const QString &text)
{
    QString value = text;
    // Example: =SUM(A1) becomes '=SUM(A1), and a,"b" becomes "a,""b""" after the quotes are
    // doubled.
    if (!value.isEmpty() && u"=+-@\t\r"_s.contains(value.front()))
        value.prepend(u'\'');
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    value.replace(u"\""_s, u"\"\""_s);
    return u'"' + value + u'"';
}

QByteArray write(const QList<AuditRow> &rows)
{
    // Ids of 0 or less become empty cells, matching the NULL the trail stores for them.
    auto idText = [](qint64 id) { return id > 0 ? QString::number(id) : QString(); };
    QByteArray csv = "At,Staff_Code,User_Type,Action,Slot_Id,Leave_Id,Detail,Client_Address\r\n";
    for (const AuditRow &row : rows) {
        const AuditEvent &e = row.event;
        const QStringList cells{row.at.toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                e.staffCode,
                                e.userType,
                                e.action,
                                idText(e.slotId),
                                idText(e.leaveId),
                                e.detail,
                                e.client};
        QStringList written;
        for (const QString &text : cells)
            written.append(cell(text));
        csv += written.join(u',').toUtf8() + "\r\n";
    }
    return csv;
}

} // namespace solvanta::service::audit_csv
