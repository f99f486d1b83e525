#pragma once

#include "global/leave/leave_range_screen_model.h"

namespace solvanta {

// A therapist's own leave applications of a range, each range kept a while after it was shown.
class LeaveStatusScreenModel : public solvanta::LeaveRangeScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LeaveStatusScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listOf(const Date &range) const override;
};

} // namespace solvanta
