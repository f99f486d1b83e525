/*
 * Makes the therapist look-ahead screen from the tomorrow card layout with retry turned off, and
 * serves each day's list from tomorrowSessionProvider, keyed by the date text.
 */
#include "features/therapist/presentation/tomorrow_session_screen_model.h"

#include "features/therapist/application/tomorrow_session_provider.h"
#include "global/widgets/slot_card_layouts.h"

namespace solvanta {

TomorrowSessionScreenModel::TomorrowSessionScreenModel(QObject *parent)
    : LookAheadScreenModel(SlotCardLayouts::tomorrow(), false, parent)
{
    refreshFamily(&tomorrowSessionProvider);
    setRetryEnabled(false);
}

const SlotListScreenModel::ListProvider &TomorrowSessionScreenModel::listOf(const QString &dateText) const
{
    return tomorrowSessionProvider(dateText);
}

} // namespace solvanta
