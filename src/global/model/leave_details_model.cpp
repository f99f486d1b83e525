/*
 * Reads and writes one leave application against the same eleven keys. `read` pulls each key
 * through the `JsonReader` into an optional member and yields nothing if the reader reports a
 * fault. `toJson` writes the members back under those keys in the same order, with an empty member
 * written as null.
 */
#include "global/model/leave_details_model.h"

#include "global/model/json_reader.h"

namespace solvanta {

// Every key is read before `ok()` is checked, so one check at the end covers all eleven reads, and
// one bad key rejects the whole entry.
std::optional<LeaveDtls> LeaveDtls::read(JsonReader &reader)
{
    LeaveDtls entry;
    // The id is read as an integer and the day count as a real, so "L_Id" writes back as 12 while
    // "No_Of_Days" writes back as 2.0.
    entry.lId = reader.integer(QStringLiteral("L_Id"));
    entry.staffCode = reader.text(QStringLiteral("Staff_Code"));
    entry.staffName = reader.text(QStringLiteral("Staff_Name"));
    entry.leaveType = reader.text(QStringLiteral("Leave_Type"));
    entry.leaveAppliedOn = reader.text(QStringLiteral("Leave_Applied_On"));
    entry.leaveFrom = reader.text(QStringLiteral("Leave_From"));
    entry.leaveTo = reader.text(QStringLiteral("Leave_To"));
    entry.noOfDays = reader.real(QStringLiteral("No_Of_Days"));
    entry.reason = reader.text(QStringLiteral("Reason"));
    entry.leaveStatus = reader.text(QStringLiteral("Leave_Status"));
    entry.remarks = reader.text(QStringLiteral("Remarks"));
    if (!reader.ok())
        return std::nullopt;
    return entry;
}

OrderedJsonObject LeaveDtls::toJson() const
{
    // The initializer list fixes the output key order, so the written object lists keys exactly as
    // here, whatever order the response used.
    return OrderedJsonObject{
        {QStringLiteral("L_Id"), lId},
        {QStringLiteral("Staff_Code"), staffCode},
        {QStringLiteral("Staff_Name"), staffName},
        {QStringLiteral("Leave_Type"), leaveType},
        {QStringLiteral("Leave_Applied_On"), leaveAppliedOn},
        {QStringLiteral("Leave_From"), leaveFrom},
        {QStringLiteral("Leave_To"), leaveTo},
        {QStringLiteral("No_Of_Days"), noOfDays},
        {QStringLiteral("Reason"), reason},
        {QStringLiteral("Leave_Status"), leaveStatus},
        {QStringLiteral("Remarks"), remarks},
    };
}

} // namespace solvanta
