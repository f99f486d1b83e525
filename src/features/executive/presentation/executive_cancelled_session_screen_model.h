#pragma once

#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's cancelled board: every therapist's cancelled slots of today, with their reasons.
class ExecutiveCancelledSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExecutiveCancelledSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &shownList() const override;
};

} // namespace solvanta
