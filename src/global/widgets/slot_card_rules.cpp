/*
 * Turns a slot's status strings into one CardState for a colour rule, and maps that state both to
 * a colour and to words, so cardColour and cardStateText cannot tell different things. textColour
 * goes by the colour the state gives; leave cards follow the same pattern through LeaveState. The
 * timing chips compare a slot's start or end against a clock read once, and the last few functions
 * decide the dashboard's tab labels, title and search action from the user type.
 */
#include "global/widgets/slot_card_rules.h"

#include "core/theme/app_colors.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/model/leave_details_model.h"
#include "global/model/slot_times.h"
#include "utils/constants/durations.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta::SlotCardRules {

namespace {
// The light theme's card colour.
const QColor &plainCard()
{
    // textColour compares against this colour, so any state painted with it gets black text.
    return AppColors::white;
}

// What a card's colour tells; the colour and the words both follow from it.
enum class CardState { Plain, Waiting, Started, Adjustment, Rescheduled, TherapistChanged, Completed, Cancelled };

// The tests run in this order and the first match wins: a started Adjustment session is Started,
// and an Adjustment session also marked Rescheduled stays Adjustment.
CardState boardState(const AllotSlots &slot)
{
    if (slot.isStarted())
        return CardState::Started;
    if (slot.rsSessionType == QLatin1String("Adjustment"))
        return CardState::Adjustment;
    if (slot.rsActionStatus == QLatin1String("Rescheduled"))
        return CardState::Rescheduled;
    if (slot.rsActionStatus == QLatin1String("Change Therapist"))
        return CardState::TherapistChanged;
    return CardState::Waiting;
}

// Only Board and ExecutiveTomorrow look at the slot's status strings, TherapistOngoing only at
// isStarted; Completed and Cancelled give the same state whatever the slot says.
CardState cardState(ColourRule rule, const AllotSlots &slot)
{
    switch (rule) {
    case ColourRule::TherapistOngoing:
        return slot.isStarted() ? CardState::Started : CardState::Waiting;
    case ColourRule::Board:
        return boardState(slot);
    case ColourRule::Completed:
        return CardState::Completed;
    case ColourRule::Cancelled:
        return CardState::Cancelled;
    case ColourRule::TherapistTomorrow:
        return CardState::Plain;
    case ColourRule::ExecutiveTomorrow:
        return isCancelled(slot) ? CardState::Cancelled : CardState::Plain;
    }
    // Reached only for a value outside ColourRule.
    return CardState::Plain;
}

enum class LeaveState { Approved, Rejected, NotDecided };

// Exact, case-sensitive matches; any other status, a missing one too, is NotDecided.
LeaveState leaveState(const LeaveDtls &leave)
{
    if (leave.leaveStatus == QLatin1String("Approved"))
        return LeaveState::Approved;
    if (leave.leaveStatus == QLatin1String("Rejected"))
        return LeaveState::Rejected;
    return LeaveState::NotDecided;
}
} // namespace

bool isCancelled(const AllotSlots &slot)
{
    // An exact match; a missing status or "cancelled" in lower case is not cancelled.
    return slot.rsSlotStatus == QLatin1String("Cancelled");
}

bool isRejected(const LeaveDtls &leave)
{
    return leaveState(leave) == LeaveState::Rejected;
}

QColor cardColour(ColourRule rule, const AllotSlots &slot)
{
    switch (cardState(rule, slot)) {
    case CardState::Plain:
        return plainCard();
    case CardState::Waiting:
        return AppColors::cyan;
    case CardState::Started:
        return AppColors::blue;
    case CardState::Adjustment:
        return AppColors::teal;
    case CardState::Rescheduled:
        return AppColors::purple;
    case CardState::TherapistChanged:
        return AppColors::orange;
    case CardState::Completed:
        return AppColors::green;
    case CardState::Cancelled:
        return AppColors::red;
    }
    return plainCard();
}

QString cardStateText(ColourRule rule, const AllotSlots &slot)
{
    switch (cardState(rule, slot)) {
    case CardState::Plain:
        return {};
    case CardState::Waiting:
        return QStringLiteral("Yet to start");
    case CardState::Started:
        return QStringLiteral("Started");
    case CardState::Adjustment:
        return QStringLiteral("Adjustment session");
    case CardState::Rescheduled:
        return QStringLiteral("Rescheduled");
    case CardState::TherapistChanged:
        return QStringLiteral("Therapist changed");
    case CardState::Completed:
        return QStringLiteral("Completed");
    case CardState::Cancelled:
        return QStringLiteral("Cancelled");
    }
    return {};
}

QString cardDescription(const QString &stateText, const QString &chip)
{
    // With either part empty there is no comma: "Started" with no chip gives "Started", with "Late
    // 12 min" it gives "Started, Late 12 min".
    if (stateText.isEmpty() || chip.isEmpty())
        return stateText + chip;
    return stateText + QStringLiteral(", ") + chip;
}

QColor textColour(ColourRule rule, const AllotSlots &slot)
{
    // Decided by the colour, not by the state: black only when the colour equals the plain card
    // colour, white for any other.
    return cardColour(rule, slot) == plainCard() ? AppColors::black : AppColors::white;
}

QString therapistActionLabel(const AllotSlots &slot)
{
    return slot.isStarted() ? QStringLiteral("Complete") : QStringLiteral("Start");
}

// Position alone decides: the first card in the list, whatever its slot.
bool therapistActionEnabled(qsizetype index)
{
    return index == 0;
}

QString boardStartEntry(const AllotSlots &slot)
{
    return slot.isStarted() ? QStringLiteral("Complete Session") : QStringLiteral("Start Session");
}

QString slotTimeText(const AllotSlots &slot)
{
    return textOr(slot.rsStartTime) + QStringLiteral(" -- ") + textOr(slot.rsEndTime);
}

QString timingChip(const AllotSlots &slot, const QDateTime &now)
{
    // Turns now into clock text and reads it back, as SlotListModel::setNow does, so both read the
    // same clock.
    return timingChipAgainst(slot, SlotTimes::readClock(SlotTimes::clockText(now)));
}

QString timingChipAgainst(const AllotSlots &slot, const std::optional<QDateTime> &clock)
{
    // No readable clock, no chip.
    if (!clock)
        return {};
    // Only the literal "Yet To Start" can be late; a slot neither started nor with that status
    // gets no chip.
    if (slot.rsSlotStatus == QStringLiteral("Yet To Start")) {
        const auto start = SlotTimes::startOf(slot);
        // An unreadable start counts as 0 seconds late. Start 10:00, clock 10:12:30: 750 seconds,
        // shown as "Late 12 min" when lateAfter is at most 750 seconds.
        const qint64 late = start ? start->secsTo(*clock) : 0;
        if (late >= Durations::lateAfter.count())
            return QStringLiteral("Late %1 min").arg(late / 60);
    } else if (slot.isStarted()) {
        const auto end = SlotTimes::endOf(slot);
        const qint64 over = end ? end->secsTo(*clock) : 0;
        // A full minute past the end is needed: 59 seconds over shows nothing, 125 shows "Over 2
        // min".
        if (over >= 60)
            return QStringLiteral("Over %1 min").arg(over / 60);
    }
    return {};
}

QColor leaveColour(const LeaveDtls &leave)
{
    switch (leaveState(leave)) {
    case LeaveState::Approved:
        return AppColors::green;
    case LeaveState::Rejected:
        return AppColors::red;
    case LeaveState::NotDecided:
        break;
    }
    return AppColors::cyan;
}

QString leaveStateText(const LeaveDtls &leave)
{
    switch (leaveState(leave)) {
    case LeaveState::Approved:
        return QStringLiteral("Approved");
    case LeaveState::Rejected:
        return QStringLiteral("Rejected");
    case LeaveState::NotDecided:
        break;
    }
    return QStringLiteral("Not decided");
}

QString tabLabel(DashboardTab tab, std::optional<qsizetype> count)
{
    QString label;
    switch (tab) {
    case DashboardTab::Ongoing:
        label = QStringLiteral("ONGOING");
        break;
    case DashboardTab::Completed:
        label = QStringLiteral("COMPLETED");
        break;
    case DashboardTab::Cancelled:
        label = QStringLiteral("CANCELLED");
        break;
    }
    // A count of 0 still shows, as "COMPLETED(0)"; only a missing count gives the bare word.
    return count ? QStringLiteral("%1(%2)").arg(label).arg(*count) : label;
}

bool isTherapist(const std::optional<QString> &userType)
{
    // A missing type, or "t" in lower case, is not a therapist.
    return userType == QLatin1String("T");
}

QString dashboardTitle(const std::optional<QString> &userType, const std::optional<QString> &staffName, QDate today)
{
    // A therapist with no staff name gets an empty title, not the date.
    return isTherapist(userType) ? staffName.value_or(QString()) : DatePatterns::isoDate(today);
}

bool hasSearchAction(const std::optional<QString> &userType)
{
    // Not the opposite of isTherapist: a missing type or any type other than "E" gets the
    // executive layout but no search.
    return userType == QLatin1String("E");
}

} // namespace solvanta::SlotCardRules
