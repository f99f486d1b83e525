/*
 * Turns a card's menu entry into an Action and carries it out. The possible results are a
 * navigation through the app router, a start, complete or resume through an EDashboardController
 * made for the screen item, or a warning alert. actionFor is static and depends only on its
 * arguments, so a screen can ask what an entry would do without acting. choose reads the clock
 * provider's latest tick at the moment of choosing and passes that text to the start rule. Because
 * the rule is handed in, each list decides starts its own way.
 */
#include "features/executive/presentation/executive_slot_menu.h"

#include "core/routes/app_router.h"
#include "features/executive/application/clock.h"
#include "features/executive/presentation/controller/e_dashboard_controller.h"
#include "global/action/confirmation_model.h"
#include "global/model/slot_times.h"
#include "global/routes/slot_route_args.h"

namespace solvanta {

ExecutiveSlotMenu::Action ExecutiveSlotMenu::actionFor(const AllotSlots &slot, Entry entry, const QString &clockText,
                                                       StartRule mayStart)
{
    switch (entry) {
    case Entry::Reschedule:
        return Reschedule;
    case Entry::ChangeTherapist:
        return ChangeTherapist;
    case Entry::Cancel:
        return Cancel;
    case Entry::StartOrComplete:
        // A started slot always offers Complete, whatever the time.
        if (slot.isStarted())
            return Complete;
        // The rule's three answers: no value (the start time cannot be read) gives Nothing, true
        // gives Start, and false gives Warn.
        if (const auto may = mayStart(slot, clockText))
            return *may ? Start : Warn;
        return Nothing;
    case Entry::Resume:
        return Resume;
    case Entry::History:
        return History;
    }
    // Reached only when entry holds a value outside the listed enumerators.
    return Nothing;
}

ExecutiveSlotMenu::ExecutiveSlotMenu(state::ProviderContainer &container, QQuickItem *screen, StartRule mayStart)
    : m_container(container),
      m_screen(screen),
      m_mayStart(mayStart),
      m_controller(new EDashboardController(screen))
{}

void ExecutiveSlotMenu::choose(const SlotListModel &cards, int row, int entry, QQuickItem *source)
{
    // An unknown row gives a null slot and an unmapped entry gives no action; either one drops the
    // choice.
    const AllotSlots *slot = cards.slotAt(row);
    const auto action = cards.menuAction(entry);
    if (slot && action)
        choose(*slot, *action, source);
}

void ExecutiveSlotMenu::choose(const AllotSlots &slot, Entry entry, QQuickItem *source)
{
    // The router is read only by the cases that navigate, at the moment they run.
    const auto router = [this] { return m_container.read(appRouterProvider); };
    // The current time is the clock's latest tick.
    const QString clockText = SlotTimes::clockText(m_container.read(clockProvider));
    // The action is worked out again here with the current clock text, so a menu that was opened
    // earlier still decides by the time of the tap.
    switch (actionFor(slot, entry, clockText, m_mayStart)) {
    case Reschedule:
        router()->navigate(SessionRescheduleRouteArgs{.allotSlots = slot});
        break;
    case ChangeTherapist:
        router()->navigate(ChangeTherapistRouteArgs{.allotSlots = slot});
        break;
    case Cancel:
        router()->navigate(CancelSessionRouteArgs{.allotSlots = slot});
        break;
    case Start:
        m_controller->exeStartSession(source, slot.slotId());
        break;
    case Complete:
        m_controller->exeCompleteSession(source, slot.slotId());
        break;
    case Warn:
        ConfirmationModel::alert(m_screen,
                                 {QStringLiteral("Warning !"),
                                  QStringLiteral("You will start the session before 10 minutes"),
                                  {QStringLiteral("OK")}});
        break;
    case Resume:
        m_controller->resumeCancelledSession(source, slot.slotId());
        break;
    case History:
        router()->navigate(SlotHistoryRouteArgs{.allotSlots = slot});
        break;
    case Nothing:
        break;
    }
}

} // namespace solvanta
