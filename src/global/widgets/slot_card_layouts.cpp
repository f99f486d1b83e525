#include "global/widgets/slot_card_layouts.h"

#include "core/theme/app_colors.h"

namespace solvanta::SlotCardLayouts {

namespace {
using F = SlotCardLayout;
constexpr int titleSize = 22; // the large title style
constexpr int textSize = 14;

F::Cell cell(std::optional<QString> AllotSlots::*member, int size = textSize)
{
    return {F::field(member), size};
}

F::Field fixed(const char *text)
{
    return [label = QString::fromUtf8(text)](const AllotSlots &) { return label; };
}
} // namespace

SlotCardLayout onGoing()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::TherapistOngoing;
    layout.title = cell(&AllotSlots::rsPName, 17);
    layout.rows = {{cell(&AllotSlots::rsSlotType, 13), std::nullopt},
                   {cell(&AllotSlots::rsStartTime, 12), std::nullopt}};
    layout.actionLabel = &SlotCardRules::therapistActionLabel;
    layout.actionEnabled = &SlotCardRules::therapistActionEnabled;
    layout.actionDisabledNote =
        QStringLiteral("Unavailable: sessions are taken in order, only the first one in the list");
    layout.actionColour = [](const AllotSlots &slot) {
        return slot.isStarted() ? AppColors::primary : AppColors::blue;
    };
    layout.spacing = 4;
    layout.rowSpacing = 2;
    layout.elevation = 5;
    return layout;
}

QString actualTimes(const AllotSlots &slot)
{
    return textOr(slot.rsTherapistStartTime) + QStringLiteral(" - ") + textOr(slot.rsTherapistEndTime);
}

SlotCardLayout completed()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Completed;
    layout.title = cell(&AllotSlots::rsPName, 17);
    layout.rows = {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsStartTime, 13)},
                   {{&actualTimes, 12}, cell(&AllotSlots::rsDuration, 12)}};
    layout.spacing = 4;
    layout.rowSpacing = 2;
    layout.elevation = 5;
    return layout;
}

SlotCardLayout board()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Board;
    layout.title = cell(&AllotSlots::rsPName, titleSize);
    layout.rows = {{cell(&AllotSlots::rsSlotType), cell(&AllotSlots::rsSessionType)},
                   {cell(&AllotSlots::rsStartTime), cell(&AllotSlots::rsSlotStatus)},
                   {cell(&AllotSlots::rsDoctorName), std::nullopt}};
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

SlotCardLayout ongoingSearch(bool results)
{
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
    layout.title = cell(&AllotSlots::rsPName, 17);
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
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::TherapistTomorrow;
    layout.title = cell(&AllotSlots::rsPName, 17);
    layout.rows = {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsStartTime, 13)}};
    layout.spacing = 4;
    layout.rowSpacing = 2;
    layout.elevation = 4;
    return layout;
}

SlotCardLayout exeTomorrow()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::ExecutiveTomorrow;
    layout.title = cell(&AllotSlots::rsPName, 17);
    layout.rows = {{cell(&AllotSlots::rsSlotType, 13), cell(&AllotSlots::rsSessionType, 13)},
                   {cell(&AllotSlots::rsDoctorName, 13), cell(&AllotSlots::rsStartTime, 13)}};
    layout.menu = {{fixed("Session Reschedule"), QStringLiteral("change_circle")},
                   {fixed("Change Therapist"), QStringLiteral("groups")},
                   {fixed(" Session Cancellation"), QStringLiteral("cancel")}};
    layout.spacing = 0;
    layout.rowSpacing = 8;
    layout.elevation = 4;
    layout.padding = 20;
    return layout;
}

} // namespace solvanta::SlotCardLayouts
