#pragma once

#include "../../../global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The therapist's completed tab.
class CompletedSessionScreenModel : public SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CompletedSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listProvider() const override;
};

} // namespace solvanta
