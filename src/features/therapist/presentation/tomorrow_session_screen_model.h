#pragma once

#include "global/widgets/look_ahead_screen_model.h"

namespace solvanta {

// A therapist's look-ahead: their open slots of tomorrow or a picked later day. A failure offers
// no retry; "REFRESH" and the pull fetch every day again.
class TomorrowSessionScreenModel : public solvanta::LookAheadScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TomorrowSessionScreenModel(QObject *parent = nullptr);

protected:
    [[nodiscard]] const ListProvider &listOf(const QString &dateText) const override;
};

} // namespace solvanta
