#include "global/widgets/look_ahead_screen_model.h"

#include "core/time/time_source.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/date_patterns.h"
#include "utils/extensions/date_picker.h"

namespace solvanta {

LookAheadScreenModel::LookAheadScreenModel(SlotCardLayout layout, bool keepShownOnNewDate, QObject *parent)
    : SlotListScreenModel(std::move(layout), parent),
      m_date(new FormField(FormValidators::requiredWithMessage(QStringLiteral("Date is required")), this)),
      m_keepShownOnNewDate(keepShownOnNewDate)
{
}

void LookAheadScreenModel::attach(state::ProviderContainer &container)
{
    const QDateTime now = container.time().now();
    const DateRange range = DateRange::tomorrowToNextNewYear(now);
    m_first = range.first;
    m_last = range.last;
    Q_EMIT rangeChanged();
    m_date->setText(DatePatterns::tomorrowText(now));
    showDate(false);
}

void LookAheadScreenModel::pick(const QDateTime &day)
{
    if (!day.isValid() || !isAttached())
        return;
    m_date->setText(writeFieldDate(day.date()));
    showDate(m_keepShownOnNewDate);
}

void LookAheadScreenModel::search()
{
    if (isAttached() && m_date->validate())
        showDate(m_keepShownOnNewDate);
}

void LookAheadScreenModel::showDate(bool keepShown)
{
    showSlots(listOf(m_date->text().trimmed()), keepShown);
}

} // namespace solvanta
