#pragma once

#include "core/state/screen_model.h"

namespace solvanta {

// What the profile header shows of the signed-in user; absent fields (or no user) show as empty
// text. The header's only watcher of the user, so a new record updates just these lines.
class UserDataModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString staffName READ staffName NOTIFY userChanged)
    Q_PROPERTY(QString staffCode READ staffCode NOTIFY userChanged)
    // "+91" followed directly by the mobile number.
    Q_PROPERTY(QString mobile READ mobile NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)

public:
    using ScreenModel::ScreenModel;

    [[nodiscard]] QString staffName() const { return m_staffName; }
    [[nodiscard]] QString staffCode() const { return m_staffCode; }
    [[nodiscard]] QString mobile() const { return QStringLiteral("+91") + m_mobile; }
    [[nodiscard]] QString email() const { return m_email; }

Q_SIGNALS:
    void userChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void update();

    QString m_staffName;
    QString m_staffCode;
    QString m_mobile;
    QString m_email;
};

} // namespace solvanta
