#pragma once

#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"
#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The therapist's ongoing tab: today's open slots, polled every five seconds.
class OnGoingSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OnGoingSessionScreenModel(QObject *parent = nullptr)
        : SlotListScreenModel(SlotCardLayouts::onGoing(), onGoingProvider, parent)
    {}
};

} // namespace solvanta
