#pragma once

#include "global/form/form_field.h"
#include "global/leave/leave_card_list_model.h"
#include "global/leave/staff_role.h"
#include "global/model/date_range.h"
#include "global/model/leave_details_model.h"
#include "global/widgets/async_list_screen_model.h"

#include <QDateTime>

namespace solvanta {

// The leave status of both roles: the From and To boxes, both today at first, and the leave
// applications of the range shown. Picking a day changes only its box; "Search" (or a refresh)
// takes the boxes' texts over, keeping the shown list until the new range's list arrives, and
// does nothing for the range already shown. The role, set where the screen declares the model,
// decides the list of a range and the looks.
class LeaveRangeScreenModel : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::StaffRole::Value role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(solvanta::FormField *fromDate READ fromDate CONSTANT)
    Q_PROPERTY(solvanta::FormField *toDate READ toDate CONSTANT)
    Q_PROPERTY(solvanta::LeaveCardListModel *cards READ cards CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY roleChanged)
    Q_PROPERTY(int searchElevation READ searchElevation NOTIFY roleChanged)
    // The executive's "SEARCH" is as wide as a box; the therapist's "Search" as wide as its label.
    Q_PROPERTY(bool searchAsWideAsBox READ searchAsWideAsBox NOTIFY roleChanged)
    // What the date picker offers: from 1 January 1600, today first, far into the future.
    Q_PROPERTY(QDateTime firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDateTime initialDate READ initialDate NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDate CONSTANT)

public:
    explicit LeaveRangeScreenModel(QObject *parent = nullptr);

    [[nodiscard]] StaffRole::Value role() const { return m_role; }
    void setRole(StaffRole::Value role);
    [[nodiscard]] FormField *fromDate() const { return m_from; }
    [[nodiscard]] FormField *toDate() const { return m_to; }
    [[nodiscard]] LeaveCardListModel *cards() const { return m_cards; }
    [[nodiscard]] QString searchText() const { return declaration().searchText; }
    [[nodiscard]] int searchElevation() const { return declaration().searchElevation; }
    [[nodiscard]] bool searchAsWideAsBox() const { return declaration().searchAsWideAsBox; }
    [[nodiscard]] QDateTime firstDate() const;
    [[nodiscard]] QDateTime initialDate() const { return m_today.startOfDay(); }
    [[nodiscard]] QDateTime lastDate() const;

    Q_INVOKABLE void pickFrom(const QDateTime &day) { pick(m_from, day); }
    Q_INVOKABLE void pickTo(const QDateTime &day) { pick(m_to, day); }
    Q_INVOKABLE void search();
    // The sessions the applicant of the card at `row` has booked within the leave.
    Q_INVOKABLE void openCover(int row);
    void refresh() override;

Q_SIGNALS:
    void roleChanged();
    void rangeChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    using ListFamily = state::FutureFamily<LeaveDetailsModel, Date>;
    struct Declaration {
        QString searchText;
        int searchElevation = 2;
        bool searchAsWideAsBox = false;
        bool showsStaffName = false;
        // The leave applications of a range.
        const ListFamily *list = nullptr;
    };
    [[nodiscard]] const Declaration &declaration() const;
    void pick(FormField *box, const QDateTime &day);
    [[nodiscard]] Date boxes() const { return {m_from->text(), m_to->text()}; }
    void showRange(const Date &range, bool keepShown);

    StaffRole::Value m_role = StaffRole::Therapist;
    FormField *m_from;
    FormField *m_to;
    LeaveCardListModel *m_cards;
    QDate m_today;
    Date m_shown;
};

} // namespace solvanta
