#pragma once

#include "core/state/provider_container.h"
#include "core/time/time_source.h"
#include "global/model/alloted_slot_response_model.h"
#include "global/widgets/keyed_list_model.h"
#include "global/widgets/slot_card_rules.h"

#include <QColor>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace solvanta {

class PrivacySettings;

// How one kind of slot card is built: its colour rule, its text rows and its action.
struct SlotCardLayout {
    using Field = std::function<QString(const AllotSlots &)>;
    struct Cell {
        Field text;
        int size = 13;
    };
    struct Row {
        Cell left;
        std::optional<Cell> right;
    };
    // What an entry of a card's menu does; the screen carries it out.
    enum class MenuAction { Reschedule, ChangeTherapist, Cancel, StartOrComplete, Resume, History };
    struct MenuEntry {
        Field text;
        QString icon;
        MenuAction action;
    };

    SlotCardRules::ColourRule colour = SlotCardRules::ColourRule::TherapistOngoing;
    // The title is the patient's name (SlotCardText); the layout sets its size.
    int titleSize = 17;
    std::vector<Row> rows;
    // A button at the right of the last row (the therapist's ongoing tab).
    Field actionLabel;
    std::function<bool(qsizetype index)> actionEnabled;
    // Why the rule disables the action, for screen readers: the platform does not report the
    // disabled state of Quick controls.
    QString actionDisabledNote;
    std::function<QColor(const AllotSlots &)> actionColour;
    // A menu button at the right of the title row (the executive's boards).
    std::vector<MenuEntry> menu;
    // Whether a card shows when its session is late or over-running (moves with the clock).
    bool showsTiming = false;
    // The spacing between cards, between the rows of a card, and the raise of each card.
    int spacing = 0;
    int rowSpacing = 8;
    int elevation = 4;
    // The space kept clear left and right of each card within the list's margins, and inside each card.
    int cardInset = 0;
    int padding = 12;

    // A field shown as received, or "null" when absent.
    static Field field(std::optional<QString> AllotSlots::*member);
    // What the menu entry at `entry` does; nothing for an entry the menu lacks.
    [[nodiscard]] std::optional<MenuAction> menuAction(int entry) const;
};

// The slots of one list as cards: every text, colour and flag is decided here.
class SlotListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Slot lists come from their screen models")
    Q_PROPERTY(int spacing READ spacing NOTIFY layoutChanged)
    Q_PROPERTY(int rowSpacing READ rowSpacing NOTIFY layoutChanged)
    Q_PROPERTY(int elevation READ elevation NOTIFY layoutChanged)
    Q_PROPERTY(int cardInset READ cardInset NOTIFY layoutChanged)
    Q_PROPERTY(int padding READ padding NOTIFY layoutChanged)

public:
    enum Role {
        CardColorRole = Qt::UserRole + 1,
        TextColorRole,
        TitleRole,
        TitleSizeRole,
        RowsRole,
        ActionLabelRole,
        ActionEnabledRole,
        ActionNoteRole,
        ActionColorRole,
        MenuRole,
        SlotIdRole,
        ChipRole,
        // The card's state in words and its chip, for screen readers.
        DescriptionRole,
        // The names of the menu button and the action button, which carry the title.
        MenuNameRole,
        ActionNameRole,
    };

    explicit SlotListModel(SlotCardLayout layout, QObject *parent = nullptr);
    ~SlotListModel() override { m_clock.cancel(); }
    SlotListModel(const SlotListModel &) = delete;
    SlotListModel &operator=(const SlotListModel &) = delete;

    void setLayout(SlotCardLayout layout);
    [[nodiscard]] std::optional<SlotCardLayout::MenuAction> menuAction(int entry) const
    {
        return m_layout.menuAction(entry);
    }
    // Reads the clock for the late and over-running chips from now on (for layouts that show them).
    void followClock(TimeSource &time);
    // Shows the titles, the patients' names, as the privacy choice says from now on.
    void followPrivacy(std::shared_ptr<const PrivacySettings> privacy);
    // Both of the above, from the container's clock and settings: every card list on screen does.
    void follow(state::ProviderContainer &container);
    // Takes a new answer as the smallest change; an unchanged list leaves the views alone.
    void setSlots(const std::vector<AllotSlots> &list);
    [[nodiscard]] const std::vector<AllotSlots> &slotList() const { return m_slots; }
    [[nodiscard]] const AllotSlots *slotAt(int row) const;

    // What the session actions send: the id (0 when absent) and the state as text ("null" when absent).
    Q_INVOKABLE qint64 slotIdAt(int row) const;
    Q_INVOKABLE QString slotStatusAt(int row) const;

    [[nodiscard]] int spacing() const { return m_layout.spacing; }
    [[nodiscard]] int rowSpacing() const { return m_layout.rowSpacing; }
    [[nodiscard]] int elevation() const { return m_layout.elevation; }
    [[nodiscard]] int cardInset() const { return m_layout.cardInset; }
    [[nodiscard]] int padding() const { return m_layout.padding; }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void layoutChanged();

protected:
    [[nodiscard]] QList<int> positionalRoles() const override;

private:
    void setNow(const QDateTime &now);

    SlotCardLayout m_layout;
    std::vector<AllotSlots> m_slots;
    std::optional<QDateTime> m_clockRead; // the clock as the timing chips read it
    TimerHandle m_clock;
    // Until it follows the app's choice, a list shows names in full.
    std::shared_ptr<const PrivacySettings> m_privacy;
};

} // namespace solvanta
