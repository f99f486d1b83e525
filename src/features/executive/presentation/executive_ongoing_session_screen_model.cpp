#include "features/executive/presentation/executive_ongoing_session_screen_model.h"

#include "core/routes/app_router.h"
#include "features/executive/application/clock.h"
#include "features/executive/application/start_rules.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

using SlotCardLayouts::BoardEntry;

ExecutiveOngoingSessionScreenModel::ExecutiveOngoingSessionScreenModel(QObject *parent)
    : SlotListScreenModel(parent)
{
    setList(SlotList::AllOngoing);
}

void ExecutiveOngoingSessionScreenModel::attach(state::ProviderContainer &container)
{
    SlotListScreenModel::attach(container);
    m_controller = new EDashboardController(screenItem());
    watch(clockProvider, [this] { tick(); });
    tick();
}

// Every second: one date text; the cards are left alone.
void ExecutiveOngoingSessionScreenModel::tick()
{
    const QString text = StartRules::clockText(container().read(clockProvider));
    if (text == m_clockText)
        return;
    m_clockText = text;
    Q_EMIT clockTextChanged();
}

ExecutiveOngoingSessionScreenModel::MenuAction
ExecutiveOngoingSessionScreenModel::menuActionFor(const AllotSlots &slot, int entry, const QString &clockText)
{
    switch (BoardEntry(entry)) {
    case BoardEntry::Reschedule:
        return Reschedule;
    case BoardEntry::ChangeTherapist:
        return ChangeTherapist;
    case BoardEntry::Cancel:
        return Cancel;
    case BoardEntry::StartOrComplete:
        if (slot.isStarted())
            return Complete;
        // No readable start time: the menu just closes.
        if (const auto may = StartRules::isStart(slot, clockText))
            return *may ? Start : Warn;
        return Nothing;
    }
    return Nothing;
}

void ExecutiveOngoingSessionScreenModel::choose(int row, int entry, QQuickItem *source)
{
    const AllotSlots *slot = cards()->slotAt(row);
    if (!slot || !isAttached())
        return;
    const auto open = [this, slot](const char *route) {
        container().read(appRouterProvider)
            ->navigate(QString::fromLatin1(route), {{QStringLiteral("allotSlots"), QVariant::fromValue(*slot)}});
    };
    switch (menuActionFor(*slot, entry, m_clockText)) {
    case Reschedule:
        open("SessionRescheduleRoute");
        break;
    case ChangeTherapist:
        open("ChangeTherapistRoute");
        break;
    case Cancel:
        open("CancelSessionRoute");
        break;
    case Start:
        m_controller->exeStartSession(source, slot->slotId());
        break;
    case Complete:
        m_controller->exeCompleteSession(source, slot->slotId());
        break;
    case Warn:
        ConfirmationModel::alert(screenItem(), {QStringLiteral("Warning !"),
                                                QStringLiteral("You will start the session before 10 minutes"),
                                                {QStringLiteral("OK")}});
        break;
    case Nothing:
        break;
    }
}

} // namespace solvanta
