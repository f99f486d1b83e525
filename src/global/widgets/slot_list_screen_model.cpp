#include "slot_list_screen_model.h"

namespace solvanta {

SlotListScreenModel::SlotListScreenModel(SlotCardLayout layout, QObject *parent)
    : ScreenModel(parent), m_slots(new SlotListModel(std::move(layout), this))
{
}

void SlotListScreenModel::attach(state::ProviderContainer &)
{
    rewatch();
}

void SlotListScreenModel::rewatch()
{
    watchAs(QStringLiteral("list"), listProvider(), [this] { update(); });
    update();
}

void SlotListScreenModel::refresh()
{
    if (isAttached())
        container().invalidate(listProvider());
}

void SlotListScreenModel::update()
{
    const auto &value = ListProvider::valueOf(*container().element(listProvider()));
    const int shown = shownOf(value);
    const QString error = value.error() ? value.error()->toString() : QString();
    if (shown == AsyncShown::Data && value.value())
        m_slots->setSlots(value.value()->slotList());
    if (shown != m_shown || error != m_errorText) {
        m_shown = shown;
        m_errorText = error;
    }
    Q_EMIT changed();
}

} // namespace solvanta
