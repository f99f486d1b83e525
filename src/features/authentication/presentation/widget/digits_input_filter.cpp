/*
 * Keeps entries digit-only and within their length, and turns an incomplete entry into a message,
 * shown as a toast once a container exists.
 */
#include "features/authentication/presentation/widget/digits_input_filter.h"

#include "global/helper/toaster.h"

namespace solvanta {

QValidator::State DigitsInputFilter::validate(QString &input, int &) const
{
    // A maxDigits of zero or less sets no length bound.
    if (m_maxDigits > 0 && input.size() > m_maxDigits)
        return Invalid;
    for (const QChar c : input) {
        // Only ASCII digits: the service expects them, not other scripts' digits.
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}

QString digitsProblem(const QString &digits, int length, const QString &empty, const QString &tooShort)
{
    if (digits.isEmpty())
        return empty;
    // With length 10, "12345" gets tooShort; an entry at or above the length has no problem.
    if (digits.size() < length)
        return tooShort;
    return {};
}

bool acceptOrToast(const QString &problem, state::ProviderContainer *container)
{
    if (problem.isEmpty())
        return true;
    if (container)
        container->read(toasterProvider)->show(problem);
    return false;
}

} // namespace solvanta
