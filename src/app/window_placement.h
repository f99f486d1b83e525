#pragma once

#include <QList>
#include <QRect>
#include <QVariantMap>

class QSettings;
class QWindow;

namespace solvanta {

// The main window's size, position and maximised state between runs, kept in the platform's
// settings store.
class WindowPlacement
{
public:
    explicit WindowPlacement(QSettings &settings);

    // The last placement as initial properties of the root window; nothing when none was kept or
    // it no longer lies on any of the `screens` (their available areas).
    [[nodiscard]] QVariantMap restored(const QList<QRect> &screens) const;
    // A maximised window keeps the size it had before it was maximised.
    void save(const QWindow &window);

private:
    QSettings &m_settings;
};

} // namespace solvanta
