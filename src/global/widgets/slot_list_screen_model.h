#pragma once

#include "../../core/state/screen_model.h"
#include "slot_list_model.h"

namespace solvanta {

// A screen that shows one slot-list provider: its display state, its cards and its refresh.
class SlotListScreenModel : public ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a concrete slot list screen model")
    Q_PROPERTY(int shown READ shown NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(solvanta::SlotListModel *cards READ cards CONSTANT)

public:
    using ListProvider = state::FutureProvider<AllotedSlotResponseModel>;

    [[nodiscard]] int shown() const { return m_shown; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] bool empty() const { return m_slots->count() == 0; }
    [[nodiscard]] SlotListModel *cards() const { return m_slots; }

    // The error view's retry, the empty view's "REFRESH" and the pull-to-refresh.
    Q_INVOKABLE virtual void refresh();

Q_SIGNALS:
    void changed();

protected:
    SlotListScreenModel(SlotCardLayout layout, QObject *parent);
    // The provider shown now (a family member may change with the screen's inputs).
    [[nodiscard]] virtual const ListProvider &listProvider() const = 0;
    void attach(state::ProviderContainer &container) override;
    // Watches the current list provider again (after an input changed).
    void rewatch();

private:
    void update();

    SlotListModel *m_slots;
    int m_shown = AsyncShown::Loading;
    QString m_errorText;
};

} // namespace solvanta
