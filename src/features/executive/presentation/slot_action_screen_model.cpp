/*
 * Shared base for the executive's single-slot action screens. It shows five detail fields for the
 * slot and the choices each subclass adds. It ties the action button to the subclass's notifier.
 * On attach it switches to the container's privacy settings, creates the controller, wires the
 * button's success and error reactions, and then lets the subclass feed its choices. submit
 * validates every choice and, when all hold, calls the subclass's send, which collects the chosen
 * codes through codesOf.
 */
#include "features/executive/presentation/slot_action_screen_model.h"

#include "core/routes/app_router.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"
#include "global/data/repo/executive_repo_provider.h"
#include "global/helper/toaster.h"
#include "global/model/slot_card_text.h"
#include "global/privacy/privacy_settings.h"
#include "global/widgets/slot_card_rules.h"

namespace solvanta {

SlotActionScreenModel::SlotActionScreenModel(Declaration declaration, QObject *parent)
    : ScreenModel(parent),
      m_privacy(std::make_shared<PrivacySettings>()),
      m_title(std::move(declaration.title)),
      m_buttonText(std::move(declaration.buttonText)),
      m_onError(declaration.onError),
      m_action(new ActionButtonModel(this))
{
    // This label order must match the order of the texts in showDetails, because text i goes to
    // field i.
    for (const char *label : {"Patient Name", "Therapist Name", "Therapy Type", "Session Type", "Slot Time"}) {
        auto *field = new FormField(this);
        field->setLabel(QString::fromLatin1(label));
        m_details << field;
    }
    // Fills the detail fields for an empty slot at once, so they hold text before any slot is set.
    setAllotSlots({});
}

void SlotActionScreenModel::setAllotSlots(const AllotSlots &slot)
{
    m_slot = slot;
    showDetails();
    Q_EMIT allotSlotsChanged();
}

void SlotActionScreenModel::showDetails()
{
    const QStringList texts{SlotCardText::title(m_slot, *m_privacy), textOr(m_slot.rsDoctorName),
                            textOr(m_slot.rsSlotType), textOr(m_slot.rsSessionType),
                            SlotCardRules::slotTimeText(m_slot)};
    for (qsizetype i = 0; i < m_details.size(); ++i)
        m_details[i]->setText(texts[i]);
}

ChoiceField *SlotActionScreenModel::addChoice(const QString &label, const QString &hint, const QString &requiredMessage)
{
    auto *field = new ChoiceField(hint, requiredMessage, this);
    field->setLabel(label);
    m_choices << field;
    return field;
}

void SlotActionScreenModel::attach(state::ProviderContainer &container)
{
    m_privacy = container.read(privacySettingsProvider);
    // The details are rebuilt whenever the patient-name privacy choice changes.
    connect(m_privacy.get(), &PrivacySettings::hidePatientNamesChanged, this, &SlotActionScreenModel::showDetails);
    showDetails();
    m_controller = new EDashboardController(screenItem());
    // Back to the screen that opened this one (the dialog leaves with it), then every executive
    // list fetches anew.
    watchAction(container,
                {.onLoaded =
                     [&container] {
                         container.read(appRouterProvider)->back();
                         // Invalidating the repo provider makes every list that watches it fetch
                         // again, the sessions-to-cover days included.
                         container.invalidate(executiveRepoProvider);
                     },
                 .onError = m_onError});
    // Choices are fed last, once the container and the action watch are in place.
    feedChoices();
}

bool SlotActionScreenModel::submit()
{
    bool valid = true;
    // There is no early exit, so every invalid field shows its own message.
    for (ChoiceField *field : std::as_const(m_choices)) {
        if (!field->validate())
            valid = false;
    }
    // Nothing is sent before attach or while the button's action is disabled.
    if (!valid || !isAttached() || !m_action->actionEnabled())
        return false;
    send();
    return true;
}

std::optional<QStringList> SlotActionScreenModel::codesOf(std::initializer_list<const ChoiceField *> fields)
{
    QStringList codes;
    for (const ChoiceField *field : fields) {
        const ChoiceField::Choice *choice = field->chosen();
        // The first field with no choice, or whose entry has no code, stops the whole list and
        // shows a toast.
        if (!choice || !choice->value) {
            container().read(toasterProvider)->show(QStringLiteral("Something is wrong"));
            return std::nullopt;
        }
        codes.append(*choice->value);
    }
    return codes;
}

} // namespace solvanta
