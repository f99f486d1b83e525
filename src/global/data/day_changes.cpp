/*
 * Tracks changes to the signed-in therapist's ongoing slots between polls. takeOngoing compares
 * each answer with the one before and folds the differences into a newest-first list, dropping a
 * change when the slot reverses it. A slot that leaves waits in m_pendingLeft until takeCompleted
 * shows whether it was only completed. changed tells listeners the list moved, and completedWanted
 * asks the caller to fetch the completed list.
 */
#include "global/data/day_changes.h"

#include "global/model/slot_times.h"
#include "global/privacy/privacy_settings.h"

#include <QHash>

#include <algorithm>

namespace solvanta {

const state::Provider<std::shared_ptr<DayChanges>> dayChangesProvider{
    QStringLiteral("dayChangesProvider"), [](const state::Ref &) { return std::make_shared<DayChanges>(); }, false};

QString DayChange::text(const PrivacySettings *privacy) const
{
    const QString name = privacy ? privacy->patientName(patient) : textOr(patient);
    switch (kind) {
    case Kind::Left:
        return QStringLiteral("%1, %2 — no longer yours").arg(name, time);
    case Kind::Added:
        return QStringLiteral("%1, %2 — added").arg(name, time);
    case Kind::Moved:
        break;
    }
    return QStringLiteral("%1 — moved from %2 to %3").arg(name, fromTime, time);
}

QString DayChanges::startText(const AllotSlots &slot)
{
    // A start SlotTimes can parse wins; only when it cannot is the raw RS_Start_Time text shown.
    if (const auto start = SlotTimes::startOf(slot))
        return start->toString(QStringLiteral("HH:mm"));
    return textOr(slot.rsStartTime);
}

namespace {
DayChange changeOf(DayChange::Kind kind, const AllotSlots &slot, QString fromTime = {})
{
    DayChange change;
    change.kind = kind;
    change.slotId = slot.slotId();
    change.patient = slot.rsPName;
    change.time = DayChanges::startText(slot);
    change.fromTime = std::move(fromTime);
    return change;
}
} // namespace

std::vector<DayChange> DayChanges::compare(const std::vector<AllotSlots> &before, const std::vector<AllotSlots> &after)
{
    // The pointers stay valid because `before` is not changed during the call; with a duplicate
    // id, the later slot replaces the earlier one.
    QHash<qint64, const AllotSlots *> earlier;
    for (const AllotSlots &slot : before)
        earlier.insert(slot.slotId(), &slot);
    QSet<qint64> now;
    std::vector<DayChange> changes;
    for (const AllotSlots &slot : after) {
        now.insert(slot.slotId());
        const AllotSlots *was = earlier.value(slot.slotId());
        // For example, before holds slot 1 at 10:30 and slot 2, and after holds slot 1 at 11:15
        // and slot 3. The result is Moved 1 from 10:30, then Added 3, then Left 2. A move is
        // detected on either raw start field, even if the shown text stays the same.
        if (!was)
            changes.push_back(changeOf(DayChange::Kind::Added, slot));
        else if (was->slotStartTime != slot.slotStartTime || was->rsStartTime != slot.rsStartTime)
            changes.push_back(changeOf(DayChange::Kind::Moved, slot, startText(*was)));
    }
    // Leavings come last, in the order of `before`.
    for (const AllotSlots &slot : before) {
        if (!now.contains(slot.slotId()))
            changes.push_back(changeOf(DayChange::Kind::Left, slot));
    }
    return changes;
}

void DayChanges::takeOngoing(const QString &staffCode, const std::vector<AllotSlots> &answer, const QDateTime &now)
{
    // The first answer, or an answer for a different staff code, discards everything and becomes
    // the new baseline. No change is reported for it, though clear() emits changed when it drops
    // old changes.
    if (!m_hasBaseline || staffCode != m_staffCode) {
        clear();
        m_staffCode = staffCode;
        m_hasBaseline = true;
        m_before = answer;
        return;
    }
    bool any = false;
    for (DayChange change : compare(m_before, answer)) {
        change.noticed = now;
        switch (change.kind) {
        case DayChange::Kind::Left:
            // A slot added and gone again is as it was.
            if (drop(change.slotId, DayChange::Kind::Added)) {
                any = true;
                break;
            }
            // The therapist's own completion is skipped with no signal. m_own is only emptied by
            // clear, so the id stays marked.
            if (m_own.contains(change.slotId))
                break;
            // Not recorded yet: it waits for takeCompleted, and `any` stays false for it, so no
            // changed is emitted for this leaving alone.
            m_pendingLeft.push_back(change);
            Q_EMIT completedWanted();
            break;
        case DayChange::Kind::Added: {
            // Back as it left: its leaving is taken back.
            const auto pending = std::find_if(m_pendingLeft.begin(), m_pendingLeft.end(), [&](const DayChange &c) {
                return c.slotId == change.slotId && c.time == change.time;
            });
            if (pending != m_pendingLeft.end()) {
                m_pendingLeft.erase(pending);
                break;
            }
            // If the slot has a recorded Left change and came back at the same start, that change
            // is cancelled; back at another start, it counts as added.
            const auto left = std::find_if(m_changes.begin(), m_changes.end(), [&](const DayChange &c) {
                return c.slotId == change.slotId && c.kind == DayChange::Kind::Left;
            });
            if (left != m_changes.end() && left->time == change.time) {
                m_changes.erase(left);
            } else {
                record(change);
            }
            any = true;
            break;
        }
        case DayChange::Kind::Moved: {
            // A slot moved again keeps one change from where it first was; moved back, none.
            const auto moved = std::find_if(m_changes.begin(), m_changes.end(), [&](const DayChange &c) {
                return c.slotId == change.slotId && c.kind == DayChange::Kind::Moved;
            });
            if (moved != m_changes.end()) {
                // For example, a slot moved 10:30 to 11:00 and is recorded; then it moves 11:00 to
                // 11:15, and the new change keeps fromTime 10:30. If it then moves back to 10:30,
                // fromTime equals time and nothing is recorded.
                change.fromTime = moved->fromTime;
                m_changes.erase(moved);
            }
            if (change.fromTime != change.time)
                record(change);
            any = true;
            break;
        }
        }
    }
    // The new answer becomes the baseline even when nothing was recorded, so each difference is
    // handled once.
    m_before = answer;
    if (any)
        Q_EMIT changed();
}

void DayChanges::takeCompleted(const std::vector<AllotSlots> &completedList)
{
    // With nothing pending, the completed list is ignored and no signal goes out.
    if (m_pendingLeft.empty())
        return;
    QSet<qint64> completed;
    for (const AllotSlots &slot : completedList)
        completed.insert(slot.slotId());
    // std::exchange empties the pending list while the old contents are walked, so a repeated
    // completed answer records nothing twice.
    for (const DayChange &change : std::exchange(m_pendingLeft, {})) {
        if (!completed.contains(change.slotId))
            record(change);
    }
    // Emitted even when every pending slot turned out completed and nothing was recorded.
    Q_EMIT changed();
}

void DayChanges::record(DayChange change)
{
    // Inserting at the front keeps changes() newest first.
    m_changes.insert(m_changes.begin(), std::move(change));
}

bool DayChanges::drop(qint64 slotId, DayChange::Kind kind)
{
    const auto found = std::find_if(m_changes.begin(), m_changes.end(),
                                    [&](const DayChange &c) { return c.slotId == slotId && c.kind == kind; });
    if (found == m_changes.end())
        return false;
    m_changes.erase(found);
    return true;
}

void DayChanges::clear()
{
    m_hasBaseline = false;
    m_staffCode.clear();
    m_before.clear();
    m_pendingLeft.clear();
    m_own.clear();
    // changed is emitted only when there were changes to drop.
    if (!std::exchange(m_changes, {}).empty())
        Q_EMIT changed();
}

int DayChanges::unseen() const
{
    return int(std::count_if(m_changes.begin(), m_changes.end(), [](const DayChange &c) { return !c.seen; }));
}

void DayChanges::markAllSeen()
{
    for (DayChange &change : m_changes)
        change.seen = true;
    // Emitted even when every change was already seen.
    Q_EMIT changed();
}

} // namespace solvanta
