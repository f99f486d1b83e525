#pragma once

#include "global/model/list_record.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace solvanta {

// How every screen shows a field: as received, or the four letters null when absent.
QString textOr(const std::optional<QString> &value);
QString textOr(const std::optional<qint64> &value);
// Decimals keep one zero after the point when whole (2.0, 0.5, 1.25).
QString textOr(const std::optional<double> &value);

// One session slot of any slot list. Screens receive it as a typed route argument (`allotSlots`).
struct AllotSlots {
    Q_GADGET
    QML_VALUE_TYPE(allotSlots)

public:
    std::optional<qint64> rsSlotId;
    std::optional<QString> rsPCode;
    std::optional<QString> rsPName;
    std::optional<QString> rsDoctorCode;
    std::optional<QString> rsDoctorName;
    std::optional<QString> rsSlotDate;
    std::optional<QString> slotStartTime;
    std::optional<QString> rsStartTime;
    std::optional<QString> rsEndTime;
    std::optional<QString> rsSlotType;
    std::optional<QString> rsSlotStatus;
    std::optional<QString> rsActionStatus;
    std::optional<QString> rsReason;
    std::optional<QString> rsSessionType;
    std::optional<QString> rsTherapistStartTime;
    std::optional<QString> rsTherapistEndTime;
    std::optional<QString> rsDuration;

    // Fails (with a description in `error`) when a value has the wrong JSON kind.
    static std::optional<AllotSlots> fromJson(const QJsonObject &object, QString *error = nullptr);
    static std::optional<AllotSlots> read(JsonReader &reader);
    // All seventeen keys in order, absent fields as null.
    [[nodiscard]] OrderedJsonObject toJson() const;

    // The id every session action sends; a slot without one is acted on as 0.
    [[nodiscard]] qint64 slotId() const { return rsSlotId.value_or(0); }
    [[nodiscard]] bool isStarted() const;
    // "AllotSlots({…})": the record's JSON, as route argument texts show it.
    Q_INVOKABLE [[nodiscard]] QString toString() const;

    // Lists are compared on every poll, and a slot read once is shared by all later answers that
    // hold it, so shared texts are told equal before their characters are compared.
    friend bool operator==(const AllotSlots &a, const AllotSlots &b);
};

// A slot list response. An absent list and an empty one write differently but read the same to consumers.
struct AllotedSlotResponseModel : ListRecord<AllotedSlotResponseModel, AllotSlots> {
    static inline const QString listKey = QStringLiteral("AllotSlots");

    using ListRecord::fromJson;
    // Reads a response body in one pass; anything but a JSON object fails.
    static std::optional<AllotedSlotResponseModel> fromJson(const QByteArray &json, QString *error = nullptr);

    // The slots, an absent list as none ("slots" is a Qt keyword).
    [[nodiscard]] const std::vector<AllotSlots> &slotList() const { return entries(); }
};

// Reads the answers of one slot list request, each taking what the one before already read: an
// answer the same byte for byte as the last costs a comparison, and one that changed a few slots
// of hundreds reads only those. A failed read forgets nothing.
class SlotListReader
{
public:
    std::optional<AllotedSlotResponseModel> read(const QByteArray &body, QString *error = nullptr);

private:
    QByteArray m_body;
    std::optional<AllotedSlotResponseModel> m_last;
    std::vector<QByteArrayView> m_texts; // each slot's JSON text in m_body, in the list's order
};

} // namespace solvanta
