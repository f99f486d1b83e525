#pragma once

#include "global/leave/leave_range_screen_model.h"

namespace solvanta {

// Everyone's leave applications of a range, with the applicant's name; only the shown range is kept.
class ExeLeaveStatusScreenModel : public solvanta::LeaveRangeScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExeLeaveStatusScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listOf(const Date &range) const override;
};

} // namespace solvanta
