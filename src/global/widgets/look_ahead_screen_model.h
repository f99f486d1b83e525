#pragma once

#include "global/form/form_field.h"
#include "global/widgets/slot_list_screen_model.h"

#include <QDateTime>

namespace solvanta {

// A look-ahead list: the slots of a day, tomorrow at first, for another day once one is picked.
// The date field always holds the day whose list is shown. Each role gives the list of a day.
class LookAheadScreenModel : public solvanta::SlotListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the therapist's or the executive's look-ahead")
    Q_PROPERTY(solvanta::FormField *date READ date CONSTANT)
    // What the date picker offers: from the day 24 hours ahead, which it starts on, to 1 January
    // of the next year.
    Q_PROPERTY(QDateTime firstDate READ firstDate NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY rangeChanged)

public:
    [[nodiscard]] FormField *date() const { return m_date; }
    [[nodiscard]] QDateTime firstDate() const { return m_first.startOfDay(); }
    [[nodiscard]] QDateTime lastDate() const { return m_last.startOfDay(); }

    // A picked day: the field shows it and the list switches to it at once.
    Q_INVOKABLE void pick(const QDateTime &day);
    // "SEARCH": the list of the field's date, which is the one shown already.
    Q_INVOKABLE void search();

Q_SIGNALS:
    void rangeChanged();

protected:
    LookAheadScreenModel(SlotCardLayout layout, bool keepShownOnNewDate, QObject *parent);
    // The list of a day, keyed by its text.
    [[nodiscard]] virtual const ListProvider &listOf(const QString &dateText) const = 0;
    [[nodiscard]] const ListProvider &shownList() const override;
    void attach(state::ProviderContainer &container) override;

private:
    FormField *m_date;
    QDate m_first;
    QDate m_last;
    bool m_keepShownOnNewDate;
};

} // namespace solvanta
