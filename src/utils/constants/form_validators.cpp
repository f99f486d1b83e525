#include "utils/constants/form_validators.h"

namespace solvanta::FormValidators {

Rule requiredWithFieldName(const QString &fieldName)
{
    return requiredWithMessage(fieldName + QStringLiteral(" is required"));
}

Rule requiredWithMessage(const QString &message)
{
    return [message](const QString &text) { return text.isEmpty() ? message : QString(); };
}

} // namespace solvanta::FormValidators
