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
    return AppColors::white;
}

QColor boardColour(const AllotSlots &slot)
{
    if (slot.isStarted())
        return AppColors::blue;
    if (slot.rsSessionType == QLatin1String("Adjustment"))
        return AppColors::teal;
    if (slot.rsActionStatus == QLatin1String("Rescheduled"))
        return AppColors::purple;
    if (slot.rsActionStatus == QLatin1String("Change Therapist"))
        return AppColors::orange;
    return AppColors::cyan;
}

bool isCancelled(const AllotSlots &slot)
{
    return slot.rsSlotStatus == QLatin1String("Cancelled");
}
} // namespace

QColor cardColour(ColourRule rule, const AllotSlots &slot)
{
    switch (rule) {
    case ColourRule::TherapistOngoing:
        return slot.isStarted() ? AppColors::blue : AppColors::cyan;
    case ColourRule::Board:
        return boardColour(slot);
    case ColourRule::Completed:
        return AppColors::green;
    case ColourRule::Cancelled:
        return AppColors::red;
    case ColourRule::TherapistTomorrow:
        return plainCard();
    case ColourRule::ExecutiveTomorrow:
        return isCancelled(slot) ? AppColors::red : plainCard();
    }
    return plainCard();
}

QColor textColour(ColourRule rule, const AllotSlots &slot)
{
    return cardColour(rule, slot) == plainCard() ? AppColors::black : AppColors::white;
}

QString therapistActionLabel(const AllotSlots &slot)
{
    return slot.isStarted() ? QStringLiteral("Complete") : QStringLiteral("Start");
}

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
    const auto clock = SlotTimes::readClock(SlotTimes::clockText(now));
    if (!clock)
        return {};
    if (slot.rsSlotStatus == QStringLiteral("Yet To Start")) {
        const auto start = SlotTimes::startOf(slot);
        const qint64 late = start ? start->secsTo(*clock) : 0;
        if (late >= Durations::lateAfter.count())
            return QStringLiteral("Late %1 min").arg(late / 60);
    } else if (slot.isStarted()) {
        const auto end = SlotTimes::endOf(slot);
        const qint64 over = end ? end->secsTo(*clock) : 0;
        if (over >= 60)
            return QStringLiteral("Over %1 min").arg(over / 60);
    }
    return {};
}

QColor leaveColour(const LeaveDtls &leave)
{
    if (leave.leaveStatus == QLatin1String("Approved"))
        return AppColors::green;
    if (leave.leaveStatus == QLatin1String("Rejected"))
        return AppColors::red;
    return AppColors::cyan;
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
    return count ? QStringLiteral("%1(%2)").arg(label).arg(*count) : label;
}

bool isTherapist(const std::optional<QString> &userType)
{
    return userType == QLatin1String("T");
}

QString dashboardTitle(const std::optional<QString> &userType, const std::optional<QString> &staffName, QDate today)
{
    return isTherapist(userType) ? staffName.value_or(QString()) : DatePatterns::isoDate(today);
}

bool hasSearchAction(const std::optional<QString> &userType)
{
    return userType == QLatin1String("E");
}

} // namespace solvanta::SlotCardRules
