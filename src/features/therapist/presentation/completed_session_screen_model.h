#pragma once

#include "global/data/therapist_list_providers.h"
#include "global/widgets/slot_card_layouts.h"
#include "global/widgets/slot_list_screen_model.h"

namespace solvanta {

// The therapist's completed tab: today's completed sessions, fetched when first shown or refreshed.
class CompletedSessionScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CompletedSessionScreenModel(QObject *parent = nullptr)
        : SlotListScreenModel(SlotCardLayouts::completed(), completedSessionProvider, parent)
    {}
};

} // namespace solvanta
