#pragma once

#include <QString>

#include <functional>

namespace solvanta::FormValidators {

// A field's rule: from its text to the message under it, empty when valid.
using Rule = std::function<QString(const QString &text)>;

// "<field name> is required" for an empty text; a text of blanks counts as filled.
Rule requiredWithFieldName(const QString &fieldName);
// The given message for an empty text ("Date is required").
Rule requiredWithMessage(const QString &message);
// A new password: required, at least 6 UTF-16 code units, and one of # ? ! @ $ % ^ & * -.
// The first check that fails gives the message.
Rule password();

} // namespace solvanta::FormValidators
