/*
 * Reads and writes the month's day-by-day session table. Each SessionDtl is read field by field
 * from a JsonReader and written back with the same keys. The model keeps the list under one key
 * through the shared list helpers, and entries gives callers a list even when the reply had none.
 */
#include "session_summary_detail_model.h"

#include "../../../global/model/list_json.h"

namespace solvanta {

namespace {
// One key serves reading and writing, so a model written by toJson reads back the same.
const QString listKey = QStringLiteral("SessionDtl");
} // namespace

std::optional<SessionDtl> SessionDtl::read(JsonReader &reader)
{
    SessionDtl day;
    day.allotDay = reader.text(QStringLiteral("Allot_Day"));
    day.isSunday = reader.text(QStringLiteral("Is_Sunday"));
    day.allotted = reader.integer(QStringLiteral("Allotted"));
    day.taken = reader.integer(QStringLiteral("Taken"));
    day.cancelled = reader.integer(QStringLiteral("Cancelled"));
    day.assessment = reader.integer(QStringLiteral("Assessment"));
    // ok() is checked only after all six reads, so one bad field turns the whole day into nothing.
    if (!reader.ok())
        return std::nullopt;
    return day;
}

OrderedJsonObject SessionDtl::toJson() const
{
    // Writes the same six keys in the order they are read, with absent fields passed as they
    // stand.
    return OrderedJsonObject{
        {QStringLiteral("Allot_Day"), allotDay},
        {QStringLiteral("Is_Sunday"), isSunday},
        {QStringLiteral("Allotted"), allotted},
        {QStringLiteral("Taken"), taken},
        {QStringLiteral("Cancelled"), cancelled},
        {QStringLiteral("Assessment"), assessment},
    };
}

bool SessionDtl::sunday() const
{
    // The test is case-sensitive: "y" or " Y" is not a Sunday, and an absent field compares
    // unequal, so it is not one either.
    return isSunday == QLatin1String("Y");
}

std::optional<SessionSummaryDetailModel> SessionSummaryDetailModel::fromJson(const QJsonObject &object, QString *error)
{
    SessionSummaryDetailModel model;
    // When the list has the wrong kind, readList reports through error and no model is returned.
    if (!readList(object, listKey, model.sessionDtl, error))
        return std::nullopt;
    return model;
}

std::optional<SessionSummaryDetailModel> SessionSummaryDetailModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<SessionSummaryDetailModel>(json, error);
}

OrderedJsonObject SessionSummaryDetailModel::toJson() const
{
    return writeList(listKey, sessionDtl);
}

const std::vector<SessionDtl> &SessionSummaryDetailModel::entries() const
{
    return itemsOrNone(sessionDtl);
}

} // namespace solvanta
