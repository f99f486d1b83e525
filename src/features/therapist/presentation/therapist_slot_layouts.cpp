/*
 * Builds the card layouts of the therapist's ongoing and completed slot lists. Each fills a
 * SlotCardLayout with a colour rule, the patient name as title, rows of field cells with sizes,
 * and shared spacing and elevation.
 */
#include "therapist_slot_layouts.h"

#include "../../../core/theme/app_colors.h"

namespace solvanta::TherapistSlotLayouts {

namespace {
using F = SlotCardLayout;
} // namespace

SlotCardLayout onGoing()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::TherapistOngoing;
    layout.title = {F::field(&AllotSlots::rsPName), 17};
    // Each row has a left cell and an optional right one; std::nullopt leaves the right side
    // empty.
    layout.rows = {{{F::field(&AllotSlots::rsSlotType), 13}, std::nullopt},
                   {{F::field(&AllotSlots::rsStartTime), 12}, std::nullopt}};
    layout.actionLabel = &SlotCardRules::therapistActionLabel;
    layout.actionEnabled = &SlotCardRules::therapistActionEnabled;
    // Chosen per slot from its started state.
    layout.actionColour = [](const AllotSlots &slot) { return slot.isStarted() ? AppColors::primary : AppColors::blue; };
    layout.spacing = 4;
    layout.rowSpacing = 2;
    layout.elevation = 5;
    return layout;
}

QString actualTimes(const AllotSlots &slot)
{
    // The separator is always present, between the texts textOr gives for the start and end times.
    return textOr(slot.rsTherapistStartTime) + QStringLiteral(" - ") + textOr(slot.rsTherapistEndTime);
}

SlotCardLayout completed()
{
    SlotCardLayout layout;
    layout.colour = SlotCardRules::ColourRule::Completed;
    layout.title = {F::field(&AllotSlots::rsPName), 17};
    // The right column pairs the scheduled start with the type, and the duration with the actual
    // times.
    layout.rows = {{{F::field(&AllotSlots::rsSlotType), 13}, F::Cell{F::field(&AllotSlots::rsStartTime), 13}},
                   {{&actualTimes, 12}, F::Cell{F::field(&AllotSlots::rsDuration), 12}}};
    layout.spacing = 4;
    layout.rowSpacing = 2;
    layout.elevation = 5;
    return layout;
}

} // namespace solvanta::TherapistSlotLayouts
