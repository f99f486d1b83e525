/*
 * Turns slot list response bodies into AllotedSlotResponseModel values by scanning the bytes once
 * with JsonScanner, while keeping JsonReader's rules: a missing or null key is absent, and a value
 * of the wrong kind fails the read. The Field tables name each key once, and the scan,
 * AllotSlots::read and toJson all use them. scanAnswer walks the top object, scanList walks the
 * "AllotSlots" array, and scanSlot reads each element. SlotListReader passes a SlotReuse so that
 * slots whose text is unchanged since the last answer are reused instead of scanned. The first
 * scanner error ends every loop and is reported through the error pointer.
 */
#include "global/model/alloted_slot_response_model.h"

#include "global/model/json_reader.h"
#include "global/model/json_scanner.h"

#include <algorithm>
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

// A key as raw Latin-1 bytes, for matching scanned keys, and as a QString, for JsonReader and
// toJson, together with the member it fills; member is null for the id and list keys, which are
// not text.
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
    // Order matters: toJson writes the keys in this order after RS_Slot_Id, and the scan tries
    // them in turn, so one lookup may compare up to sixteen names.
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
    // E.g. 12.9 gives 12 and -12.9 gives -12, while infinity or 1e16 gives absent, which the
    // caller turns into a failure.
    if (!std::isfinite(number) || std::abs(number) > 9.0e15)
        return std::nullopt;
    return qint64(std::trunc(number));
}

bool named(QByteArrayView key, const Field &f)
{
    // Keys arrive here already decoded by nextKey, so an escaped spelling of a name still matches;
    // the comparison is byte for byte and case sensitive.
    return key == QByteArrayView(f.name.data(), f.name.size());
}

void wrongKind(JsonScanner &scanner, const Field &f, JsonScanner::Kind kind, const char *wanted)
{
    // Reports through the scanner, where the first failure wins; the value is not read, so the
    // loops above stop at the next key.
    scanner.fail(QStringLiteral("\"%1\" is %2, expected %3")
                     .arg(f.key, JsonScanner::kindName(kind), QString::fromLatin1(wanted)));
}

// Reads one value of a slot's key the way JsonReader does: null is absent, a wrong kind fails.
void scanSlotValue(JsonScanner &scanner, QByteArrayView key, AllotSlots &slot)
{
    const JsonScanner::Kind kind = scanner.peek();
    // The id is the only number field, so it is checked before the text table.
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
    // A key given twice keeps its last value.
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
    // Keys outside the record are skipped but are still checked as JSON.
    scanner.skipValue();
}

std::optional<AllotSlots> scanSlot(JsonScanner &scanner)
{
    // An element that is not an object fails the whole answer instead of being dropped.
    if (const auto kind = scanner.peek(); kind != JsonScanner::Kind::Object) {
        scanner.fail(
            QStringLiteral("an element of \"AllotSlots\" is %1, not an object").arg(JsonScanner::kindName(kind)));
        return std::nullopt;
    }
    AllotSlots slot;
    scanner.beginObject();
    while (const auto key = scanner.nextKey())
        scanSlotValue(scanner, *key, slot);
    // A slot with any bad value is discarded; the failure stays on the scanner and ends the list.
    if (!scanner.ok())
        return std::nullopt;
    return slot;
}

// Reads an answer's slots taking those the last answer held, byte for byte, as read then. Slots
// mostly come in the same order, so the next slot of the last answer is tried, then the one after
// it (one was removed); any other slot is read. A JSON object ends where its text says, so a slot
// text found at the reading position is the whole element. Collects this answer's slot texts.
class SlotReuse
{
public:
    SlotReuse(QByteArrayView text, const std::vector<QByteArrayView> &knownTexts,
              const std::vector<AllotSlots> &knownSlots, std::vector<QByteArrayView> &seen)
        : m_text(text),
          m_knownTexts(knownTexts),
          m_knownSlots(knownSlots),
          m_seen(seen)
    {}

    // The list starts (again, should the key come twice).
    void startList()
    {
        // Views kept from an earlier list under the same key are dropped, and matching starts
        // again at the last answer's first slot.
        m_seen.clear();
        m_cursor = 0;
    }

    std::optional<AllotSlots> next(JsonScanner &scanner)
    {
        // peek skips blanks, so offset is the position of the element's first byte.
        scanner.peek();
        const qsizetype begin = scanner.offset();
        const QByteArrayView ahead = m_text.sliced(std::min(begin, m_text.size()));
        // Tries at most two known slots. With known texts [A,B,C] and an answer [A,C], A matches
        // at 0 (cursor 1); then C misses B at 1 and matches at 2 (cursor 3).
        for (size_t k = m_cursor; k < std::min(m_cursor + 2, m_knownTexts.size()); ++k) {
            if (ahead.startsWith(m_knownTexts[k])) {
                const qsizetype length = m_knownTexts[k].size();
                // skipTo jumps over the reused element without checking it, because its bytes
                // equal text that scanned well before.
                scanner.skipTo(begin + length);
                // The view points into this answer's body, which SlotListReader keeps once the
                // read succeeds.
                m_seen.push_back(m_text.sliced(begin, length));
                m_cursor = k + 1;
                // Returns the earlier slot, whose strings the new one shares through Qt's implicit
                // sharing; this sharing lets sameText skip comparing characters.
                return m_knownSlots[k];
            }
        }
        auto slot = scanSlot(scanner);
        if (!slot)
            return slot;
        // Records the text just scanned so the next answer can match it.
        m_seen.push_back(m_text.sliced(begin, scanner.offset() - begin));
        // The same slot changed in its place; else one was inserted before it.
        if (m_cursor < m_knownSlots.size() && m_knownSlots[m_cursor].rsSlotId == slot->rsSlotId)
            ++m_cursor;
        return slot;
    }

private:
    QByteArrayView m_text;
    const std::vector<QByteArrayView> &m_knownTexts;
    const std::vector<AllotSlots> &m_knownSlots;
    std::vector<QByteArrayView> &m_seen;
    size_t m_cursor = 0;
};

// Returns absent for null, so the model can tell an absent list from an empty one; a failed
// element is left out and the loop ends on the failure.
std::optional<std::vector<AllotSlots>> scanList(JsonScanner &scanner, SlotReuse *reuse)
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
    if (reuse)
        reuse->startList();
    scanner.beginArray();
    while (scanner.ok() && scanner.nextElement()) {
        if (auto slot = reuse ? reuse->next(scanner) : scanSlot(scanner))
            list.push_back(std::move(*slot));
    }
    return list;
}

// Bodies of thousands of slots are read in one pass; decoding a document first and then
// looking each key up costs three times as long.
std::optional<AllotedSlotResponseModel> scanAnswer(const QByteArray &json, QString *error, SlotReuse *reuse)
{
    JsonScanner scanner(json);
    if (const auto kind = scanner.peek(); kind != JsonScanner::Kind::Object) {
        scanner.fail(QStringLiteral("the response is %1, not an object").arg(JsonScanner::kindName(kind)));
    } else {
        AllotedSlotResponseModel model;
        scanner.beginObject();
        // A repeated key replaces the list read before it.
        while (const auto key = scanner.nextKey()) {
            if (named(*key, listField()))
                model.setList(scanList(scanner, reuse));
            else
                scanner.skipValue();
        }
        // Any bytes other than blanks after the object fail the read, and then no model is
        // returned even though one was built.
        if (scanner.finish())
            return model;
    }
    // The error is written only on failure.
    if (error)
        *error = scanner.error();
    return std::nullopt;
}
} // namespace

std::optional<AllotSlots> AllotSlots::read(JsonReader &reader)
{
    AllotSlots slot;
    // Every key is read even after an earlier one failed; the reader keeps the first description.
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
    // The id goes first, then the text fields in table order, so all seventeen keys appear every
    // time.
    object.insert(slotIdField().key, rsSlotId);
    for (const Field &f : textFields())
        object.insert(f.key, this->*f.member);
    return object;
}

namespace {
bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    // Two texts that hold the same buffer are equal without comparing characters; otherwise the
    // characters are compared. Two absent values count as equal.
    return (a->constData() == b->constData() && a->size() == b->size()) || *a == *b;
}
} // namespace

bool operator==(const AllotSlots &a, const AllotSlots &b)
{
    return a.rsSlotId == b.rsSlotId &&
        std::ranges::all_of(textFields(), [&](const Field &f) { return sameText(a.*f.member, b.*f.member); });
}

bool AllotSlots::isStarted() const
{
    // An exact, case-sensitive match; an absent status means not started.
    return rsSlotStatus == QLatin1String("Started");
}

QString AllotSlots::toString() const
{
    return QStringLiteral("AllotSlots(%1)").arg(QString::fromUtf8(toJson().toJson()));
}

std::optional<AllotedSlotResponseModel> AllotedSlotResponseModel::fromJson(const QByteArray &json, QString *error)
{
    // There is no earlier answer to reuse, so every slot is scanned.
    return scanAnswer(json, error, nullptr);
}

std::optional<AllotedSlotResponseModel> SlotListReader::read(const QByteArray &body, QString *error)
{
    // An identical body returns the stored model at once and leaves error untouched.
    if (m_last && body == m_body)
        return m_last;
    std::vector<QByteArrayView> seen;
    seen.reserve(m_texts.size());
    // When there is no earlier answer, an empty slot list means the reuse matches nothing.
    const AllotedSlotResponseModel none;
    SlotReuse reuse(body, m_texts, (m_last ? *m_last : none).slotList(), seen);
    auto model = scanAnswer(body, error, &reuse);
    // Only a successful read replaces the stored body, texts and model, so after a failed read the
    // next read still compares against the last good answer.
    if (model) {
        // The texts are views into the body, which m_body keeps alive.
        m_body = body;
        m_texts = std::move(seen);
        m_last = model;
    }
    return model;
}

} // namespace solvanta
