#include "global/form/form_field.h"

namespace solvanta {

FormField::FormField(QObject *parent) : QObject(parent) {}

FormField::FormField(Rule rule, QObject *parent) : QObject(parent), m_rule(std::move(rule)) {}

void FormField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void FormField::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

void FormField::setRequiredName(const QString &name)
{
    if (name == m_requiredName)
        return;
    m_requiredName = name;
    m_rule = FormValidators::requiredWithFieldName(name);
    Q_EMIT ruleChanged();
}

void FormField::setRequiredMessage(const QString &message)
{
    if (message == m_requiredMessage)
        return;
    m_requiredMessage = message;
    m_rule = FormValidators::requiredWithMessage(message);
    Q_EMIT ruleChanged();
}

void FormField::setRule(Rule rule)
{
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
    setMessage(m_rule ? m_rule(m_text) : QString());
    return m_message.isEmpty();
}

void FormField::clearMessage()
{
    setMessage({});
}

void FormField::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

bool FormField::validateAll(std::initializer_list<FormField *> fields)
{
    bool valid = true;
    for (FormField *field : fields) {
        if (field->shown() && !field->validate())
            valid = false;
    }
    return valid;
}

void FormField::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    Q_EMIT labelChanged();
}

} // namespace solvanta
