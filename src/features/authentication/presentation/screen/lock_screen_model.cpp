/*
 * Drives the lock screen: while the app lock is on, the user proves who they are again, by
 * password or by one-time code depending on how they last signed in. attach() must run first; it
 * takes the AppLock and resets the screen on every lock change. Each action marks the model busy,
 * starts a repository call and hands the task to a coroutine holding a QPointer, so a model
 * destroyed mid-call is skipped. An answer for the same staff member renews the session and
 * unlocks. Refusals and mismatches count as wrong tries, which can end in sign-out.
 */
#include "features/authentication/presentation/screen/lock_screen_model.h"

#include "features/authentication/application/send_otp_notifier.h"
#include "features/authentication/application/signin_notifier.h"
#include "features/authentication/application/verify_otp_notifier.h"
#include "features/authentication/data/repo/auth_repo_provider.h"
#include "features/authentication/presentation/screen/verify_otp_screen_model.h"
#include "global/privacy/app_lock.h"
#include "global/user/user_notifier.h"
#include "global/user/user_session.h"
#include "utils/constants/form_validators.h"

namespace solvanta {

namespace {
// Only 4xx statuses count. Example: 401 is a refusal, while 503 or a missing status (no response)
// is not.
bool isRefusal(const APIException &error)
{
    return error.statusCode && *error.statusCode >= 400 && *error.statusCode < 500;
}
} // namespace

LockScreenModel::LockScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_password(new FormField(FormValidators::requiredWithFieldName(QStringLiteral("Password")), this)),
      m_code(new TextHolder(this)),
      m_codeFilter(new DigitsInputFilter(VerifyOtpScreenModel::otpLength, this))
{
    // Every edit to the code text re-publishes the box split that QML shows.
    connect(m_code, &TextHolder::textChanged, this, &LockScreenModel::codeBoxesChanged);
}

QVariantList LockScreenModel::codeBoxes() const
{
    // Derived from the current text on each read, so there is no second copy to keep in sync.
    return VerifyOtpScreenModel::boxesOf(m_code->text());
}

void LockScreenModel::attach(state::ProviderContainer &container)
{
    m_lock = container.read(appLockProvider);
    // Each lock change reloads the user and clears the inputs before QML hears of it, so a new
    // lock never shows an earlier attempt.
    connect(m_lock.get(), &AppLock::lockedChanged, this, [this] {
        reset();
        Q_EMIT lockedChanged();
    });
    reset();
}

bool LockScreenModel::locked() const
{
    // False before attach(), which turns every action below into a no-op.
    return m_lock && m_lock->isLocked();
}

void LockScreenModel::reset()
{
    // The user and way are re-read on each reset, since either may have changed since the last
    // lock.
    const auto users = container().notifier(userProvider);
    m_user = users->getUser();
    m_way = users->signInWay();
    // A code sign-in kept from before the way was stored still has the record's number.
    if (!m_way && m_user && !m_user->mobNo.isEmpty())
        m_way = SignInWay{SignInWay::Kind::Code, m_user->mobNo};
    m_password->setText({});
    m_password->clearMessage();
    m_code->clear();
    // Each new lock needs a fresh sendCode before unlockWithCode is accepted.
    m_codeSent = false;
    setStep(false, {});
}

QString LockScreenModel::mobileText() const
{
    // For a code sign-in the way's id is the mobile number; a password sign-in shows nothing.
    return byCode() ? QStringLiteral("+91 ") + m_way->id : QString();
}

void LockScreenModel::setStep(bool busy, const QString &message)
{
    m_busy = busy;
    m_message = message;
    Q_EMIT stepChanged();
}

void LockScreenModel::lock()
{
    if (m_lock)
        m_lock->lock();
}

void LockScreenModel::signOut()
{
    // The guard ignores repeat taps while a call is pending, so only one sign-out starts.
    if (!locked() || m_busy)
        return;
    setStep(true, {});
    leave(this, container().read(userSessionProvider)->signOut());
}

QCoro::Task<> LockScreenModel::leave(QPointer<LockScreenModel> self, QCoro::Task<std::optional<QString>> call)
{
    // Signed out, the lock lifts by itself; otherwise it stays and says why.
    const std::optional<QString> failure = co_await std::move(call);
    if (self && failure)
        self->setStep(false, *failure);
}

void LockScreenModel::unlockWithPassword()
{
    // m_way supplies the user name sent to the service; code sign-ins must go through the code
    // path instead.
    if (!locked() || m_busy || byCode() || !m_way || !m_password->validate())
        return;
    setStep(true, {});
    const auto repo = container().read(authRepoProvider);
    check(this, repo, repo->signin(m_way->id, m_password->text().trimmed(), m_user->userType),
          SigninNotifier::fallbackMessage);
}

void LockScreenModel::sendCode()
{
    if (!locked() || m_busy || !byCode())
        return;
    setStep(true, {});
    const auto repo = container().read(authRepoProvider);
    requestCode(this, repo, repo->sendOtp(m_way->id, m_user->userType));
}

void LockScreenModel::unlockWithCode()
{
    // Refused until a code request has succeeded during this lock.
    if (!locked() || m_busy || !byCode() || !m_codeSent)
        return;
    const QString digits = m_code->text().trimmed();
    // A local format problem is shown without any service call and does not count as a wrong try.
    if (const QString problem = VerifyOtpScreenModel::codeProblem(digits); !problem.isEmpty()) {
        setStep(false, problem);
        return;
    }
    setStep(true, {});
    const auto repo = container().read(authRepoProvider);
    check(this, repo, repo->verifyOtp(m_way->id, digits, m_user->userType), VerifyOtpNotifier::fallbackMessage);
}

QCoro::Task<> LockScreenModel::check(QPointer<LockScreenModel> self, std::shared_ptr<IAuthRepo> /*repo*/,
                                     QCoro::Task<ServiceResult<UserModel>> call, QString fallback)
{
    const ServiceResult<UserModel> result = co_await std::move(call);
    // An answer that arrives after the lock has already lifted is dropped.
    if (self && self->locked())
        self->take(result, fallback);
}

void LockScreenModel::take(const ServiceResult<UserModel> &result, const QString &fallback)
{
    // Success needs the same staff code as the locked user; a valid sign-in of anyone else falls
    // through to the failure path.
    if (const UserModel *user = result.value(); user && m_user && user->staffCode == m_user->staffCode) {
        container().read(userSessionProvider)->renew(*user);
        m_lock->unlock();
        return;
    }
    const APIException *error = result.exception();
    // The service's own message is preferred over the fallback. setStep also clears busy, which
    // signOut's guard below needs.
    setStep(false, error ? error->errorMessage.value_or(fallback) : fallback);
    // Another staff member's answer is as wrong as a refusal; a lost connection is not a try.
    if ((!error || isRefusal(*error)) && m_lock->wrongTry())
        signOut();
}

QCoro::Task<> LockScreenModel::requestCode(QPointer<LockScreenModel> self, std::shared_ptr<IAuthRepo> /*repo*/,
                                           QCoro::Task<ServiceResult<QString>> call)
{
    const ServiceResult<QString> result = co_await std::move(call);
    // Ignored if the model is gone or the lock lifted while the request ran.
    if (!self || !self->locked())
        co_return;
    if (const APIException *error = result.exception()) {
        self->setStep(false, error->errorMessage.value_or(SendOtpNotifier::fallbackMessage));
        co_return;
    }
    // Only a successful request opens the code path; a failure leaves m_codeSent false.
    self->m_codeSent = true;
    self->setStep(false, {});
}

} // namespace solvanta
