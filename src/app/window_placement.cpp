/*
 * Keeps the main window's normal geometry and maximised flag in QSettings under two keys, and
 * turns them back into initial root-window properties only when the saved rectangle still lies
 * usably on one of the given screen areas.
 */
#include "app/window_placement.h"

#include <QSettings>
#include <QWindow>

#include <algorithm>

namespace solvanta {

namespace {
const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");
// Enough of the window to grab and move it back.
constexpr int reachable = 48;
} // namespace

WindowPlacement::WindowPlacement(QSettings &settings) : m_settings(settings) {}

QVariantMap WindowPlacement::restored(const QList<QRect> &screens) const
{
    QRect kept = m_settings.value(geometryKey).toRect();
    if (!kept.isValid())
        return {};
    // The first screen wins that overlaps the rectangle by at least 48 by 48 and holds the point
    // 24 pixels right of its top-left corner. A window at (1900, 10) sized 800x600 on a 1920x1080
    // screen overlaps only 20 pixels wide and is not restored.
    const auto screen = std::find_if(screens.begin(), screens.end(), [&kept](const QRect &area) {
        const QRect shared = area.intersected(kept);
        return shared.width() >= reachable && shared.height() >= reachable &&
            area.contains(kept.topLeft() + QPoint(reachable / 2, 0));
    });
    if (screen == screens.end())
        return {};
    // A screen that became smaller still shows the whole window.
    kept.setSize(kept.size().boundedTo(screen->size()));
    QVariantMap properties{{QStringLiteral("x"), kept.x()},
                           {QStringLiteral("y"), kept.y()},
                           {QStringLiteral("width"), kept.width()},
                           {QStringLiteral("height"), kept.height()}};
    // Maximised is restored as the visibility property on top of the normal geometry.
    if (m_settings.value(maximizedKey).toBool())
        properties.insert(QStringLiteral("visibility"), QWindow::Maximized);
    return properties;
}

void WindowPlacement::save(const QWindow &window)
{
    const bool maximized = window.windowStates().testFlag(Qt::WindowMaximized);
    // A maximised or full-screen geometry is not stored, so the last normal one stays for
    // restoring; sync() writes it out at once.
    if (!maximized && !window.windowStates().testFlag(Qt::WindowFullScreen) && window.geometry().isValid())
        m_settings.setValue(geometryKey, window.geometry());
    m_settings.setValue(maximizedKey, maximized);
    m_settings.sync();
}

} // namespace solvanta
