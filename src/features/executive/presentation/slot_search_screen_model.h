#pragma once

#include "core/state/screen_model.h"
#include "features/executive/presentation/executive_slot_menu.h"
#include "global/widgets/slot_list_model.h"

#include <QQuickItem>
#include <QVariantList>

#include <memory>

namespace solvanta {

// The executive's search pages, one per board.
namespace SlotSearch {
Q_NAMESPACE
QML_ELEMENT
enum Kind { Ongoing, Completed, Cancelled };
Q_ENUM_NS(Kind)
} // namespace SlotSearch

// A search page over the slots a board held when it was opened: the query, the slots it keeps
// (by therapist, else patient name) as cards, and what their menus do. The list is never fetched
// again while the page is open; the boards beneath refresh on their own.
class SlotSearchScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::SlotSearch::Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // The slots the page was opened with (AllotSlots values).
    Q_PROPERTY(QVariantList slotList READ slotList WRITE setSlotList NOTIFY slotListChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // After Enter the results show; typing again shows the suggestions.
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY queryChanged)
    Q_PROPERTY(solvanta::SlotListModel *cards READ cards CONSTANT)

public:
    explicit SlotSearchScreenModel(QObject *parent = nullptr);

    [[nodiscard]] SlotSearch::Kind kind() const { return m_kind; }
    void setKind(SlotSearch::Kind kind);
    [[nodiscard]] QVariantList slotList() const;
    void setSlotList(const QVariantList &list);
    [[nodiscard]] QString query() const { return m_query; }
    // Typing: the suggestions for the new query.
    void setQuery(const QString &query);
    [[nodiscard]] bool showsResults() const { return m_showsResults; }
    [[nodiscard]] SlotListModel *cards() const { return m_cards; }

    // Enter: the results for the query.
    Q_INVOKABLE void submit();
    // The clear button: the empty query, with which every slot is listed.
    Q_INVOKABLE void clear();
    // Does what the entry chosen on a card's menu does.
    Q_INVOKABLE void choose(int row, int entry, QQuickItem *source);

Q_SIGNALS:
    void kindChanged();
    void slotListChanged();
    void queryChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void refilter();

    SlotSearch::Kind m_kind = SlotSearch::Ongoing;
    std::vector<AllotSlots> m_slots;
    QString m_query;
    bool m_showsResults = false;
    SlotListModel *m_cards;
    std::unique_ptr<ExecutiveSlotMenu> m_menu;
};

} // namespace solvanta
