#pragma once

#include "core/state/providers.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Short notices near the bottom of the screen. C++ asks here; the root view shows them in turn.
class Toaster : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reach the toaster through AppScope")
public:
    using QObject::QObject;

    Q_INVOKABLE void show(const QString &text) { Q_EMIT toastRequested(text); }

Q_SIGNALS:
    void toastRequested(const QString &text);
};

extern const state::Provider<std::shared_ptr<Toaster>> toasterProvider;

} // namespace solvanta
