#pragma once

#include "core/state/providers.h"
#include "global/model/session_summary_detail_model.h"
#include "global/model/session_summary_model.h"

namespace solvanta {

// The signed-in therapist's figures of a month, keyed by the month choice ("Current Month" or
// "Last Month"). Never cached: each member goes as soon as nothing shows it.
extern const state::FutureFamily<SessionSummaryModel, QString> sessionSummaryProvider;
extern const state::FutureFamily<SessionSummaryDetailModel, QString> sessionSummaryDetailProvider;

} // namespace solvanta
