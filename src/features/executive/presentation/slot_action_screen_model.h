#pragma once

#include "core/state/screen_model.h"
#include "global/action/action_button_model.h"
#include "global/form/choice_field.h"
#include "global/form/form_field.h"
#include "global/model/alloted_slot_response_model.h"

#include <QList>
#include <QQmlListProperty>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <optional>

namespace solvanta {

class PrivacySettings;

class EDashboardController;

// An executive's action screen for one slot (cancel, change therapist, reschedule): the slot's
// five details, the action's choices, each a drop-down fed by a cached list, and the action's
// button. Pressing it checks every choice; when all hold, the controller asks for confirmation
// and "Yes" sends the request. Success goes back to the screen that opened this one and makes
// every executive list fetch anew; a failure is reported the action's way. Each screen declares
// its title, its choices, its button, its request and its failure style.
class SlotActionScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the model of an action screen")
    Q_PROPERTY(solvanta::AllotSlots allotSlots READ allotSlots WRITE setAllotSlots NOTIFY allotSlotsChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)
    Q_PROPERTY(QQmlListProperty<solvanta::FormField> details READ details CONSTANT)
    Q_PROPERTY(QQmlListProperty<solvanta::ChoiceField> choices READ choices CONSTANT)
    Q_PROPERTY(solvanta::ActionButtonModel *action READ action CONSTANT)

public:
    [[nodiscard]] const AllotSlots &allotSlots() const { return m_slot; }
    void setAllotSlots(const AllotSlots &slot);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString buttonText() const { return m_buttonText; }
    [[nodiscard]] QQmlListProperty<FormField> details() { return readOnly(m_details); }
    [[nodiscard]] QQmlListProperty<ChoiceField> choices() { return readOnly(m_choices); }
    [[nodiscard]] ActionButtonModel *action() const { return m_action; }

    // Checks every choice, showing each message; when all hold, asks for confirmation.
    // False when nothing was asked.
    Q_INVOKABLE bool submit();

Q_SIGNALS:
    void allotSlotsChanged();

protected:
    struct Declaration {
        QString title;
        QString buttonText;
        ActionButtonModel::OnError onError;
    };
    SlotActionScreenModel(Declaration declaration, QObject *parent);

    ChoiceField *addChoice(const QString &label, const QString &hint, const QString &requiredMessage);
    // Offers the entries of a cached list in a choice: none while it loads or failed.
    template<class Record>
    void feed(ChoiceField *field, const state::FutureProvider<Record> &provider)
    {
        const auto update = [this, field, &provider] {
            const auto &value = state::FutureProvider<Record>::valueOf(*container().element(provider));
            std::vector<ChoiceField::Choice> entries;
            if (const Record *list = value.shownData()) {
                for (const auto &entry : list->entries())
                    entries.push_back({entry.name.value_or(QString()), entry.code});
            }
            field->setChoices(std::move(entries));
            choicesArrived(field);
        };
        watchAs(field->label(), provider, update);
        update();
    }
    // Feeds the screen's choices from their lists (once attached).
    virtual void feedChoices() = 0;
    // A choice's list has arrived or changed.
    virtual void choicesArrived(ChoiceField *) {}
    // The provider of this screen's action notifier, watched by its button.
    virtual void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions) = 0;
    // Sends the chosen codes (codesOf) through the controller.
    virtual void send() = 0;

    void attach(state::ProviderContainer &container) override;
    [[nodiscard]] EDashboardController *controller() const { return m_controller; }
    [[nodiscard]] qint64 slotId() const { return m_slot.slotId(); }
    // The codes of the choices, in their order; none when a choice has no code (nothing chosen,
    // or an entry without its code), and then "Something is wrong" shows.
    std::optional<QStringList> codesOf(std::initializer_list<const ChoiceField *> fields);

private:
    // The slot's texts in the detail fields, the patient's name as the privacy choice says.
    void showDetails();
    // The screen shows the fields; it never adds or removes one.
    template<typename T>
    QQmlListProperty<T> readOnly(QList<T *> &list)
    {
        return QQmlListProperty<T>(
            this, &list, [](QQmlListProperty<T> *p) { return static_cast<QList<T *> *>(p->data)->size(); },
            [](QQmlListProperty<T> *p, qsizetype i) { return static_cast<QList<T *> *>(p->data)->at(i); });
    }

    AllotSlots m_slot;
    // Names in full until the screen follows the app's choice.
    std::shared_ptr<const PrivacySettings> m_privacy;
    QString m_title;
    QString m_buttonText;
    ActionButtonModel::OnError m_onError;
    QList<FormField *> m_details;
    QList<ChoiceField *> m_choices;
    ActionButtonModel *m_action;
    EDashboardController *m_controller = nullptr;
};

} // namespace solvanta
