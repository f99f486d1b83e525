/*
 * Holds one text field and its rule, which maps the text to a message where empty means valid.
 * setText and the rule setters change the field without a check, while edit and validate run the
 * rule and show its message.
 */
#include "global/form/form_field.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

FormField::FormField(QObject *parent) : QObject(parent) {}

FormField::FormField(Rule rule, QObject *parent) : QObject(parent), m_rule(std::move(rule)) {}

void FormField::setText(const QString &text)
{
    if (assignChanged(m_text, text))
        Q_EMIT textChanged();
}

void FormField::setShown(bool shown)
{
    if (assignChanged(m_shown, shown))
        Q_EMIT shownChanged();
}

void FormField::setRequiredName(const QString &name)
{
    if (!assignChanged(m_requiredName, name))
        return;
    // Replaces any earlier rule, so whichever of requiredName, requiredMessage or setRule was set
    // last decides the check.
    m_rule = FormValidators::requiredWithFieldName(name);
    Q_EMIT ruleChanged();
}

void FormField::setRequiredMessage(const QString &message)
{
    if (!assignChanged(m_requiredMessage, message))
        return;
    m_rule = FormValidators::requiredWithMessage(message);
    Q_EMIT ruleChanged();
}

void FormField::setRule(Rule rule)
{
    // Emits even when the same rule is set again.
    m_rule = std::move(rule);
    Q_EMIT ruleChanged();
}

void FormField::edit(const QString &text)
{
    setText(text);
    validate();
    Q_EMIT edited(text);
}

bool FormField::validate()
{
    // A field with no rule always passes.
    setMessage(m_rule ? m_rule(m_text) : QString());
    return m_message.isEmpty();
}

void FormField::clearMessage()
{
    setMessage({});
}

void FormField::setMessage(const QString &message)
{
    if (assignChanged(m_message, message))
        Q_EMIT messageChanged();
}

bool FormField::validateAll(std::initializer_list<FormField *> fields)
{
    bool valid = true;
    for (FormField *field : fields) {
        // Checks every shown field with no early stop. A hidden field keeps whatever message it
        // had.
        if (field->shown() && !field->validate())
            valid = false;
    }
    return valid;
}

void FormField::setLabel(const QString &label)
{
    if (assignChanged(m_label, label))
        Q_EMIT labelChanged();
}

} // namespace solvanta
