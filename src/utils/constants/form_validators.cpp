/*
 * Builds field rules as closures from a field's text to its message, an empty string meaning
 * valid.
 */
#include "utils/constants/form_validators.h"

#include <algorithm>

namespace solvanta::FormValidators {

Rule requiredWithFieldName(const QString &fieldName)
{
    return requiredWithMessage(fieldName + QStringLiteral(" is required"));
}

Rule requiredWithMessage(const QString &message)
{
    return [message](const QString &text) { return text.isEmpty() ? message : QString(); };
}

Rule password()
{
    // Built once and shared by every password rule; the lambda reads the static without capturing
    // it.
    static const QString specials = QStringLiteral("#?!@$%^&*-");
    return [](const QString &text) {
        if (text.isEmpty())
            return QStringLiteral("Password is required");
        // QString counts UTF-16 code units: an emoji counts twice.
        if (text.size() < 6)
            return QStringLiteral("Password must be at least 6 digits long");
        // Length is checked first: "abc12" fails on length, "abc123" on the missing special
        // character, "abc12!" passes.
        if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return specials.contains(c); }))
            return QStringLiteral("Passwords must have at least one special character");
        return QString();
    };
}

} // namespace solvanta::FormValidators
