#pragma once

#include "../../../global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's cancelled board: all therapists' cancelled slots of today, each with its reason.
class ExecutiveCancelledSessionScreenModel : public SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExecutiveCancelledSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listProvider() const override;
};

} // namespace solvanta
