#pragma once

#include "features/executive/presentation/slot_history_list_model.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/widgets/async_list_screen_model.h"

#include <memory>

namespace solvanta {

class PrivacySettings;
struct SlotHistory;

// The history of one slot: who changed the session and how, oldest first, under a header that
// names the session as its card does. A service that keeps no history says so in place of the
// empty list.
class SlotHistoryScreenModel : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    // The slot asked about, by its id (0 when absent, as every slot action).
    Q_PROPERTY(solvanta::AllotSlots allotSlots READ allotSlots WRITE setAllotSlots NOTIFY slotChanged)
    // "A. S. · 10:05 AM · Daniel Roy"; empty until the screen is shown.
    Q_PROPERTY(QString session READ session NOTIFY sessionChanged)
    Q_PROPERTY(solvanta::SlotHistoryListModel *rows READ rows CONSTANT)
    // What an empty list means: "No changes recorded", or that the service keeps no history.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit SlotHistoryScreenModel(QObject *parent = nullptr);

    [[nodiscard]] const AllotSlots &allotSlots() const { return m_slot; }
    void setAllotSlots(const AllotSlots &slot);
    [[nodiscard]] QString session() const;
    [[nodiscard]] SlotHistoryListModel *rows() const { return m_rows; }
    [[nodiscard]] QString emptyText() const;

Q_SIGNALS:
    void slotChanged();
    void sessionChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void showHistory();
    bool take(const SlotHistory &history);

    AllotSlots m_slot;
    std::shared_ptr<const PrivacySettings> m_privacy;
    SlotHistoryListModel *m_rows;
    bool m_kept = true;
};

} // namespace solvanta
