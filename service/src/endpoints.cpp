#include "endpoints.h"

#include "demo_data.h"
#include "endpoint_context.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "refusal.h"
#include "request_reader.h"
#include "service_store.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <exception>

using namespace Qt::StringLiterals;

namespace solvanta::service {

using namespace endpoint;

namespace {

// The app's own password rules, in its order and words.
QString passwordRuleBroken(const QString &password)
{
    static const QRegularExpression special(u"[#?!@$%^&*-]"_s);
    if (password.isEmpty())
        return u"Password is required"_s;
    if (password.size() < 6)
        return u"Password must be at least 6 digits long"_s;
    if (!special.match(password).hasMatch())
        return u"Passwords must have at least one special character"_s;
    return {};
}

// --- sign-in -----------------------------------------------------------------

QString checkedMobile(const QueryReader &query)
{
    static const QRegularExpression tenDigits(u"^[0-9]{10}$"_s);
    QString mobile = query.text(u"Mobile_No"_s).trimmed();
    if (!tenDigits.match(mobile).hasMatch())
        refuse(u"Mobile number must be 10 digits"_s);
    return mobile;
}

QByteArray registerUser(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QString mobile = checkedMobile(query);
    const QString type = userType(query.text(u"Type"_s));
    const std::optional<StaffRow> staff = c.store.staffByMobile(mobile);
    if (!staff || staff->userType != type)
        refuse(u"User does not exist"_s);
    const OtpRegistry::Issued issued = c.otps.issue(mobile, type, c.now);
    if (issued.lockedFor > 0)
        refuse(u"Too many wrong OTP attempts for this number; try again in %1"_s.arg(waitText(issued.lockedFor)), 429);
    if (issued.waitFor > 0)
        refuse(u"Too many OTP requests for this number; try again in %1"_s.arg(waitText(issued.waitFor)), 429);
    const QString &code = issued.code;
    if (c.onOtpIssued)
        c.onOtpIssued(mobile, code);
    return jsonText(u"OTP sent successfully"_s);
}

QByteArray verifyOtp(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QString mobile = checkedMobile(query);
    const QString type = userType(query.text(u"Type"_s));
    const QString code = query.text(u"Otp"_s).trimmed();
    qint64 locked = 0;
    switch (c.otps.check(mobile, type, code, c.now, &locked)) {
    case OtpRegistry::Check::Accepted:
        break;
    case OtpRegistry::Check::NumberLocked:
        refuse(u"Too many wrong OTP attempts for this number; try again in %1"_s.arg(waitText(locked)), 429);
    case OtpRegistry::Check::Wrong:
        refuse(u"Your OTP is wrong !"_s, 401);
    case OtpRegistry::Check::Expired:
        refuse(u"OTP has expired, please request a new one"_s, 401);
    case OtpRegistry::Check::Missing:
        refuse(u"No OTP was requested for this number"_s, 401);
    case OtpRegistry::Check::Locked:
        refuse(u"Too many wrong attempts, please request a new OTP"_s, 401);
    }
    const std::optional<StaffRow> staff = c.store.staffByMobile(mobile);
    if (!staff || staff->userType != type)
        refuse(u"User does not exist"_s);
    return jsonObject(userJson(*staff));
}

enum class Kind { Plain, SignIn, PasswordCheck, PasswordChange };

struct RouteEntry {
    const char *name;
    const char *method;
    Handler handler; // none for the password routes, which the Endpoints run themselves
    Kind kind = Kind::Plain;
};

constexpr RouteEntry kRoutes[] = {
    {"ValidateUser", "POST", nullptr, Kind::PasswordCheck},
    {"RegisterUser", "POST", registerUser, Kind::SignIn},
    {"VerifyOTP", "POST", verifyOtp, Kind::SignIn},
    {"GetAllotedSlotDetails", "GET", allotedSlotDetails},
    {"SessionStart", "POST", sessionStart},
    {"SessionCompleted", "POST", sessionCompleted},
    {"GetSessionSummaryReport", "GET", sessionSummaryReport},
    {"GetSessionDetailReport", "GET", sessionDetailReport},
    {"ApplyLeave", "POST", applyLeave},
    {"GetAppliedLeaveDetails", "GET", appliedLeaveDetails},
    {"GetAllotedSlotDetailsForAllTherapist", "GET", allotedSlotsAllTherapists},
    {"GetAllReasons", "GET", allReasons},
    {"SessionCancelled", "POST", sessionCancelled},
    {"GetAllTherapist", "GET", allTherapists},
    {"ChangeTherapist", "POST", changeTherapist},
    {"GetAllSlotTimes", "GET", allSlotTimes},
    {"SessionReschedule", "POST", sessionReschedule},
    {"ResumeCancelledSession", "POST", resumeCancelledSession},
    {"GetNextDayAllotedSlots", "GET", nextDaySlots},
    {"ApplyLeaveByExecutive", "POST", applyLeaveByExecutive},
    {"ChangePassword", "POST", nullptr, Kind::PasswordChange},
};

QByteArray messageBody(const QString &message)
{
    return jsonObject({{u"Message"_s, message}});
}

} // namespace

Endpoints::Endpoints(ServiceStore &store, DemoData &demo, OtpRegistry &otps, PasswordChecker &passwords,
                     SignInLimits limits, std::function<QDateTime()> now,
                     std::function<void(const QString &, const QString &)> onOtpIssued)
    : m_store(store),
      m_demo(demo),
      m_otps(otps),
      m_passwords(passwords),
      m_limits(limits),
      m_now(std::move(now)),
      m_onOtpIssued(std::move(onOtpIssued)),
      m_peerSignIns(store.connection(), u"sign-ins-per-address"_s, limits.requestsPerPeer, limits.peerWindowSeconds),
      m_userNameFailures(store.connection(), limits.userNameBackoff)
{}

ApiReply Endpoints::guarded(const std::function<QByteArray()> &work)
{
    try {
        return {200, work()};
    } catch (const Refusal &refusal) {
        m_store.rollback();
        return {refusal.status, messageBody(refusal.message)};
    } catch (const std::exception &) {
        // Details stay in the service; the client only learns that it failed.
        m_store.rollback();
        return {500, messageBody(u"Internal service error"_s)};
    }
}

void Endpoints::handle(const ApiRequest &request, const Done &done)
{
    try {
        dispatch(request, done);
    } catch (const Refusal &refusal) {
        m_store.rollback();
        done({refusal.status, messageBody(refusal.message)});
    } catch (const std::exception &) {
        m_store.rollback();
        done({500, messageBody(u"Internal service error"_s)});
    }
}

void Endpoints::dispatch(const ApiRequest &request, const Done &done)
{
    const QString prefix = QString::fromLatin1(kPrefix);
    QString path = request.path;
    if (path.endsWith(u'/'))
        path.chop(1);
    if (!path.startsWith(prefix + u'/')) {
        done({404, messageBody(u"Not found"_s)});
        return;
    }
    const QString name = path.mid(prefix.size() + 1);
    for (const RouteEntry &route : kRoutes) {
        if (name != QLatin1String(route.name))
            continue;
        if (request.method != route.method) {
            done({405, messageBody(u"Use %1 for %2"_s.arg(QLatin1String(route.method), name))});
            return;
        }
        if (route.kind != Kind::Plain) {
            if (const qint64 wait = m_peerSignIns.take(request.peer, m_now()); wait > 0)
                refuse(u"Too many sign-in requests from this address; try again in %1"_s.arg(waitText(wait)), 429);
        }
        switch (route.kind) {
        case Kind::PasswordCheck:
            checkPassword(request, done);
            return;
        case Kind::PasswordChange:
            changePassword(request, done);
            return;
        case Kind::Plain:
        case Kind::SignIn:
            break;
        }
        Context context{m_store, m_demo, m_otps, m_now(), m_onOtpIssued};
        done({200, route.handler(context, request)});
        return;
    }
    done({404, messageBody(u"Not found"_s)});
}

void Endpoints::admitPasswordCheck(const QString &userName)
{
    if (const qint64 wait = m_userNameFailures.waitSeconds(userName, m_now()); wait > 0)
        refuse(u"Too many failed attempts for this user; try again in %1"_s.arg(waitText(wait)), 429);
    if (m_checksInFlight.value(userName) >= m_limits.checksPerUserName)
        refuse(u"A password check for this user is already running; try again in a moment"_s, 429);
    ++m_checksInFlight[userName];
}

void Endpoints::releasePasswordCheck(const QString &userName)
{
    if (--m_checksInFlight[userName] <= 0)
        m_checksInFlight.remove(userName);
}

void Endpoints::checkPassword(const ApiRequest &request, const Done &done)
{
    const BodyReader body(request.body);
    const QString type = userType(body.text(u"Type"_s));
    const QString uid = body.text(u"Uid"_s).trimmed();
    const QString password = body.text(u"Pwd"_s);
    const QString key = uid.toLower();
    admitPasswordCheck(key);
    const std::optional<StaffRow> staff = m_store.staffByUserName(uid);
    // An unknown name is checked against the dummy digest: one derivation either way.
    PasswordChecker::Job job{password, staff ? std::optional(staff->password) : std::nullopt, std::nullopt};
    const bool queued = m_passwords.submit(std::move(job), [this, key, staff, type, done](const auto &outcome) {
        releasePasswordCheck(key);
        done(guarded([&] {
            if (!staff || staff->userType != type || !outcome.matches) {
                m_userNameFailures.recordFailure(key, m_now());
                refuse(u"Invalid user name or password"_s, 401);
            }
            m_userNameFailures.recordSuccess(key);
            return jsonObject(userJson(*staff));
        }));
    });
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

void Endpoints::changePassword(const ApiRequest &request, const Done &done)
{
    const BodyReader body(request.body);
    Context context{m_store, m_demo, m_otps, m_now(), m_onOtpIssued};
    const StaffRow staff = context.actor(body.optionalText(u"Type"_s), body.optionalText(u"Staff_Code"_s));
    const QString oldPassword = body.text(u"Old_Password"_s);
    const QString newPassword = body.optionalText(u"New_Password"_s);
    if (const QString broken = passwordRuleBroken(newPassword); !broken.isEmpty())
        refuse(broken);
    // The same back-off as signing in: this endpoint also tells whether a password is right.
    const QString key = staff.userName.toLower();
    admitPasswordCheck(key);
    PasswordChecker::Job job{oldPassword, staff.password, newPassword};
    const bool queued = m_passwords.submit(std::move(job), [this, key, staff, done](const auto &outcome) {
        releasePasswordCheck(key);
        done(guarded([&] {
            if (!outcome.matches || !outcome.newDigest) {
                m_userNameFailures.recordFailure(key, m_now());
                refuse(u"Old password is wrong"_s);
            }
            m_userNameFailures.recordSuccess(key);
            if (!m_store.updatePasswordIf(staff.staffCode, staff.password, *outcome.newDigest,
                                          m_now().toString(u"yyyy-MM-dd HH:mm"_s)))
                refuse(u"The password was changed meanwhile; sign in again"_s);
            return jsonText(u"Password changed successfully"_s);
        }));
    });
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

} // namespace solvanta::service
