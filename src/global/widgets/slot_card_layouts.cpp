/*
 * Builds the SlotCardLayout each slot list draws its cards with: a colour rule, a title size, rows
 * of one or two cells, spacing, elevation, and for some an action or a menu. Cells read an
 * optional field of AllotSlots or show fixed text. The search layouts start from board,
 * completedListView or cancelled and change only a few numbers, so a change to those also reaches
 * their searches.
 */
#include "global/widgets/slot_card_layouts.h"

#include "core/theme/app_colors.h"

namespace solvanta::SlotCardLayouts {

namespace {
using F = SlotCardLayout;
// The executive's board, completed and cancelled cards use it; the therapist's cards and both
// look-aheads pass 17.
constexpr int titleSize = 22; // the large title style
// The size of any cell given no size of its own.
constexpr int textSize = 14;

// A cell showing one optional string member of the slot, through SlotCardLayout::field, at the
// given text size.
F::Cell cell(std::optional<QString> AllotSlots::*member, int size = textSize)
{
    return {F::field(member), size};
}

// Text that is the same on every card: turned into a QString once when the entry is built, and the
// slot is ignored.
F::Field fixed(const char *text)
{
    return [label = QString::fromUtf8(text)](const AllotSlots &) { return label; };
}

// What every card sets: its colour rule, the size of its title (the patient's name), its rows, the
// space between cards and between rows, and its raise.
SlotCardLayout card(SlotCardRules::ColourRule colour, int titleSize, std::vector<F::Row> rows, int spacing,
                    int rowSpacing, int elevation)
{
    SlotCardLayout layout;
    layout.colour = colour;
    layout.titleSize = titleSize;
    layout.rows = std::move(rows);
    layout.spacing = spacing;
    layout.rowSpacing = rowSpacing;
    layout.elevation = elevation;
    return layout;
}

using Action = F::MenuAction;

// The planning entries of the board and of the executive's look-ahead, in order.
std::vector<F::MenuEntry> planningEntries()
{
    // QML reports a tapped entry by its place in the menu and menuAction maps that place back to
    // the action, so text, icon and action stay together in one entry.
    return {{fixed("Session Reschedule"), QStringLiteral("change_circle"), Action::Reschedule},
            {fixed("Change Therapist"), QStringLiteral("groups"), Action::ChangeTherapist},
            {fixed(" Session Cancellation"), QStringLiteral("cancel"), Action::Cancel}};
}

// Last on every executive menu: who changed the session, and when.
F::MenuEntry historyEntry()
{
    return {fixed("History"), QStringLiteral("event_note"), Action::History};
}
} // namespace

SlotCardLayout onGoing()
{
    // Both rows have no right cell: the type, then the start time, each smaller than the title's
    // 17.
    SlotCardLayout layout =
        card(SlotCardRules::ColourRule::TherapistOngoing, 17,
             {{cell(&AllotSlots::rsSlotType, 13), std::nullopt}, {cell(&AllotSlots::rsStartTime, 12), std::nullopt}}, 4,
             2, 5);
    // The label follows the slot (Start or Complete), but enabling follows only the row index, so
    // only row 0 can act.
    layout.actionLabel = &SlotCardRules::therapistActionLabel;
    layout.actionEnabled = &SlotCardRules::therapistActionEnabled;
    // ActionNoteRole shows this on every card whose action is off, which is every row but the
    // first.
    layout.actionDisabledNote =
        QStringLiteral("Unavailable: sessions are taken in order, only the first one in the list");
    // Primary once the slot has started, when the action completes it; blue before, when it starts
    // it.
    layout.actionColour = [](const AllotSlots &slot) {
        return slot.isStarted() ? AppColors::primary : AppColors::blue;
    };
    // Turns on the timing chips; without it SlotListModel::setNow ignores the clock and ChipRole
    // is empty.
    layout.showsTiming = true;
    return layout;
}

QString actualTimes(const AllotSlots &slot)
{
    // Each missing time gives whatever textOr gives for an empty optional; the separator always
    // stands between them.
    return textOr(slot.rsTherapistStartTime) + QStringLiteral(" - ") + textOr(slot.rsTherapistEndTime);
}

SlotCardLayout completed()
{
    // The second row's left cell is a computed field, actualTimes, not a slot member.
    return card(SlotCardRules::ColourRule::Completed, 17,
                {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsStartTime, 13)},
                 {{&actualTimes, 12}, cell(&AllotSlots::rsDuration, 12)}},
                4, 2, 5);
}

SlotCardLayout board()
{
    SlotCardLayout layout = card(SlotCardRules::ColourRule::Board, titleSize,
                                 {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                                  {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsSlotStatus)},
                                  {cell(&AllotSlots::rsDoctorName), std::nullopt}},
                                 8, 8, 4);
    // Five entries in this order, places 0 to 4: the three planning entries, start or complete,
    // then History.
    layout.menu = planningEntries();
    // Its text is worked out per slot, "Start Session" or "Complete Session".
    layout.menu.push_back({&SlotCardRules::boardStartEntry, QStringLiteral("check"), Action::StartOrComplete});
    layout.menu.push_back(historyEntry());
    layout.showsTiming = true;
    return layout;
}

SlotCardLayout completedListView()
{
    return card(SlotCardRules::ColourRule::Completed, titleSize,
                {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                 {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsDoctorName)}},
                8, 12, 4);
}

SlotCardLayout cancelled()
{
    SlotCardLayout layout = card(SlotCardRules::ColourRule::Cancelled, titleSize,
                                 {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                                  {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsDoctorName)},
                                  {cell(&AllotSlots::rsReason), std::nullopt}},
                                 0, 8, 4);
    // Two entries: place 0 resumes the session, place 1 shows its history.
    layout.menu = {{fixed("Resume Session"), QStringLiteral("restore"), Action::Resume}, historyEntry()};
    return layout;
}

SlotCardLayout ongoingSearch(bool results)
{
    // Keeps the board's rows and menu; ongoingSearch(true) has spacing 16 and elevation 8, against
    // the board's 8 and 4.
    SlotCardLayout layout = board();
    layout.elevation = 8;
    layout.spacing = results ? 16 : 8;
    return layout;
}

SlotCardLayout completedSearch()
{
    SlotCardLayout layout = completedListView();
    layout.spacing = 0;
    return layout;
}

SlotCardLayout cancelledSearch()
{
    SlotCardLayout layout = cancelled();
    // Keeps cancelled()'s colour rule and menu, and replaces its three rows with the same cells at
    // 13 and 12.
    layout.titleSize = 17;
    layout.rows = {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsSessionType, 13)},
                   {cell(&AllotSlots::rsStartTime, 12), cell(&AllotSlots::rsDoctorName, 12)},
                   {cell(&AllotSlots::rsReason, 12), std::nullopt}};
    layout.elevation = 8;
    // 10 clear at either side and 5 below each card.
    layout.spacing = 5;
    layout.cardInset = 10;
    return layout;
}

SlotCardLayout tomorrow()
{
    // One row only, the type and the start time.
    return card(SlotCardRules::ColourRule::TherapistTomorrow, 17,
                {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsStartTime, 13)}}, 4, 2, 4);
}

SlotCardLayout exeTomorrow()
{
    SlotCardLayout layout = card(SlotCardRules::ColourRule::ExecutiveTomorrow, 17,
                                 {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsSessionType, 13)},
                                  {cell(&AllotSlots::rsDoctorName, 13), cell(&AllotSlots::rsStartTime, 13)}},
                                 0, 8, 4);
    // Four entries: the three planning ones, then History, without the board's start entry.
    layout.menu = planningEntries();
    layout.menu.push_back(historyEntry());
    layout.padding = 20;
    return layout;
}

} // namespace solvanta::SlotCardLayouts
