#pragma once

#include "core/state/providers.h"
#include "core/time/time_source.h"

#include <QDateTime>

namespace solvanta {

// The current local time, renewed every second by a periodic timer of the TimeSource.
class Clock : public state::NotifierOf<Clock, QDateTime>
{
public:
    ~Clock() override { m_timer.cancel(); }

protected:
    QDateTime build() override;

private:
    TimerHandle m_timer;
};

// Lives as long as the container; its timer runs from the first watch on.
extern const state::NotifierProvider<Clock> clockProvider;

} // namespace solvanta
