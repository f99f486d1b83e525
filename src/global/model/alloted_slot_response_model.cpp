#include "alloted_slot_response_model.h"

#include "list_json.h"

#include <array>
#include <utility>

namespace solvanta {

QString textOr(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

QString textOr(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString textOr(const std::optional<double> &value)
{
    return value ? formatDecimal(*value) : QStringLiteral("null");
}

namespace {
using TextField = std::optional<QString> AllotSlots::*;

const QString &slotIdKey()
{
    static const QString key = QStringLiteral("RS_Slot_Id");
    return key;
}

// The text fields after "RS_Slot_Id", in the record's order; keys built once because a list holds thousands.
const std::array<std::pair<QString, TextField>, 16> &textFields()
{
    static const std::array<std::pair<QString, TextField>, 16> fields{{
        {QStringLiteral("RS_P_Code"), &AllotSlots::rsPCode},
        {QStringLiteral("RS_P_Name"), &AllotSlots::rsPName},
        {QStringLiteral("RS_Doctor_Code"), &AllotSlots::rsDoctorCode},
        {QStringLiteral("RS_Doctor_Name"), &AllotSlots::rsDoctorName},
        {QStringLiteral("RS_Slot_Date"), &AllotSlots::rsSlotDate},
        {QStringLiteral("Slot_Start_Time"), &AllotSlots::slotStartTime},
        {QStringLiteral("RS_Start_Time"), &AllotSlots::rsStartTime},
        {QStringLiteral("RS_End_Time"), &AllotSlots::rsEndTime},
        {QStringLiteral("RS_Slot_Type"), &AllotSlots::rsSlotType},
        {QStringLiteral("RS_Slot_Status"), &AllotSlots::rsSlotStatus},
        {QStringLiteral("RS_Action_Status"), &AllotSlots::rsActionStatus},
        {QStringLiteral("RS_Reason"), &AllotSlots::rsReason},
        {QStringLiteral("RS_Session_Type"), &AllotSlots::rsSessionType},
        {QStringLiteral("RS_Therapist_Start_Time"), &AllotSlots::rsTherapistStartTime},
        {QStringLiteral("RS_Therapist_End_Time"), &AllotSlots::rsTherapistEndTime},
        {QStringLiteral("RS_Duration"), &AllotSlots::rsDuration},
    }};
    return fields;
}

const QString &listKey()
{
    static const QString key = QStringLiteral("AllotSlots");
    return key;
}
} // namespace

std::optional<AllotSlots> AllotSlots::read(JsonReader &reader)
{
    AllotSlots slot;
    slot.rsSlotId = reader.integer(slotIdKey());
    for (const auto &[key, field] : textFields())
        slot.*field = reader.text(key);
    if (!reader.ok())
        return std::nullopt;
    return slot;
}

std::optional<AllotSlots> AllotSlots::fromJson(const QJsonObject &object, QString *error)
{
    JsonReader reader(object);
    auto slot = read(reader);
    if (!slot && error)
        *error = reader.error();
    return slot;
}

OrderedJsonObject AllotSlots::toJson() const
{
    OrderedJsonObject object;
    object.insert(slotIdKey(), rsSlotId);
    for (const auto &[key, field] : textFields())
        object.insert(key, this->*field);
    return object;
}

bool AllotSlots::isStarted() const
{
    return rsSlotStatus == QLatin1String("Started");
}

std::optional<AllotedSlotResponseModel> AllotedSlotResponseModel::fromJson(const QJsonObject &object, QString *error)
{
    AllotedSlotResponseModel model;
    if (!readList(object, listKey(), model.allotSlots, error))
        return std::nullopt;
    return model;
}

std::optional<AllotedSlotResponseModel> AllotedSlotResponseModel::fromJson(const QByteArray &json, QString *error)
{
    return modelFromBody<AllotedSlotResponseModel>(json, error);
}

OrderedJsonObject AllotedSlotResponseModel::toJson() const
{
    return writeList(listKey(), allotSlots);
}

const std::vector<AllotSlots> &AllotedSlotResponseModel::slotList() const
{
    return itemsOrNone(allotSlots);
}

} // namespace solvanta
