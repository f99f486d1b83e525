/*
 * Refreshes the shown list and passes its display state on to QML, with update fed by the header's
 * show and read.
 */
#include "global/widgets/async_list_screen_model.h"

namespace solvanta {

void AsyncListScreenModel::refresh()
{
    // A detached model has no container to invalidate.
    if (!isAttached())
        return;
    // A family set by refreshFamily takes precedence over the single provider.
    if (m_family)
        container().invalidateFamily(m_family);
    else if (m_shownProvider)
        container().invalidate(*m_shownProvider);
}

void AsyncListScreenModel::refreshFamily(const void *family)
{
    m_family = family;
}

void AsyncListScreenModel::update(int shown, const QString &errorText, bool empty)
{
    m_shown = shown;
    m_errorText = errorText;
    m_empty = empty;
    Q_EMIT changed();
}

} // namespace solvanta
