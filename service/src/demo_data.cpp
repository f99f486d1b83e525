/*
 * Seeds an empty store with a demo centre and lays down day plans on demand. seedIfEmpty writes
 * staff, patients, reasons, hourly slot times and a few leave rows dated relative to the seeding
 * moment, plus the extra therapists of seedCentre, all between one begin and commit. ensureDay
 * creates a date's slots once, through a claim on the day so that concurrent instances do not both
 * plan it. m_generated remembers dates already known to exist. cast collects what the planners
 * need from the store. prepareToday makes sure today exists and that a slot starts within the next
 * few minutes.
 */
#include "demo_data.h"

#include <QUuid>

#include <iterator>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace solvanta::service {

namespace {

// A date more than this many days before or after today is never laid down.
constexpr qint64 kGenerationWindowDays = 400;

struct DemoStaff {
    const char *code;
    const char *userName;
    const char *password;
    const char *type;
    const char *name;
    const char *designation;
    const char *mobile;
    const char *therapy; // therapists only
};

// Keep in step with the accounts table of service/README.md.
constexpr DemoStaff kStaff[] = {
    {"S1", "anita", "Anita@123", "T", "Anita Sharma", "Speech Therapist", "9800000001", "Speech Therapy"},
    {"S2", "rahul", "Rahul@123", "T", "Rahul Verma", "Occupational Therapist", "9800000002", "Occupational Therapy"},
    {"S3", "priya", "Priya@123", "T", "Priya Nair", "Physiotherapist", "9800000003", "Physiotherapy"},
    {"S4", "karan", "Karan@123", "T", "Karan Mehta", "Behaviour Therapist", "9800000004", "Behaviour Therapy"},
    {"S5", "divya", "Divya@123", "T", "Divya Iyer", "Special Educator", "9800000005", "Special Education"},
    {"S7", "meera", "Meera@123", "E", "Meera Kapoor", "Centre Executive", "9800000007", ""},
    {"S8", "arjun", "Arjun@123", "E", "Arjun Rao", "Centre Executive", "9800000008", ""},
};

constexpr const char *kPatients[] = {
    "Aarav Patel",   "Diya Menon",  "Vihaan Gupta", "Ananya Reddy",    "Ishaan Joshi",  "Saanvi Das",
    "Kabir Singh",   "Myra Pillai", "Reyansh Bose", "Aadhya Kulkarni", "Arjun Shetty",  "Kiara Malhotra",
    "Vivaan Chawla", "Anika Bhat",  "Dhruv Saxena", "Navya Rao",       "Rohan D'Souza", "Tara Banerjee",
    "Yash Agarwal",  "Zoya Khan",   "Krish Nanda",  "Meher Sethi",     "Aryan Dutta",   "Pari Sinha",
};

// The therapists a sized centre adds, named from these.
constexpr const char *kGivenNames[] = {"Asha", "Vikram", "Neha",  "Sameer", "Pooja",  "Nikhil", "Ritu",
                                       "Amit", "Kavya",  "Manoj", "Sneha",  "Rakesh", "Lata",   "Imran"};
constexpr const char *kFamilyNames[] = {"Kumar", "Shah", "Menon", "Ghosh", "Pandey", "Fernandes", "Naidu"};

constexpr const char *kReasons[] = {
    "Patient unwell", "Patient did not come", "Therapist on leave", "Family emergency", "Centre closed", "Other",
};

// Hours 8 to 19 inclusive give twelve slot times, "08:00 AM - 08:45 AM" through "07:00 PM - 07:45
// PM".
constexpr int kFirstSlotHour = 8;
constexpr int kLastSlotHour = 19;
constexpr int kSessionMinutes = 45;

// Minutes since midnight in 12-hour form; 1185 is 19:45, written "07:45 PM".
QString clock12(int minute)
{
    return QTime(minute / 60, minute % 60).toString(u"hh:mm AP"_s);
}

} // namespace

DemoData::DemoData(ServiceStore &store, int passwordIterations, int centreSize)
    : m_store(store),
      m_passwordIterations(passwordIterations),
      m_centreSize(centreSize)
{}

void DemoData::seedIfEmpty(const QDateTime &now)
{
    if (!m_store.isEmpty())
        return;
    m_store.begin();
    try {
        // Ids and employee codes run in table order, so S1 is 101 and EMP001, and S7 is 106 and
        // EMP006, because there is no S6.
        qint64 id = 101;
        int empNumber = 1;
        for (const DemoStaff &s : kStaff) {
            StaffRow row;
            row.id = id++;
            row.staffCode = QString::fromLatin1(s.code);
            row.userName = QString::fromLatin1(s.userName);
            row.userType = QString::fromLatin1(s.type);
            row.name = QString::fromUtf8(s.name);
            // The first word of the full name: "Anita Sharma" gives "Anita".
            row.shortName = row.name.section(u' ', 0, 0);
            row.empCode = u"EMP%1"_s.arg(empNumber++, 3, 10, QChar(u'0'));
            row.designation = QString::fromUtf8(s.designation);
            row.email = row.userName + u"@solvanta.example"_s;
            row.mobile = QString::fromLatin1(s.mobile);
            row.createdDate = u"2024-04-01 09:00"_s;
            row.password = password_hasher::digest(QString::fromUtf8(s.password), m_passwordIterations);
            m_store.insertStaff(row);
        }
        int patientNumber = 1;
        // Codes are P001 to P024, zero-padded to three digits.
        for (const char *name : kPatients)
            m_store.insertPatient({u"P%1"_s.arg(patientNumber++, 3, 10, QChar(u'0')), QString::fromUtf8(name)});
        int reasonNumber = 1;
        for (const char *name : kReasons)
            m_store.insertReason({u"R%1"_s.arg(reasonNumber++), QString::fromUtf8(name)});
        int slotNumber = 1;
        for (int hour = kFirstSlotHour; hour <= kLastSlotHour; ++hour) {
            const int start = hour * 60;
            const int end = start + kSessionMinutes;
            m_store.insertSlotTime({u"ST%1"_s.arg(slotNumber++), clock12(start) + u" - "_s + clock12(end), start, end});
        }

        // A little leave history around the seeding day, decided and pending.
        const QDate today = now.date();
        struct SeedLeave {
            const char *staff;
            const char *type;
            int fromOffset;
            int toOffset;
            double days;
            const char *status;
            const char *remarks;
        };
        const SeedLeave leaves[] = {
            {"S1", "Casual Leave", -20, -19, 2.0, "Approved", "Approved by the centre head"},
            {"S1", "Medical Leave", -7, -7, 1.0, "Rejected", "Sessions could not be covered"},
            {"S1", "Other", 3, 4, 2.0, "Pending", nullptr},
            {"S2", "Emergency Leave", -3, -1, 3.0, "Approved", "Approved by the centre head"},
            {"S3", "Casual Leave", 10, 12, 3.0, "Pending", nullptr},
            {"S4", "Medical Leave", 0, 0, 0.5, "Approved", "Half day"},
            {"S5", "Casual Leave", 1, 1, 1.0, "Rejected", "Too many leaves that day"},
            {"S7", "Casual Leave", -10, -10, 1.0, "Approved", "Approved by the centre head"},
            {"S8", "Other", 7, 9, 3.0, "Pending", nullptr},
        };
        for (const SeedLeave &l : leaves) {
            LeaveRow row;
            row.staffCode = QString::fromLatin1(l.staff);
            row.leaveType = QString::fromLatin1(l.type);
            row.from = today.addDays(l.fromOffset);
            row.to = today.addDays(l.toOffset);
            // Applied five days before the leave starts, but never later than today. A leave
            // starting 20 days back was applied 25 days back; one starting in 10 days shows as
            // applied today.
            row.appliedOn = std::min(row.from.addDays(-5), today);
            row.days = l.days;
            row.reason = u"Personal work"_s;
            row.status = QString::fromLatin1(l.status);
            row.remarks = l.remarks ? QString::fromUtf8(l.remarks) : QString();
            m_store.insertLeave(row);
        }
        // The extra therapists go in the same transaction, so a failure there also undoes the demo
        // staff above.
        seedCentre();
        m_store.commit();
    } catch (...) {
        m_store.rollback();
        throw;
    }
}

// Counts the demo therapists in kStaff (five) and adds sized-centre therapists numbered from six
// up to m_centreSize. A centre size of five or less adds nobody.
void DemoData::seedCentre()
{
    int therapists = 0;
    for (const DemoStaff &s : kStaff)
        therapists += QLatin1String(s.type) == QLatin1String("T") ? 1 : 0;
    // One digest for all of them: their password is random and known to nobody.
    const PasswordDigest unusable = password_hasher::digest(QUuid::createUuid().toString(), m_passwordIterations);
    for (int n = therapists + 1; n <= m_centreSize; ++n) {
        // Name pairs repeat after 14 × 7 = 98 therapists. For n = 6 the given index is 6 and the
        // family index is 0, giving "Ritu Kumar" with code T006, user name t006, id 1006, EMP106
        // and mobile 9700000006.
        const char *given = kGivenNames[size_t(n) % std::size(kGivenNames)];
        const char *family = kFamilyNames[size_t(n / int(std::size(kGivenNames))) % std::size(kFamilyNames)];
        StaffRow row;
        row.id = 1000 + n;
        row.staffCode = u"T%1"_s.arg(n, 3, 10, QChar(u'0'));
        row.userName = row.staffCode.toLower();
        row.userType = u"T"_s;
        row.name = QString::fromLatin1(given) + u' ' + QString::fromLatin1(family);
        row.shortName = QString::fromLatin1(given);
        row.empCode = u"EMP%1"_s.arg(100 + n, 3, 10, QChar(u'0'));
        row.designation = u"Therapist"_s;
        row.email = row.userName + u"@solvanta.example"_s;
        row.mobile = u"97%1"_s.arg(n, 8, 10, QChar(u'0'));
        row.createdDate = u"2024-04-01 09:00"_s;
        row.password = unusable;
        m_store.insertStaff(row);
    }
}

// Gathers the planners' input from the store. therapyOfTherapist runs parallel to therapists,
// index for index. A therapist whose code is not in kStaff, or whose entry has an empty therapy,
// gets "Speech Therapy".
ScheduleCast DemoData::cast()
{
    ScheduleCast c;
    // A sized centre gives every therapist a full day.
    c.slotsPerTherapist = m_centreSize > 0 ? 12 : 7;
    c.anchorsEveryDay = m_centreSize > 0;
    c.therapists = m_store.staffOfType(u"T"_s);
    for (const StaffRow &therapist : c.therapists) {
        QString therapy = u"Speech Therapy"_s;
        for (const DemoStaff &s : kStaff) {
            if (therapist.staffCode == QLatin1String(s.code) && *s.therapy)
                therapy = QString::fromUtf8(s.therapy);
        }
        c.therapyOfTherapist.append(therapy);
    }
    c.patients = m_store.patients();
    c.reasons = m_store.reasons();
    c.slotTimes = m_store.slotTimes();
    return c;
}

void DemoData::ensureDay(const QDate &date, const QDateTime &now)
{
    // Returns without work for an invalid date, one beyond the window either way, or one already
    // cached. A date 401 days ahead therefore stays empty.
    if (!date.isValid() || std::abs(now.date().daysTo(date)) > kGenerationWindowDays || m_generated.contains(date))
        return;
    // Found in the store, perhaps laid down by another instance; caching it spares the next
    // lookup.
    if (m_store.generatedDay(date)) {
        m_generated.insert(date);
        return;
    }
    // The kind is judged against the date of `now`, not against the wall clock.
    const DayKind kind = date < now.date() ? DayKind::Past : date == now.date() ? DayKind::Today : DayKind::Future;
    m_store.connection().inTransaction([&] {
        // Another instance laying the same day down holds the claim until it commits; then this one loses.
        if (!m_store.claimDay(date, kind))
            return;
        for (const SlotRow &slot : planDay(date, now, cast()))
            m_store.insertSlot(slot);
    });
    // Cached even when the claim was lost, since the winning instance has laid the day down.
    m_generated.insert(date);
}

// If today has no plan yet, only the plan is laid down. Otherwise a walk-in is added when no open
// slot starts between two and ten minutes ahead: at 10:05 (minute 605) that window is minutes 607
// to 615.
void DemoData::prepareToday(const QDateTime &now)
{
    const QDate today = now.date();
    if (!m_store.generatedDay(today)) {
        ensureDay(today, now);
        return;
    }
    const int minute = now.time().hour() * 60 + now.time().minute();
    if (m_store.openSlotStartingBetween(today, minute + 2, minute + 10))
        return;
    if (const std::optional<SlotRow> walkIn = planWalkIn(now, cast())) {
        m_store.insertSlot(*walkIn);
        m_store.markDayGenerated(today, DayKind::Today);
    }
}

} // namespace solvanta::service
