#include "global/widgets/async_list_screen_model.h"

namespace solvanta {

void AsyncListScreenModel::refresh()
{
    if (isAttached() && m_refresh)
        m_refresh(container());
}

void AsyncListScreenModel::refreshFamily(const void *family)
{
    m_refresh = [family](state::ProviderContainer &c) { c.invalidateFamily(family); };
}

void AsyncListScreenModel::update(int shown, const QString &errorText, bool empty)
{
    m_shown = shown;
    m_errorText = errorText;
    m_empty = empty;
    Q_EMIT changed();
}

} // namespace solvanta
