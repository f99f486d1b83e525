#pragma once

// A slot list of the given length whose rows differ only in id and patient: what the list tests
// feed the screens when the rows' content does not matter.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace solvanta::testing {

inline QByteArray numberedSlotsJson(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QJsonObject{{QStringLiteral("RS_Slot_Id"), i},
                                {QStringLiteral("RS_P_Name"), QStringLiteral("Patient %1").arg(i)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("AllotSlots"), rows}}).toJson(QJsonDocument::Compact);
}

} // namespace solvanta::testing
