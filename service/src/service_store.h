#pragma once

#include "password_hasher.h"
#include "sql_connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

namespace solvanta::service {

struct StaffRow {
    qint64 id = 0;
    QString staffCode;
    QString userName;
    QString userType; // "T" therapist, "E" executive
    QString name;
    QString shortName;
    QString empCode;
    QString designation;
    QString email;
    QString mobile;
    QString createdDate;
    QString modifiedDate;
    PasswordDigest password;
};

struct CodeName {
    QString code;
    QString name;
};

struct SlotTimeRow {
    QString code;
    QString name;
    int startMinute = 0;
    int endMinute = 0;
};

// Slot states as the contract spells them.
namespace slot_status {
inline const QString yetToStart = QStringLiteral("Yet To Start");
inline const QString started = QStringLiteral("Started");
inline const QString completed = QStringLiteral("Completed");
inline const QString cancelled = QStringLiteral("Cancelled");
} // namespace slot_status

struct SlotRow {
    qint64 id = 0;
    QDate date;
    int startMinute = 0;
    int endMinute = 0;
    QString patientCode;
    QString patientName;
    QString staffCode;
    QString staffName;
    QString slotType;
    QString sessionType;
    QString status;
    QString actionStatus; // empty: none
    QString reason;       // cancellation reason name; empty: none
    QString isAdjustable; // "Yes"/"No"; empty: none
    QDateTime therapistStart;
    QDateTime therapistEnd;
};

struct LeaveRow {
    qint64 id = 0;
    QString staffCode;
    QString staffName;
    QString leaveType;
    QDate appliedOn;
    QDate from;
    QDate to;
    double days = 0;
    QString reason;
    QString status;
    QString remarks; // empty: none
};

struct DayCounts {
    QDate date;
    int allotted = 0;
    int taken = 0;
    int cancelled = 0;
    int assessment = 0;
};

enum class DayKind { Past, Today, Future };

// The centre's rows, over one connection to SQLite or PostgreSQL.
class ServiceStore
{
public:
    ServiceStore();
    ~ServiceStore();
    ServiceStore(const ServiceStore &) = delete;
    ServiceStore &operator=(const ServiceStore &) = delete;

    // Opens the database and brings its schema forward; reset starts from an empty one.
    // Returns false with a reason in lastError() when it cannot be used.
    bool open(const DatabaseTarget &target, const QString &password, bool reset);
    [[nodiscard]] QString lastError() const { return m_lastError; }
    // Also for the budgets and codes, which keep their own tables.
    [[nodiscard]] SqlConnection &connection() { return m_db; }
    [[nodiscard]] bool isEmpty();

    void begin();
    void commit();
    void rollback();

    void insertStaff(const StaffRow &staff);
    std::optional<StaffRow> staffByUserName(const QString &userName);
    std::optional<StaffRow> staffByCode(const QString &staffCode);
    std::optional<StaffRow> staffByMobile(const QString &mobile);
    QList<StaffRow> staffOfType(const QString &userType);
    // Replaces the digest only if it is still `expected`; false when it changed meanwhile.
    bool updatePasswordIf(const QString &staffCode, const PasswordDigest &expected, const PasswordDigest &digest,
                          const QString &modifiedDate);

    void insertPatient(const CodeName &patient);
    QList<CodeName> patients();
    void insertReason(const CodeName &reason);
    QList<CodeName> reasons();
    std::optional<CodeName> reasonByCode(const QString &code);
    void insertSlotTime(const SlotTimeRow &slotTime);
    QList<SlotTimeRow> slotTimes();
    std::optional<SlotTimeRow> slotTimeByCode(const QString &code);

    std::optional<DayKind> generatedDay(const QDate &date);
    void markDayGenerated(const QDate &date, DayKind kind);
    // Records the day as generated unless it already was; false when another
    // request (on any instance) got there first.
    bool claimDay(const QDate &date, DayKind kind);

    qint64 insertSlot(const SlotRow &slot);
    std::optional<SlotRow> slotById(qint64 id);
    // Slots of a day in the given states, optionally of one therapist, by start time.
    QList<SlotRow> slotsOfDay(const QDate &date, const QStringList &statuses, const QString &staffCode = {});
    // Writes `slot` only if the stored row still has the state, therapist and
    // time of `expected`; false when another request changed it first.
    bool updateSlotIf(const SlotRow &expected, const SlotRow &slot);
    std::optional<SlotRow> openSlotStartingBetween(const QDate &date, int fromMinute, int toMinute);

    qint64 insertLeave(const LeaveRow &leave);
    // Applications overlapping [from, to], of one staff member when staffCode is set.
    QList<LeaveRow> leavesOverlapping(const QDate &from, const QDate &to, const QString &staffCode = {});

    QList<DayCounts> dayCounts(const QString &staffCode, const QDate &from, const QDate &to);

private:
    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    SlotRow slotFrom(const QSqlQuery &query) const;
    StaffRow staffFrom(const QSqlQuery &query) const;
    std::optional<StaffRow> staffWhere(const QString &whereClause, const QString &value);

    SqlConnection m_db;
    QString m_lastError;
};

} // namespace solvanta::service
