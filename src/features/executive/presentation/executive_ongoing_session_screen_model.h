#pragma once

#include "features/executive/presentation/executive_slot_menu.h"
#include "global/widgets/slot_list_screen_model.h"

#include <QQuickItem>

#include <memory>

namespace solvanta {

// The executive's ongoing board: all therapists' open slots, polled every five seconds, with the
// clock's text that the start check reads, and what each entry of a card's menu does.
class ExecutiveOngoingSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged)

public:
    explicit ExecutiveOngoingSessionScreenModel(QObject *parent = nullptr);

    // The current-time text of the latest clock tick, "yyyy-dd-MM HH:mm".
    [[nodiscard]] QString clockText() const { return m_clockText; }
    // The board's choice for a slot's menu entry at a given clock text.
    static ExecutiveSlotMenu::Action menuActionFor(const AllotSlots &slot, int entry, const QString &clockText);
    // Does what the entry chosen on a card's menu does.
    Q_INVOKABLE void choose(int row, int entry, QQuickItem *source);

Q_SIGNALS:
    void clockTextChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void tick();

    QString m_clockText;
    std::unique_ptr<ExecutiveSlotMenu> m_menu;
};

} // namespace solvanta
