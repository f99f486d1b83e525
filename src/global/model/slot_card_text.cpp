/*
 * Builds the texts a session card shows or announces from one slot. Every text starts from
 * `title`, which passes the patient's name through the privacy settings, so no text here reads
 * `rsPName` on its own.
 */
#include "global/model/slot_card_text.h"

#include "global/model/alloted_slot_response_model.h"
#include "global/privacy/privacy_settings.h"

namespace solvanta::SlotCardText {

QString title(const AllotSlots &slot, const PrivacySettings &privacy)
{
    // The privacy settings decide between the full name and initials.
    return privacy.patientName(slot.rsPName);
}

QString menuName(const AllotSlots &slot, const PrivacySettings &privacy)
{
    return QStringLiteral("Actions for ") + title(slot, privacy);
}

QString actionName(const QString &action, const AllotSlots &slot, const PrivacySettings &privacy)
{
    return action + QLatin1Char(' ') + title(slot, privacy);
}

QString session(const AllotSlots &slot, const PrivacySettings &privacy)
{
    // Always three parts joined by " · ", whatever each part holds, so the separators never shift
    // position.
    return QStringList{title(slot, privacy), textOr(slot.rsStartTime), textOr(slot.rsDoctorName)}.join(
        QStringLiteral(" · "));
}

} // namespace solvanta::SlotCardText
