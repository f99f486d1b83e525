#pragma once

#include "core/state/providers.h"
#include "global/model/slot_history_model.h"

namespace solvanta {

// A slot's history as its page shows it: the changes, or word that the service keeps none (an
// older service does not know the request and answers 404).
struct SlotHistory {
    SlotHistoryModel changes;
    bool kept = true;

    friend bool operator==(const SlotHistory &, const SlotHistory &) = default;
};

// A slot's history keyed by its id; fetched again whenever executiveRepoProvider is, so an action
// that succeeded shows in it.
extern const state::FutureFamily<SlotHistory, qint64> slotHistoryProvider;

} // namespace solvanta
