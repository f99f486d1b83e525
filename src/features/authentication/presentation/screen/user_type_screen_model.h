#pragma once

#include "core/state/screen_model.h"

namespace solvanta {

// The three "I am" choices of the first screen.
class UserTypeScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString executive = QStringLiteral("E");
    static inline const QString therapist = QStringLiteral("T");

    explicit UserTypeScreenModel(QObject *parent = nullptr) : ScreenModel(parent) {}

    Q_INVOKABLE void chooseExecutive();
    Q_INVOKABLE void chooseTherapist();
    // Patients have no sign-in: the button is there and does nothing.
    Q_INVOKABLE void choosePatient() {}

protected:
    void attach(state::ProviderContainer &) override {}

private:
    void openLogin(const QString &userType);
};

} // namespace solvanta
