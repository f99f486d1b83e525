/*
 * Holds one drop-down's choices and chosen index, and checks them against a required message.
 * setChoices and select change the data without a check, while choose is the user's path and
 * checks again only once a message is already shown. validate writes its result through
 * setMessage, and every setter emits its signal only when assignChanged reports a change.
 */
#include "global/form/choice_field.h"
#include "utils/extensions/assign_changed.h"

namespace solvanta {

ChoiceField::ChoiceField(QObject *parent) : QObject(parent) {}

ChoiceField::ChoiceField(QString hint, QString requiredMessage, QObject *parent)
    : QObject(parent),
      m_hint(std::move(hint)),
      m_requiredMessage(std::move(requiredMessage))
{}

QStringList ChoiceField::texts() const
{
    QStringList list;
    for (const Choice &choice : m_choices)
        list << choice.text;
    return list;
}

void ChoiceField::setHint(const QString &hint)
{
    if (assignChanged(m_hint, hint))
        Q_EMIT hintChanged();
}

void ChoiceField::setRequiredMessage(const QString &message)
{
    if (assignChanged(m_requiredMessage, message))
        Q_EMIT hintChanged();
}

void ChoiceField::setChoices(std::vector<Choice> choices)
{
    // Equal lists (the same texts and values in the same order) change nothing, so no signal fires
    // and the choice stays.
    if (choices == m_choices)
        return;
    // Matched before m_choices is replaced below, because this pointer points into the old vector.
    const Choice *before = chosen();
    int kept = -1;
    // Matched by text and value. With A, B, C and B chosen, a new list C, B gives index 1, and a
    // list without B gives -1.
    for (size_t i = 0; before && i < choices.size(); ++i) {
        if (choices[i] == *before) {
            kept = int(i);
            break;
        }
    }
    m_choices = std::move(choices);
    Q_EMIT choicesChanged();
    // Runs after choicesChanged, so the view sees the new texts before the new index. No check
    // follows, so a message already shown stays.
    select(kept);
}

void ChoiceField::setPlainChoices(const QStringList &texts)
{
    std::vector<Choice> choices;
    for (const QString &text : texts)
        choices.push_back({text, text});
    setChoices(std::move(choices));
}

const ChoiceField::Choice *ChoiceField::chosen() const
{
    return m_index >= 0 && m_index < int(m_choices.size()) ? &m_choices[size_t(m_index)] : nullptr;
}

void ChoiceField::select(int index)
{
    // Out-of-range indexes become -1. With three choices, select(5) or select(-2) clears the
    // choice.
    if (index < -1 || index >= int(m_choices.size()))
        index = -1;
    if (assignChanged(m_index, index))
        Q_EMIT indexChanged();
}

void ChoiceField::choose(int index)
{
    select(index);
    if (!m_message.isEmpty())
        validate();
    Q_EMIT chose(m_index);
}

bool ChoiceField::validate()
{
    const Choice *choice = chosen();
    setMessage(!choice || choice->text.isEmpty() ? m_requiredMessage : QString());
    return m_message.isEmpty();
}

void ChoiceField::setMessage(const QString &message)
{
    if (assignChanged(m_message, message))
        Q_EMIT messageChanged();
}

void ChoiceField::setLabel(const QString &label)
{
    if (assignChanged(m_label, label))
        Q_EMIT labelChanged();
}

} // namespace solvanta
