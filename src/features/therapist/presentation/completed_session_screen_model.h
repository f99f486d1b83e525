#pragma once

#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The therapist's completed tab: today's completed sessions, fetched when first shown or refreshed.
class CompletedSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CompletedSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &shownList() const override;
};

} // namespace solvanta
