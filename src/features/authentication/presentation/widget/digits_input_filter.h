#pragma once

#include "core/state/provider_container.h"

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Lets only digits into a field, and no more than `maxDigits` of them: any other edit is refused.
class DigitsInputFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxDigits READ maxDigits CONSTANT)

public:
    explicit DigitsInputFilter(int maxDigits = 0, QObject *parent = nullptr)
        : QValidator(parent),
          m_maxDigits(maxDigits)
    {}

    [[nodiscard]] int maxDigits() const { return m_maxDigits; }
    State validate(QString &input, int &position) const override;

private:
    int m_maxDigits;
};

// What keeps an entry of `length` digits from being complete: `empty` when there are none,
// `tooShort` when there are fewer; nothing when it is complete.
QString digitsProblem(const QString &digits, int length, const QString &empty, const QString &tooShort);
// True when there is no problem; else the problem shows as a toast, once the screen has a
// container to show it through.
bool acceptOrToast(const QString &problem, state::ProviderContainer *container);

} // namespace solvanta
