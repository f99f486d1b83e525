#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace solvanta {

// One drop-down of a form: its choices, the chosen one and the message under it. Its check fails
// while nothing is chosen, or when the chosen entry shows no text (an entry the service sent
// without its name). The screen model owns it; the view lists the texts and reports the choice.
class ChoiceField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts READ texts NOTIFY choicesChanged)
    // The chosen entry, -1 for none.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The label above the field, when the form shows one.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    // The message of a failed check ("Reason is required").
    Q_PROPERTY(QString requiredMessage READ requiredMessage WRITE setRequiredMessage NOTIFY hintChanged)
    // Fields made in QML list plain texts, each its own value.
    Q_PROPERTY(QStringList plainChoices WRITE setPlainChoices READ texts NOTIFY choicesChanged)

public:
    struct Choice {
        QString text;
        // What the choice stands for (a reason's code); absent when the service sent none.
        std::optional<QString> value;
        friend bool operator==(const Choice &, const Choice &) = default;
    };

    explicit ChoiceField(QObject *parent = nullptr);
    ChoiceField(QString hint, QString requiredMessage, QObject *parent);

    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString &label);
    [[nodiscard]] QString requiredMessage() const { return m_requiredMessage; }
    void setRequiredMessage(const QString &message);

    // New choices; a choice that is no longer offered is dropped.
    void setChoices(std::vector<Choice> choices);
    void setPlainChoices(const QStringList &texts);
    [[nodiscard]] const std::vector<Choice> &choices() const { return m_choices; }
    // The chosen entry, if any.
    [[nodiscard]] const Choice *chosen() const;
    // The screen's own choice (a preselection): no check follows.
    void select(int index);

    // The user's choice: a message already shown is checked again, so it goes once the choice is valid.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE bool validate();

Q_SIGNALS:
    void choicesChanged();
    void indexChanged();
    void hintChanged();
    void messageChanged();
    void labelChanged();
    // Every user choice.
    void chose(int index);

private:
    void setMessage(const QString &message);

    std::vector<Choice> m_choices;
    int m_index = -1;
    QString m_hint;
    QString m_requiredMessage;
    QString m_message;
    QString m_label;
};

} // namespace solvanta
