#pragma once

#include "../../../global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The executive's completed board: all therapists' completed slots of today.
class ExecutiveCompletedSessionScreenModel : public SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExecutiveCompletedSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listProvider() const override;
};

} // namespace solvanta
