#pragma once

#include "utils/constants/form_validators.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>

namespace solvanta {

// One text field of a form: its text, its rule and the message under it. The screen model owns
// its fields and their rules; the view shows the text and the message and reports every edit.
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The label above the field, when the form shows one.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    // A field the screen does not show takes no part in the checks.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // Fields made in QML take the required rule by the field's name ("User name is required") or
    // by its whole message ("Date is required").
    Q_PROPERTY(QString requiredName READ requiredName WRITE setRequiredName NOTIFY ruleChanged)
    Q_PROPERTY(QString requiredMessage READ requiredMessage WRITE setRequiredMessage NOTIFY ruleChanged)

public:
    using Rule = FormValidators::Rule;

    explicit FormField(QObject *parent = nullptr);
    FormField(Rule rule, QObject *parent);

    [[nodiscard]] QString text() const { return m_text; }
    // The screen sets the text (a picked date): no check follows.
    void setText(const QString &text);
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString &label);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);
    [[nodiscard]] QString requiredName() const { return m_requiredName; }
    void setRequiredName(const QString &name);
    [[nodiscard]] QString requiredMessage() const { return m_requiredMessage; }
    void setRequiredMessage(const QString &message);
    void setRule(Rule rule);

    // The user changed the text: from the first edit on, every edit checks the field.
    Q_INVOKABLE void edit(const QString &text);
    // Checks the field and shows its message; true when it is valid.
    Q_INVOKABLE bool validate();
    Q_INVOKABLE void clearMessage();

    // Checks every shown field, so that all messages show at once; true when all are valid.
    static bool validateAll(std::initializer_list<FormField *> fields);

Q_SIGNALS:
    void textChanged();
    void messageChanged();
    void labelChanged();
    void shownChanged();
    void ruleChanged();
    // Every user edit, after its check.
    void edited(const QString &text);

private:
    void setMessage(const QString &message);

    Rule m_rule;
    QString m_text;
    QString m_message;
    QString m_label;
    QString m_requiredName;
    QString m_requiredMessage;
    bool m_shown = true;
};

} // namespace solvanta
