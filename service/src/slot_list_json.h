#pragma once

#include "service_store.h"

#include <QByteArray>
#include <QList>

namespace solvanta::service {

// The slot lists the service answers with ({"AllotSlots":[…]}), written straight into the body:
// a centre's board of hundreds of slots is fetched by every executive every few seconds. The bytes
// are those QJsonDocument writes for the same object (keys in its order, its escapes).
QByteArray slotListJson(const QList<SlotRow> &rows);

} // namespace solvanta::service
