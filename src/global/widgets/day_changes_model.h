#pragma once

#include "core/state/screen_model.h"

#include <QVariantList>

namespace solvanta {

class DayChanges;
class PrivacySettings;

// The therapist's bell: the count of unseen changes of the day and their list, fed from the
// ongoing list's answers while the bell exists.
class DayChangesModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int unseen READ unseen NOTIFY changed)
    // "3 changes"
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    // Newest first: {text, noticed ("10:42"), seen}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    [[nodiscard]] int unseen() const;
    [[nodiscard]] QString accessibleName() const;
    [[nodiscard]] QVariantList entries() const;
    Q_INVOKABLE void markAllSeen();

Q_SIGNALS:
    void changed();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    std::shared_ptr<DayChanges> m_changes;
    std::shared_ptr<PrivacySettings> m_privacy;
};

} // namespace solvanta
