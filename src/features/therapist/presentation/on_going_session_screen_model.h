#pragma once

#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The therapist's ongoing tab: today's open slots, polled every five seconds.
class OnGoingSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OnGoingSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &shownList() const override;
};

} // namespace solvanta
