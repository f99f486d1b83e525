#pragma once

#include <functional>

class QQuickItem;

namespace solvanta {

class ConfirmationModel;

// "Confirm Exit" over `screen`: "Yes" runs `leave`; "No" or dismissing keeps everything.
ConfirmationModel *confirmExit(QQuickItem *screen, std::function<void()> leave);

} // namespace solvanta
