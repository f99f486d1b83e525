/*
 * Reads and writes a month's session totals. Each SessionSummary is read from a JsonReader as four
 * integers, and the model keeps the list of totals under the "SessionSummary" key through the
 * shared list helpers. The structure matches the day table model apart from the fields.
 */
#include "session_summary_model.h"

#include "../../../global/model/list_json.h"

namespace solvanta {

namespace {
// The same key for reading and writing keeps the round trip symmetric.
const QString listKey = QStringLiteral("SessionSummary");
} // namespace

std::optional<SessionSummary> SessionSummary::read(JsonReader &reader)
{
    SessionSummary summary;
    summary.totalAllotted = reader.integer(QStringLiteral("Total_Allotted"));
    summary.totalTaken = reader.integer(QStringLiteral("Total_Taken"));
    summary.totalCancelled = reader.integer(QStringLiteral("Total_Cancelled"));
    summary.totalAssessment = reader.integer(QStringLiteral("Total_Assessment"));
    // Every read runs before the check, and one wrong-kind total rejects the whole entry.
    if (!reader.ok())
        return std::nullopt;
    return summary;
}

OrderedJsonObject SessionSummary::toJson() const
{
    // Writes the keys in the order they are read.
    return OrderedJsonObject{
        {QStringLiteral("Total_Allotted"), totalAllotted},
        {QStringLiteral("Total_Taken"), totalTaken},
        {QStringLiteral("Total_Cancelled"), totalCancelled},
        {QStringLiteral("Total_Assessment"), totalAssessment},
    };
}

std::optional<SessionSummaryModel> SessionSummaryModel::fromJson(const QJsonObject &object, QString *error)
{
    SessionSummaryModel model;
    // A wrong-kind list fails the whole model; error is filled by readList.
    if (!readList(object, listKey, model.sessionSummary, error))
        return std::nullopt;
    return model;
}

std::optional<SessionSummaryModel> SessionSummaryModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<SessionSummaryModel>(json, error);
}

OrderedJsonObject SessionSummaryModel::toJson() const
{
    return writeList(listKey, sessionSummary);
}

const std::vector<SessionSummary> &SessionSummaryModel::entries() const
{
    return itemsOrNone(sessionSummary);
}

} // namespace solvanta
