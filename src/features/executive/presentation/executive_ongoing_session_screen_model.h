#pragma once

#include "../../../global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's ongoing board: all therapists' open slots, polled every five seconds, with the
// clock's text that the start check reads.
class ExecutiveOngoingSessionScreenModel : public SlotListScreenModel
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
    Q_INVOKABLE solvanta::ExecutiveOngoingSessionScreenModel::MenuAction menuAction(int row, int entry) const;
    // The menu's choice for a slot at a given clock text (the start entry checks the time).
    static MenuAction menuActionFor(const AllotSlots &slot, int entry, const QString &clockText);

Q_SIGNALS:
    void clockTextChanged();

protected:
    [[nodiscard]] const ListProvider &listProvider() const override;
    void attach(state::ProviderContainer &container) override;

private:
    void tick();

    QString m_clockText;
};

} // namespace solvanta
