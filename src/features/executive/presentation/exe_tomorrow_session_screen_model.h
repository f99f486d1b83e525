#pragma once

#include "features/executive/presentation/executive_slot_menu.h"
#include "global/widgets/look_ahead_screen_model.h"

#include <QQuickItem>

#include <memory>

namespace solvanta {

// The executive's look-ahead: every therapist's slots of tomorrow or a picked later day, each
// with the planning entries. A new day's list replaces the shown one only once it has arrived.
class ExeTomorrowSessionScreenModel : public solvanta::LookAheadScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExeTomorrowSessionScreenModel(QObject *parent = nullptr);

    // Opens the screen of the entry chosen on a card's menu.
    Q_INVOKABLE void choose(int row, int entry, QQuickItem *source);

protected:
    [[nodiscard]] const ListProvider &listOf(const QString &dateText) const override;
    void attach(state::ProviderContainer &container) override;

private:
    std::unique_ptr<ExecutiveSlotMenu> m_menu;
};

} // namespace solvanta
