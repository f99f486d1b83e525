#pragma once

#include "core/state/providers.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QSettings;

namespace solvanta {

// "A. S." for "Anita Sharma", "A." for one word; a name without words stays as it is.
QString patientInitials(const QString &name);

// The privacy choices of this computer, kept with the window's placement: when the app locks
// itself and whether patients' names show in full.
class PrivacySettings : public QObject
{
    Q_OBJECT

public:
    // The "Lock after" choices in minutes; 0 is Off.
    static inline const QList<int> lockChoices{0, 5, 10, 15, 30};
    static constexpr int defaultLockMinutes = 10;

    // Without a store the choices last as long as the object.
    explicit PrivacySettings(QSettings *store = nullptr);

    [[nodiscard]] int lockAfterMinutes() const { return m_lockAfterMinutes; }
    void setLockAfterMinutes(int minutes);
    [[nodiscard]] bool hidePatientNames() const { return m_hidePatientNames; }
    void setHidePatientNames(bool hide);

    // A patient's name as the screens show it now; a missing one reads "null" either way.
    [[nodiscard]] QString patientName(const QString &name) const;
    [[nodiscard]] QString patientName(const std::optional<QString> &name) const;

Q_SIGNALS:
    void lockAfterMinutesChanged();
    void hidePatientNamesChanged();

private:
    QSettings *m_store;
    int m_lockAfterMinutes = defaultLockMinutes;
    bool m_hidePatientNames = false;
};

// Start-up overrides it with the computer's settings store.
extern const state::Provider<std::shared_ptr<PrivacySettings>> privacySettingsProvider;

} // namespace solvanta
