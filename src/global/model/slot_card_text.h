#pragma once

#include <QString>

namespace solvanta {

struct AllotSlots;
class PrivacySettings;

// How every card, action screen and page about one session names it. The patient's name goes
// through here alone, so "Hide patient names" holds wherever a session is shown or announced.
namespace SlotCardText {

// The card's title: the patient's name in full, or initials ("A. S.") while names are hidden;
// "null" when the slot has none.
QString title(const AllotSlots &slot, const PrivacySettings &privacy);
// The card's menu button, for screen readers and as its tooltip: "Actions for A. S.".
QString menuName(const AllotSlots &slot, const PrivacySettings &privacy);
// A button that acts on the card's session: "Start A. S.".
QString actionName(const QString &action, const AllotSlots &slot, const PrivacySettings &privacy);
// The session in one line, for a page about it: "A. S. · 10:05 AM · Daniel Roy".
QString session(const AllotSlots &slot, const PrivacySettings &privacy);

} // namespace SlotCardText
} // namespace solvanta
