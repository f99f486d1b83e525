/*
 * Declares the leave application entry and the list record that carries many of them under
 * "LeaveDtls". `fields` pairs each JSON key with its member in a table built once. `ListRecord`
 * reads the array entry by entry through `LeaveDtls::read` and writes it back through `toJson`.
 */
#pragma once

#include "global/model/json_record.h"
#include "global/model/list_record.h"

namespace solvanta {

// One leave application. The response spells "Leave_From" with a capital F.
struct LeaveDtls : JsonRecord<LeaveDtls> {
    // Every member is optional, so an entry keeps whatever subset of keys it was given, and
    // `toJson` turns an empty one into null.
    std::optional<qint64> lId;
    std::optional<QString> staffCode;
    std::optional<QString> staffName;
    std::optional<QString> leaveType;
    std::optional<QString> leaveAppliedOn;
    std::optional<QString> leaveFrom;
    std::optional<QString> leaveTo;
    // A real rather than an integer, so half days fit; on output a whole count such as 2 becomes
    // "2.0" through `formatDecimal`.
    std::optional<double> noOfDays;
    std::optional<QString> reason;
    std::optional<QString> leaveStatus;
    std::optional<QString> remarks;

    // The tuple is a function-local static, built on the first call and returned by reference, so
    // every caller shares one table.
    static const auto &fields()
    {
        static const std::tuple list{
            jsonField("L_Id", &LeaveDtls::lId),
            jsonField("Staff_Code", &LeaveDtls::staffCode),
            jsonField("Staff_Name", &LeaveDtls::staffName),
            jsonField("Leave_Type", &LeaveDtls::leaveType),
            jsonField("Leave_Applied_On", &LeaveDtls::leaveAppliedOn),
            jsonField("Leave_From", &LeaveDtls::leaveFrom),
            jsonField("Leave_To", &LeaveDtls::leaveTo),
            jsonField("No_Of_Days", &LeaveDtls::noOfDays),
            jsonField("Reason", &LeaveDtls::reason),
            jsonField("Leave_Status", &LeaveDtls::leaveStatus),
            jsonField("Remarks", &LeaveDtls::remarks),
        };
        return list;
    }

    // Defaulted, so two entries are equal only when all eleven optionals match, including which
    // ones are empty.
    friend bool operator==(const LeaveDtls &, const LeaveDtls &) = default;
};

struct LeaveDetailsModel : ListRecord<LeaveDetailsModel, LeaveDtls> {
    // The key under which the response holds the array of leave entries.
    static inline const QString listKey = QStringLiteral("LeaveDtls");
};

} // namespace solvanta
