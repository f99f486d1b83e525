/*
 * Builds the three card layouts of the executive boards: ongoing, completed and cancelled. Each
 * layout sets a colour rule, a title cell showing the patient name in the large size, rows of
 * field cells, an optional menu of label and icon entries, and spacing values. The helpers turn a
 * member pointer of AllotSlots into a sized cell, and a fixed string into a field that ignores the
 * slot.
 */
#include "executive_slot_layouts.h"

namespace solvanta::ExecutiveSlotLayouts {

namespace {
using F = SlotCardLayout;
constexpr int titleSize = 22; // the large title style
constexpr int textSize = 14;

// Text cells default to size 14; only titles pass titleSize.
F::Cell cell(std::optional<QString> AllotSlots::*member, int size = textSize)
{
    return {F::field(member), size};
}

F::Field fixed(const char *text)
{
    // The label is converted once and captured by value, so the field does not depend on the
    // lifetime of `text`.
    return [label = QString::fromUtf8(text)](const AllotSlots &) { return label; };
}
} // namespace

SlotCardLayout board()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Board;
    layout.title = cell(&AllotSlots::rsPName, titleSize);
    // std::nullopt leaves the second column of the last row empty.
    layout.rows = {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                   {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsSlotStatus)},
                   {cell(&AllotSlots::rsDoctorName), std::nullopt}};
    // The entry order must match BoardEntry in the header, from Reschedule at 0 to StartOrComplete
    // at 3. The last label is computed per slot by SlotCardRules::boardStartEntry.
    layout.menu = {{fixed("Session Reschedule"), QStringLiteral("change_circle")},
                   {fixed("Change Therapist"), QStringLiteral("groups")},
                   {fixed(" Session Cancellation"), QStringLiteral("cancel")},
                   {&SlotCardRules::boardStartEntry, QStringLiteral("check")}};
    layout.spacing = 8;
    layout.rowSpacing = 8;
    layout.elevation = 4;
    return layout;
}

SlotCardLayout completedListView()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Completed;
    layout.title = cell(&AllotSlots::rsPName, titleSize);
    // No menu is set, so completed cards offer no entries.
    layout.rows = {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                   {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsDoctorName)}};
    layout.spacing = 8;
    layout.rowSpacing = 12;
    layout.elevation = 4;
    return layout;
}

SlotCardLayout cancelled()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Cancelled;
    layout.title = cell(&AllotSlots::rsPName, titleSize);
    layout.rows = {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                   {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsDoctorName)},
                   {cell(&AllotSlots::rsReason), std::nullopt}};
    layout.menu = {{fixed("Resume Session"), QStringLiteral("restore")}};
    layout.spacing = 0;
    layout.rowSpacing = 8;
    layout.elevation = 4;
    return layout;
}

} // namespace solvanta::ExecutiveSlotLayouts
