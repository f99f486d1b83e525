#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace solvanta {

struct AllotSlots;
struct LeaveDtls;

// The decisions of the slot cards and of the dashboard's tabs; the views only bind them.
namespace SlotCardRules {

// Each slot list colours its cards by one of these rules.
enum class ColourRule {
    TherapistOngoing,  // "Started" blue, else cyan
    Board,             // the executive's ongoing board and its search
    Completed,         // green
    Cancelled,         // red
    TherapistTomorrow, // the card colour
    ExecutiveTomorrow, // "Cancelled" red, else the card colour
};
QColor cardColour(ColourRule rule, const AllotSlots &slot);
// Light text on coloured cards, black on the plain card colour.
QColor textColour(ColourRule rule, const AllotSlots &slot);
// What the card's colour tells, in words for those who cannot see it ("Therapist changed",
// "Rescheduled", "Cancelled", …); empty on the plain card.
QString cardStateText(ColourRule rule, const AllotSlots &slot);
// The card's accessible description: its state in words, then its timing chip.
QString cardDescription(const QString &stateText, const QString &chip);

// The therapist's ongoing tab: one action, offered on the first card only.
QString therapistActionLabel(const AllotSlots &slot);
bool therapistActionEnabled(qsizetype index);
// The last entry of the board's slot menu.
QString boardStartEntry(const AllotSlots &slot);

// "RS_Start_Time -- RS_End_Time" under "Slot Time" on the executive's action screens.
QString slotTimeText(const AllotSlots &slot);

// "Late 12 min" for a slot yet to start that is late, "Over 5 min" for a started one past its end;
// else nothing (unreadable times too). Read against `now` as the start rule reads them.
QString timingChip(const AllotSlots &slot, const QDateTime &now);
// The same against the clock as read once for a whole list.
QString timingChipAgainst(const AllotSlots &slot, const std::optional<QDateTime> &clock);

// "Approved" green, "Rejected" red, anything else cyan.
QColor leaveColour(const LeaveDtls &leave);
// The status tests the colours follow: a cancelled slot, a rejected leave.
bool isCancelled(const AllotSlots &slot);
bool isRejected(const LeaveDtls &leave);
// The leave card's colour in words: "Approved", "Rejected", else "Not decided".
QString leaveStateText(const LeaveDtls &leave);

enum class DashboardTab { Ongoing, Completed, Cancelled };
// "ONGOING" while loading or failed, "ONGOING(3)" with data.
QString tabLabel(DashboardTab tab, std::optional<qsizetype> count);
// "T" is a therapist; every other type gets the executive layout.
bool isTherapist(const std::optional<QString> &userType);
// A therapist's name, else today's date as "yyyy-MM-dd".
QString dashboardTitle(const std::optional<QString> &userType, const std::optional<QString> &staffName, QDate today);
// Only an exact "E" gets the search action.
bool hasSearchAction(const std::optional<QString> &userType);

} // namespace SlotCardRules
} // namespace solvanta
