#include "form_validators.h"

namespace solvanta {

namespace {
bool isEmptyValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.metaType().id() == QMetaType::QString)
        return value.toString().isEmpty();
    return false;
}
} // namespace

QString FormValidators::required(const QString &fieldName, const QString &text)
{
    return text.isEmpty() ? fieldName + QStringLiteral(" is required") : QString();
}

QString FormValidators::requiredMessage(const QString &message, const QVariant &value)
{
    return isEmptyValue(value) ? message : QString();
}

QString FormValidators::requiredWithFieldName(const QString &fieldName, const QVariant &value) const
{
    return requiredMessage(fieldName + QStringLiteral(" is required"), value);
}

} // namespace solvanta
