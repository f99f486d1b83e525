#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The field rules of the forms: each gives the message to show under the field, or the empty text.
class FormValidators : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "<field name> is required" for an empty text; a text of blanks counts as filled.
    [[nodiscard]] static QString required(const QString &fieldName, const QString &text);
    // The given message when nothing is chosen or typed (drop-downs give no choice as null).
    [[nodiscard]] static QString requiredMessage(const QString &message, const QVariant &value);

    Q_INVOKABLE QString requiredWithFieldName(const QString &fieldName, const QVariant &value) const;
    Q_INVOKABLE QString requiredWithMessage(const QString &message, const QVariant &value) const
    {
        return requiredMessage(message, value);
    }
};

} // namespace solvanta
