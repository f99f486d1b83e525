#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace solvanta {

// How the stored user signed in, so that the lock asks for the same: the user name of a password
// sign-in or the mobile number of a code sign-in. Neither is a secret.
struct SignInWay {
    enum class Kind { Password, Code };
    Kind kind = Kind::Password;
    QString id;

    // {"Kind":"Password","Id":"…"}; anything else reads as nothing.
    static std::optional<SignInWay> fromJson(const QByteArray &json);
    [[nodiscard]] QByteArray toJson() const;
    friend bool operator==(const SignInWay &, const SignInWay &) = default;
};

} // namespace solvanta
