#pragma once

#include "core/state/screen_model.h"
#include "features/authentication/presentation/widget/digits_input_filter.h"
#include "features/authentication/presentation/widget/text_holder.h"
#include "global/exception/service_result.h"
#include "global/form/form_field.h"
#include "global/user/sign_in_way.h"
#include "global/user/user_model.h"

#include <QCoroTask>
#include <QPointer>

namespace solvanta {

class AppLock;
class IAuthRepo;

// The lock over the screens and the way back in: the password of a password sign-in, or a new
// code to the mobile number of a code sign-in, checked with the same requests and texts as the
// sign-in pages and accepted only for the signed-in staff member, whose record then takes the
// new session. "Sign out" and the last wrong try sign out; when the stored user cannot be cleared
// the lock stays and says why.
class LockScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(QString staffName READ staffName NOTIFY lockedChanged)
    Q_PROPERTY(bool byCode READ byCode NOTIFY lockedChanged)
    // Neither way is known (a sign-in kept from before the lock existed, without a mobile number).
    Q_PROPERTY(bool signOutOnly READ signOutOnly NOTIFY lockedChanged)
    Q_PROPERTY(QString mobileText READ mobileText NOTIFY lockedChanged)
    Q_PROPERTY(solvanta::FormField *password READ password CONSTANT)
    Q_PROPERTY(solvanta::TextHolder *code READ code CONSTANT)
    Q_PROPERTY(solvanta::DigitsInputFilter *codeFilter READ codeFilter CONSTANT)
    Q_PROPERTY(QVariantList codeBoxes READ codeBoxes NOTIFY codeBoxesChanged)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY stepChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stepChanged)
    Q_PROPERTY(QString message READ message NOTIFY stepChanged)

public:
    explicit LockScreenModel(QObject *parent = nullptr);

    [[nodiscard]] bool locked() const;
    [[nodiscard]] QString staffName() const { return m_user ? m_user->staffName : QString(); }
    [[nodiscard]] bool byCode() const { return m_way && m_way->kind == SignInWay::Kind::Code; }
    [[nodiscard]] bool signOutOnly() const { return !m_way; }
    [[nodiscard]] QString mobileText() const;
    [[nodiscard]] FormField *password() const { return m_password; }
    [[nodiscard]] TextHolder *code() const { return m_code; }
    [[nodiscard]] DigitsInputFilter *codeFilter() const { return m_codeFilter; }
    [[nodiscard]] QVariantList codeBoxes() const;
    [[nodiscard]] bool codeSent() const { return m_codeSent; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString message() const { return m_message; }

    Q_INVOKABLE void lock();
    Q_INVOKABLE void unlockWithPassword();
    Q_INVOKABLE void sendCode();
    Q_INVOKABLE void unlockWithCode();
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void lockedChanged();
    void stepChanged();
    void codeBoxesChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    // A fresh lock: who is locked out, how they come back, an empty form.
    void reset();
    void setStep(bool busy, const QString &message);
    // The answer of a check: the same staff member unlocks; anything else is shown with the sign-in
    // page's text, and a refusal counts as a wrong try.
    void take(const ServiceResult<UserModel> &result, const QString &fallback);
    // `repo` is kept while its call runs.
    static QCoro::Task<> check(QPointer<LockScreenModel> self, std::shared_ptr<IAuthRepo> repo,
                               QCoro::Task<ServiceResult<UserModel>> call, QString fallback);
    static QCoro::Task<> requestCode(QPointer<LockScreenModel> self, std::shared_ptr<IAuthRepo> repo,
                                     QCoro::Task<ServiceResult<QString>> call);
    static QCoro::Task<> leave(QPointer<LockScreenModel> self, QCoro::Task<std::optional<QString>> call);

    std::shared_ptr<AppLock> m_lock;
    FormField *m_password;
    TextHolder *m_code;
    DigitsInputFilter *m_codeFilter;
    std::optional<UserModel> m_user;
    std::optional<SignInWay> m_way;
    bool m_codeSent = false;
    bool m_busy = false;
    QString m_message;
};

} // namespace solvanta
