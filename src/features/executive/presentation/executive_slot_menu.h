#pragma once

#include "global/model/alloted_slot_response_model.h"

#include <QString>

#include <optional>

class QQuickItem;

namespace solvanta {

class EDashboardController;

namespace state {
class ProviderContainer;
}

// The menu of a card on the executive's ongoing board and in the ongoing search: reschedule,
// change therapist, cancel, and start or complete.
class ExecutiveSlotMenu
{
public:
    enum Action { Nothing, Reschedule, ChangeTherapist, Cancel, Start, Complete, Warn };
    // When a start may go ahead: the board's rule or the search's (StartRules).
    using StartRule = std::optional<bool> (*)(const AllotSlots &, const QString &);

    // What choosing `entry` does for the slot at the clock's text. The start entry checks the
    // time; without a readable start time it does nothing.
    static Action actionFor(const AllotSlots &slot, int entry, const QString &clockText, StartRule mayStart);

    ExecutiveSlotMenu(state::ProviderContainer &container, QQuickItem *screen, StartRule mayStart);

    // Does what the entry does: opens an action screen with the slot above `screen`, starts or
    // completes the session after confirmation, or warns that it is too early.
    void choose(const AllotSlots &slot, int entry, QQuickItem *source);

private:
    state::ProviderContainer &m_container;
    QQuickItem *m_screen;
    StartRule m_mayStart;
    EDashboardController *m_controller;
};

} // namespace solvanta
