#pragma once

#include "core/state/screen_model.h"

namespace solvanta {

// Building the splash screen starts the start routing.
class SplashScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    using ScreenModel::ScreenModel;

protected:
    void attach(state::ProviderContainer &container) override;
};

} // namespace solvanta
