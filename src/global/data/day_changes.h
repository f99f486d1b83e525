#pragma once

#include "core/state/providers.h"
#include "global/model/alloted_slot_response_model.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <vector>

namespace solvanta {

class PrivacySettings;

// One thing that changed on a therapist's day while the ongoing list polled.
struct DayChange {
    enum class Kind { Left, Added, Moved };
    Kind kind = Kind::Added;
    qint64 slotId = 0;
    std::optional<QString> patient;
    QString time;     // the start as "HH:mm" (now, or when it left)
    QString fromTime; // a move's earlier start
    QDateTime noticed;
    bool seen = false;

    // "Ravi Kumar, 11:15 — no longer yours", "Zoya Khan, 12:00 — added", "Anita Sharma — moved from
    // 10:30 to 11:15"; the name as the privacy choice shows it.
    [[nodiscard]] QString text(const PrivacySettings *privacy) const;
    friend bool operator==(const DayChange &, const DayChange &) = default;
};

// What changed on the signed-in therapist's day: each answer of the ongoing list compared with the
// one before by slot id. The first answer after sign-in is the baseline; the therapist's own
// completions, and slots that moved to the completed list, are no changes; a slot that comes back
// as it was takes its change back. Held in memory only.
class DayChanges : public QObject
{
    Q_OBJECT

public:
    // The raw differences between two answers, in the order of `after` then `before`; noticed unset.
    static std::vector<DayChange> compare(const std::vector<AllotSlots> &before, const std::vector<AllotSlots> &after);
    // The start as the changes show it: "HH:mm" of "Slot_Start_Time", else "RS_Start_Time".
    static QString startText(const AllotSlots &slot);

    void takeOngoing(const QString &staffCode, const std::vector<AllotSlots> &answer, const QDateTime &now);
    // Slots that left the ongoing list wait for this answer: those on it were completed.
    void takeCompleted(const std::vector<AllotSlots> &completedList);
    // Slots left and no completed list has told yet whether they were completed.
    [[nodiscard]] bool awaitingCompleted() const { return !m_pendingLeft.empty(); }
    // The therapist completes this slot: its leaving is no change.
    void markOwn(qint64 slotId) { m_own.insert(slotId); }
    void clear();

    // Newest first.
    [[nodiscard]] const std::vector<DayChange> &changes() const { return m_changes; }
    [[nodiscard]] int unseen() const;
    void markAllSeen();

Q_SIGNALS:
    void changed();
    // Slots left the list: the completed list should be fetched to tell completions apart.
    void completedWanted();

private:
    void record(DayChange change);
    // Drops the change of that kind for the slot; true when there was one.
    bool drop(qint64 slotId, DayChange::Kind kind);

    QString m_staffCode;
    bool m_hasBaseline = false;
    std::vector<AllotSlots> m_before;
    std::vector<DayChange> m_changes;
    std::vector<DayChange> m_pendingLeft;
    QSet<qint64> m_own;
};

extern const state::Provider<std::shared_ptr<DayChanges>> dayChangesProvider;

} // namespace solvanta
