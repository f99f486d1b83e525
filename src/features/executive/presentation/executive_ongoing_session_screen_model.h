#pragma once

#include "global/widgets/slot_list_screen_model.h"

#include <QQuickItem>

namespace solvanta {

class EDashboardController;

// The executive's ongoing board: all therapists' open slots, polled every five seconds, with the
// clock's text that the start check reads, and what each entry of a card's menu does.
class ExecutiveOngoingSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged)

public:
    // What choosing a menu entry does.
    enum MenuAction { Nothing, Reschedule, ChangeTherapist, Cancel, Start, Complete, Warn };
    Q_ENUM(MenuAction)

    explicit ExecutiveOngoingSessionScreenModel(QObject *parent = nullptr);

    // The current-time text of the latest clock tick, "yyyy-dd-MM HH:mm".
    [[nodiscard]] QString clockText() const { return m_clockText; }
    // The menu's choice for a slot at a given clock text (the start entry checks the time).
    static MenuAction menuActionFor(const AllotSlots &slot, int entry, const QString &clockText);
    // Does what the entry chosen on a card's menu does: opens an action screen with the slot,
    // starts or completes the session after confirmation, or warns that it is too early.
    Q_INVOKABLE void choose(int row, int entry, QQuickItem *source);

Q_SIGNALS:
    void clockTextChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void tick();

    QString m_clockText;
    EDashboardController *m_controller = nullptr;
};

} // namespace solvanta
