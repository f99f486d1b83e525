#include "global/helper/platform_services.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace solvanta::PlatformServices {

void requestPortraitOrientation()
{
    // Qt has no orientation lock on desktop windows; the window keeps its phone-like shape instead.
}

void hideKeyboard()
{
    if (auto *input = QGuiApplication::inputMethod())
        input->hide();
}

} // namespace solvanta::PlatformServices
