// Signing in (by password or one-time code), signing out and the password change.

#include "endpoint_context.h"
#include "endpoints.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "refusal.h"
#include "request_reader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace solvanta::service {

using namespace endpoint;

namespace {

// The app's own password rules, in its order and words.
QString passwordRuleBroken(const QString &password)
{
    // The hyphen is last in the class, so it is a literal character and not a range.
    static const QRegularExpression special(u"[#?!@$%^&*-]"_s);
    // Rules are tested in order and only the first broken one is reported, so an empty password
    // gets the "required" text rather than the length one. Size counts UTF-16 units: "abc!de"
    // passes and "abc!d" fails on length.
    if (password.isEmpty())
        return u"Password is required"_s;
    if (password.size() < 6)
        return u"Password must be at least 6 digits long"_s;
    if (!special.match(password).hasMatch())
        return u"Passwords must have at least one special character"_s;
    return {};
}

QString checkedMobile(const QueryReader &query)
{
    // The number is trimmed before the anchored match, so " 9876543210 " passes and comes back
    // without the blanks. A leading plus sign or any separator is refused.
    static const QRegularExpression tenDigits(u"^[0-9]{10}$"_s);
    QString mobile = query.text(u"Mobile_No"_s).trimmed();
    if (!tenDigits.match(mobile).hasMatch())
        refuse(u"Mobile number must be 10 digits"_s);
    return mobile;
}

// A value of a refused request for its audit row, read leniently (the request may be the
// reason it was refused) and cut short.
QString attempted(const QString &value)
{
    // Trimmed, then at most 64 UTF-16 units are kept, so an oversized field stays small in the
    // audit row.
    return value.trimmed().left(64);
}

} // namespace

namespace endpoint {

// Issues a one-time code only when a staff row exists for the number and its stored type equals
// the requested one. An unknown number and a type mismatch get the same refusal. The registry's
// answer is tested for a lock before the request rate, so the lock message wins when both apply.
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
    // The code goes only to the optional callback; the reply never carries it.
    if (c.onOtpIssued)
        c.onOtpIssued(mobile, issued.code);
    return jsonText(u"OTP sent successfully"_s);
}

QByteArray verifyOtp(Context &c, const ApiRequest &r)
{
    const QueryReader query(r.query);
    const QString mobile = checkedMobile(query);
    const QString type = userType(query.text(u"Type"_s));
    const QString code = query.text(u"Otp"_s).trimmed();
    // Seconds of lock written by check. Only the NumberLocked case reads them.
    qint64 locked = 0;
    // The code is checked before the staff lookup, so attempts count against the registry for any
    // ten-digit number.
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
    // Staff are looked up again after the code is accepted, so a row removed or retyped since the
    // code was issued is still refused.
    const std::optional<StaffRow> staff = c.store.staffByMobile(mobile);
    if (!staff || staff->userType != type)
        refuse(u"User does not exist"_s);
    return c.signIn(*staff, SignInWay::Otp);
}

} // namespace endpoint

void Endpoints::takeSignInPlace(const ApiRequest &request)
{
    if (const qint64 wait = m_peerSignIns.take(request.peer, m_now()); wait > 0)
        refuse(u"Too many sign-in requests from this address; try again in %1"_s.arg(waitText(wait)), 429);
}

// The refusal reason is read back from the reply's JSON Message field. A reply body that is not a
// JSON object yields an empty reason.
void Endpoints::recordRefusedSignIn(const ApiRequest &request, const ApiReply &reply, SignInWay way)
{
    // Who was tried and why not; never the password or the code.
    AuditEvent event;
    event.action = audit_action::signInRefused;
    event.client = request.peer;
    const QString why = QJsonDocument::fromJson(reply.body).object().value(u"Message"_s).toString();
    // Fields are read with value and cut by attempted instead of going through the checking
    // readers, because the refused request may be malformed.
    if (way == SignInWay::Password) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        event.userType = attempted(body.value(u"Type"_s).toString());
        event.detail = u"password, user name %1: %2"_s.arg(attempted(body.value(u"Uid"_s).toString()), why);
    } else {
        const QueryReader query(request.query);
        event.userType = attempted(query.value(u"Type"_s));
        event.detail = u"one-time code, mobile %1: %2"_s.arg(attempted(query.value(u"Mobile_No"_s)), why);
    }
    try {
        m_audit.record(event, m_now());
    } catch (const std::exception &) {
        // The refusal is answered all the same.
    }
}

// Two gates apply in order: the failure back-off for the name, then the cap on concurrent checks.
// When either refuses, the count is not raised, so no release is owed.
void Endpoints::admitPasswordCheck(const QString &userName)
{
    if (const qint64 wait = m_userNameFailures.waitSeconds(userName, m_now()); wait > 0)
        refuse(u"Too many failed attempts for this user; try again in %1"_s.arg(waitText(wait)), 429);
    if (m_checksInFlight.value(userName) >= m_limits.checksPerUserName)
        refuse(u"A password check for this user is already running; try again in a moment"_s, 429);
    // From here, every path must call releasePasswordCheck exactly once. It is called either in
    // the checker's callback or where submit reports the job was not queued.
    ++m_checksInFlight[userName];
}

void Endpoints::releasePasswordCheck(const QString &userName)
{
    // The entry is dropped at zero, so the map holds only names with checks running.
    if (--m_checksInFlight[userName] <= 0)
        m_checksInFlight.remove(userName);
}

void Endpoints::checkPassword(const ApiRequest &request, const Done &done)
{
    const BodyReader body(request.body);
    const QString type = userType(body.text(u"Type"_s));
    const QString uid = body.text(u"Uid"_s).trimmed();
    const QString password = body.text(u"Pwd"_s);
    // Lower-cased, so "Admin" and "ADMIN" share one back-off and one in-flight count. The store
    // lookup still uses the name as typed.
    const QString key = uid.toLower();
    admitPasswordCheck(key);
    const std::optional<StaffRow> staff = m_store.staffByUserName(uid);
    // An unknown name is checked against the dummy digest: one derivation either way.
    PasswordChecker::Job job{password, staff ? std::optional(staff->password) : std::nullopt, std::nullopt};
    const bool queued =
        m_passwords.submit(std::move(job), [this, key, staff, type, request, done](const auto &outcome) {
            releasePasswordCheck(key);
            done(guarded([&] {
                // An unknown name, a type mismatch and a wrong password share one message, and
                // each records a failure for the lowered name. The reply therefore does not tell
                // which part was wrong.
                if (!staff || staff->userType != type || !outcome.matches) {
                    m_userNameFailures.recordFailure(key, m_now());
                    refuse(u"Invalid user name or password"_s, 401);
                }
                m_userNameFailures.recordSuccess(key);
                // Built with an empty caller, as nobody is signed in yet.
                Context c = context(request, {});
                return c.signIn(*staff, SignInWay::Password);
            }));
        });
    // When the job is not queued, the admission taken above is released here before the busy
    // refusal.
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

void Endpoints::changePassword(const ApiRequest &request, const Caller &caller, const Done &done)
{
    const BodyReader body(request.body);
    const StaffRow staff = *caller.staff;
    const QString oldPassword = body.text(u"Old_Password"_s);
    const QString newPassword = body.optionalText(u"New_Password"_s);
    // The new password's rules are tested before any admission or derivation, so a weak new
    // password costs no check slot and no back-off failure.
    if (const QString broken = passwordRuleBroken(newPassword); !broken.isEmpty())
        refuse(broken);
    // The same back-off as signing in: this endpoint also tells whether a password is right.
    const QString key = staff.userName.toLower();
    admitPasswordCheck(key);
    // The job carries the new password so its digest comes from the same check. A missing
    // newDigest is treated like a wrong old password.
    PasswordChecker::Job job{oldPassword, staff.password, newPassword};
    const bool queued =
        m_passwords.submit(std::move(job), [this, key, staff, caller, request, done](const auto &outcome) {
            releasePasswordCheck(key);
            done(guarded([&] {
                if (!outcome.matches || !outcome.newDigest) {
                    m_userNameFailures.recordFailure(key, m_now());
                    refuse(u"Old password is wrong"_s);
                }
                m_userNameFailures.recordSuccess(key);
                Context c = context(request, caller);
                m_store.connection().inTransaction([&] {
                    // The update is conditional on the digest read when the request began. If
                    // another change landed meanwhile, the row no longer matches and the request
                    // is refused inside the transaction.
                    if (!m_store.updatePasswordIf(staff.staffCode, staff.password, *outcome.newDigest,
                                                  c.now.toString(u"yyyy-MM-dd HH:mm"_s)))
                        refuse(u"The password was changed meanwhile; sign in again"_s);
                    // Whoever holds another of this staff member's sessions signs in again.
                    const int ended = m_sessions.endOthers(staff.staffCode, caller.sessionDigest);
                    // The audit row is written in the same transaction as the update and the ended
                    // sessions.
                    c.recordChange(audit_action::passwordChanged, 0, 0, u"other sessions ended: %1"_s.arg(ended));
                });
                return jsonText(u"Password changed successfully"_s);
            }));
        });
    if (!queued) {
        releasePasswordCheck(key);
        refuse(u"The service is busy checking passwords; try again in a moment"_s, 429);
    }
}

QByteArray Endpoints::signOut(const ApiRequest &request)
{
    // One clock reading serves both the token check and the audit row.
    const QDateTime now = m_now();
    const QByteArray token = m_gate.presentedToken(u"SignOut"_s, request, now);
    m_store.connection().inTransaction([&] {
        // An unknown or ended token is signed out already.
        if (const std::optional<SessionRegistry::Session> ended = m_sessions.end(token))
            m_audit.record({ended->staffCode, ended->userType, audit_action::signedOut, 0, 0, {}, request.peer}, now);
    });
    return jsonText(u"Signed out"_s);
}

} // namespace solvanta::service
