#pragma once

#include "global/widgets/slot_list_model.h"

#include <QString>

#include <optional>

class QQuickItem;

namespace solvanta {

class EDashboardController;

namespace state {
class ProviderContainer;
}

// The menu of a card on the executive's lists: plan (reschedule, change therapist, cancel), start
// or complete, resume a cancelled session, and look at the session's history.
class ExecutiveSlotMenu
{
public:
    enum Action { Nothing, Reschedule, ChangeTherapist, Cancel, Start, Complete, Warn, Resume, History };
    using Entry = SlotCardLayout::MenuAction;
    // When a start may go ahead: the board's rule or the search's (StartRules).
    using StartRule = std::optional<bool> (*)(const AllotSlots &, const QString &);

    // What choosing `entry` does for the slot at the clock's text. The start entry checks the
    // time; without a readable start time it does nothing.
    static Action actionFor(const AllotSlots &slot, Entry entry, const QString &clockText, StartRule mayStart);

    ExecutiveSlotMenu(state::ProviderContainer &container, QQuickItem *screen, StartRule mayStart);

    // Does what the entry chosen on the menu of the card at `row` does: opens a screen about the
    // slot above `screen`, starts, completes or resumes the session after confirmation, or warns
    // that it is too early.
    void choose(const SlotListModel &cards, int row, int entry, QQuickItem *source);

private:
    void choose(const AllotSlots &slot, Entry entry, QQuickItem *source);

    state::ProviderContainer &m_container;
    QQuickItem *m_screen;
    StartRule m_mayStart;
    EDashboardController *m_controller;
};

} // namespace solvanta
