#include "global/model/alloted_slot_response_model.h"

#include "global/model/json_reader.h"
#include "global/model/json_scanner.h"

#include <array>
#include <cmath>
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

struct Field {
    QLatin1StringView name;
    QString key; // built once: a list holds thousands of slots
    TextField member;
};

Field field(const char *name, TextField member)
{
    return Field{QLatin1StringView(name), QString::fromLatin1(name), member};
}

const Field &slotIdField()
{
    static const Field id = field("RS_Slot_Id", nullptr);
    return id;
}

// The text fields after "RS_Slot_Id", in the record's order.
const std::array<Field, 16> &textFields()
{
    static const std::array<Field, 16> fields{{
        field("RS_P_Code", &AllotSlots::rsPCode),
        field("RS_P_Name", &AllotSlots::rsPName),
        field("RS_Doctor_Code", &AllotSlots::rsDoctorCode),
        field("RS_Doctor_Name", &AllotSlots::rsDoctorName),
        field("RS_Slot_Date", &AllotSlots::rsSlotDate),
        field("Slot_Start_Time", &AllotSlots::slotStartTime),
        field("RS_Start_Time", &AllotSlots::rsStartTime),
        field("RS_End_Time", &AllotSlots::rsEndTime),
        field("RS_Slot_Type", &AllotSlots::rsSlotType),
        field("RS_Slot_Status", &AllotSlots::rsSlotStatus),
        field("RS_Action_Status", &AllotSlots::rsActionStatus),
        field("RS_Reason", &AllotSlots::rsReason),
        field("RS_Session_Type", &AllotSlots::rsSessionType),
        field("RS_Therapist_Start_Time", &AllotSlots::rsTherapistStartTime),
        field("RS_Therapist_End_Time", &AllotSlots::rsTherapistEndTime),
        field("RS_Duration", &AllotSlots::rsDuration),
    }};
    return fields;
}

const Field &listField()
{
    static const Field list = field("AllotSlots", nullptr);
    return list;
}

// JsonReader's rule for integers: finite, within what a double holds exactly, fraction dropped.
std::optional<qint64> wholeNumber(double number)
{
    if (!std::isfinite(number) || std::abs(number) > 9.0e15)
        return std::nullopt;
    return qint64(std::trunc(number));
}

bool named(QByteArrayView key, const Field &f)
{
    return key == QByteArrayView(f.name.data(), f.name.size());
}

void wrongKind(JsonScanner &scanner, const Field &f, JsonScanner::Kind kind, const char *wanted)
{
    scanner.fail(QStringLiteral("\"%1\" is %2, expected %3")
                     .arg(f.key, JsonScanner::kindName(kind), QString::fromLatin1(wanted)));
}

// Reads one value of a slot's key the way JsonReader does: null is absent, a wrong kind fails.
void scanSlotValue(JsonScanner &scanner, QByteArrayView key, AllotSlots &slot)
{
    const JsonScanner::Kind kind = scanner.peek();
    if (named(key, slotIdField())) {
        if (kind == JsonScanner::Kind::Null) {
            scanner.readNull();
            slot.rsSlotId.reset();
        } else if (kind != JsonScanner::Kind::Number) {
            wrongKind(scanner, slotIdField(), kind, "a number");
        } else if (const auto number = scanner.readNumber()) {
            slot.rsSlotId = wholeNumber(*number);
            if (!slot.rsSlotId)
                scanner.fail(QStringLiteral("\"RS_Slot_Id\" is out of range"));
        }
        return;
    }
    for (const Field &f : textFields()) {
        if (!named(key, f))
            continue;
        if (kind == JsonScanner::Kind::Null) {
            scanner.readNull();
            (slot.*f.member).reset();
        } else if (kind != JsonScanner::Kind::String) {
            wrongKind(scanner, f, kind, "a string");
        } else {
            slot.*f.member = scanner.readString();
        }
        return;
    }
    scanner.skipValue();
}

std::optional<AllotSlots> scanSlot(JsonScanner &scanner)
{
    if (const auto kind = scanner.peek(); kind != JsonScanner::Kind::Object) {
        scanner.fail(
            QStringLiteral("an element of \"AllotSlots\" is %1, not an object").arg(JsonScanner::kindName(kind)));
        return std::nullopt;
    }
    AllotSlots slot;
    scanner.beginObject();
    while (const auto key = scanner.nextKey())
        scanSlotValue(scanner, *key, slot);
    if (!scanner.ok())
        return std::nullopt;
    return slot;
}

std::optional<std::vector<AllotSlots>> scanList(JsonScanner &scanner)
{
    const JsonScanner::Kind kind = scanner.peek();
    if (kind == JsonScanner::Kind::Null) {
        scanner.readNull();
        return std::nullopt;
    }
    if (kind != JsonScanner::Kind::Array) {
        wrongKind(scanner, listField(), kind, "a list");
        return std::nullopt;
    }
    std::vector<AllotSlots> list;
    scanner.beginArray();
    while (scanner.ok() && scanner.nextElement()) {
        if (auto slot = scanSlot(scanner))
            list.push_back(std::move(*slot));
    }
    return list;
}
} // namespace

std::optional<AllotSlots> AllotSlots::read(JsonReader &reader)
{
    AllotSlots slot;
    slot.rsSlotId = reader.integer(slotIdField().key);
    for (const Field &f : textFields())
        slot.*f.member = reader.text(f.key);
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
    object.insert(slotIdField().key, rsSlotId);
    for (const Field &f : textFields())
        object.insert(f.key, this->*f.member);
    return object;
}

bool AllotSlots::isStarted() const
{
    return rsSlotStatus == QLatin1String("Started");
}

QString AllotSlots::toString() const
{
    return QStringLiteral("AllotSlots(%1)").arg(QString::fromUtf8(toJson().toJson()));
}

// Bodies of thousands of slots are read in one pass; decoding a document first and then
// looking each key up costs three times as long.
std::optional<AllotedSlotResponseModel> AllotedSlotResponseModel::fromJson(const QByteArray &json, QString *error)
{
    JsonScanner scanner(json);
    if (const auto kind = scanner.peek(); kind != JsonScanner::Kind::Object) {
        scanner.fail(QStringLiteral("the response is %1, not an object").arg(JsonScanner::kindName(kind)));
    } else {
        AllotedSlotResponseModel model;
        scanner.beginObject();
        while (const auto key = scanner.nextKey()) {
            if (named(*key, listField()))
                model.list = scanList(scanner);
            else
                scanner.skipValue();
        }
        if (scanner.finish())
            return model;
    }
    if (error)
        *error = scanner.error();
    return std::nullopt;
}

} // namespace solvanta
