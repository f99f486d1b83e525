#pragma once

#include "global/form/form_field.h"

namespace solvanta {

// A password field: hidden when made, with the eye button that shows or hides its text.
class PasswordField : public solvanta::FormField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Password fields come from their screen models")
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    // The crossed-out eye while the text is hidden, the open eye while it is shown.
    Q_PROPERTY(QString toggleIcon READ toggleIcon NOTIFY hiddenChanged)
    Q_PROPERTY(QString toggleName READ toggleName NOTIFY hiddenChanged)

public:
    PasswordField(Rule rule, QObject *parent) : FormField(std::move(rule), parent) {}

    [[nodiscard]] bool hidden() const { return m_hidden; }
    [[nodiscard]] QString toggleIcon() const
    {
        return m_hidden ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
    }
    [[nodiscard]] QString toggleName() const
    {
        return m_hidden ? QStringLiteral("Show password") : QStringLiteral("Hide password");
    }

    Q_INVOKABLE void toggle()
    {
        m_hidden = !m_hidden;
        Q_EMIT hiddenChanged();
    }

Q_SIGNALS:
    void hiddenChanged();

private:
    bool m_hidden = true;
};

} // namespace solvanta
