/*
 * A slot list screen whose shown list is chosen by the text of a required date field. attach sets
 * the pickable range from tomorrow to the next new year and fills in tomorrow's date before the
 * base attach runs, so the first list shown is tomorrow's. pick and search change the list only
 * after attach, passing the constructor's keepShownOnNewDate flag on to showCurrentList.
 */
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
{}

const SlotListScreenModel::ListProvider &LookAheadScreenModel::shownList() const
{
    // Text that differs only in outer spaces chooses the same list.
    return listOf(m_date->text().trimmed());
}

void LookAheadScreenModel::attach(state::ProviderContainer &container)
{
    const QDateTime now = container.time().now();
    const DateRange range = DateRange::tomorrowToNextNewYear(now);
    m_first = range.first;
    m_last = range.last;
    Q_EMIT rangeChanged();
    m_date->setText(DatePatterns::tomorrowText(now));
    // The date and range are set first, so the base attach starts from tomorrow's list.
    SlotListScreenModel::attach(container);
}

void LookAheadScreenModel::pick(const QDateTime &day)
{
    if (!day.isValid() || !isAttached())
        return;
    // An invalid day, or a pick before attach, leaves the field unchanged.
    m_date->setText(writeFieldDate(day.date()));
    showCurrentList(m_keepShownOnNewDate);
}

void LookAheadScreenModel::search()
{
    // A date field that fails validation shows no new list.
    if (isAttached() && m_date->validate())
        showCurrentList(m_keepShownOnNewDate);
}

} // namespace solvanta
