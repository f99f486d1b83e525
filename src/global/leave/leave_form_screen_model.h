#pragma once

#include "core/routes/app_router.h"
#include "core/state/screen_model.h"
#include "global/action/action_button_model.h"
#include "global/form/choice_field.h"
#include "global/form/form_field.h"
#include "global/leave/days_input_filter.h"
#include "global/leave/leave_controllers.h"
#include "global/leave/staff_role.h"

#include <QDateTime>

namespace solvanta {

// What a leave form sends, as the user left it: the dates trimmed, the days text as typed.
struct LeaveApplication {
    QString from;
    QString leaveType;
    QString daysText;
    QString reason;
    QString to;
};

// The leave form of both roles: the applicant's name, the number of days, the date or dates,
// the leave type, the reason and the button. Typing exactly "1", "0.5" or ".5" days makes it a
// single-day form: one "Date :" field that edits the From date, the To field hidden and out of
// the checks. Picking the From date of a longer leave computes the To date from the days.
// Success toasts and opens the role's leave status; the form keeps its values either way.
// The role, set where the screen declares the model, decides the looks, the request and where
// success leads.
class LeaveFormScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::StaffRole::Value role READ role WRITE setRole NOTIFY roleChanged)
    // The signed-in user's name (empty when absent), never checked.
    Q_PROPERTY(solvanta::FormField *applicant READ applicant CONSTANT)
    // The executive's name stands in a read-only text field, the therapist's in a filled box.
    Q_PROPERTY(bool applicantInField READ applicantInField NOTIFY roleChanged)
    Q_PROPERTY(solvanta::FormField *days READ days CONSTANT)
    Q_PROPERTY(solvanta::DaysInputFilter *daysFilter READ daysFilter CONSTANT)
    Q_PROPERTY(solvanta::FormField *fromDate READ fromDate CONSTANT)
    Q_PROPERTY(solvanta::FormField *toDate READ toDate CONSTANT)
    Q_PROPERTY(solvanta::ChoiceField *leaveType READ leaveType CONSTANT)
    Q_PROPERTY(solvanta::FormField *reason READ reason CONSTANT)
    Q_PROPERTY(bool singleDay READ singleDay NOTIFY singleDayChanged)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY singleDayChanged)
    Q_PROPERTY(int columnGap READ columnGap NOTIFY roleChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY roleChanged)
    Q_PROPERTY(solvanta::ActionButtonModel *action READ action CONSTANT)
    // What the date picker offers: 1 January of the previous year to 1 January of the next, today first.
    Q_PROPERTY(QDateTime firstDate READ firstDate NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime initialDate READ initialDate NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY rangeChanged)

public:
    explicit LeaveFormScreenModel(QObject *parent = nullptr);

    static const QStringList leaveTypes;

    [[nodiscard]] StaffRole::Value role() const { return m_role; }
    void setRole(StaffRole::Value role);
    [[nodiscard]] FormField *applicant() const { return m_applicant; }
    [[nodiscard]] bool applicantInField() const { return declaration().applicantInField; }
    [[nodiscard]] FormField *days() const { return m_days; }
    [[nodiscard]] DaysInputFilter *daysFilter() const { return m_daysFilter; }
    [[nodiscard]] FormField *fromDate() const { return m_from; }
    [[nodiscard]] FormField *toDate() const { return m_to; }
    [[nodiscard]] ChoiceField *leaveType() const { return m_leaveType; }
    [[nodiscard]] FormField *reason() const { return m_reason; }
    [[nodiscard]] bool singleDay() const { return m_singleDay; }
    [[nodiscard]] QString fromLabel() const;
    [[nodiscard]] int columnGap() const { return declaration().columnGap; }
    [[nodiscard]] QString buttonText() const { return declaration().buttonText; }
    [[nodiscard]] ActionButtonModel *action() const { return m_action; }
    [[nodiscard]] QDateTime firstDate() const { return m_first.startOfDay(); }
    [[nodiscard]] QDateTime initialDate() const { return m_initial.startOfDay(); }
    [[nodiscard]] QDateTime lastDate() const { return m_last.startOfDay(); }

    // A day picked on the single date field or the From field; the To date follows in the
    // two-date form.
    Q_INVOKABLE void pickFrom(const QDateTime &day);
    // Writes the To date for the From day from the days text; an empty or unreadable text keeps it.
    void getDate(QDate from);
    // Checks every shown field, showing each message; when all hold, sends the application.
    // False when nothing was sent.
    Q_INVOKABLE bool submit();

Q_SIGNALS:
    void roleChanged();
    void singleDayChanged();
    void rangeChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    struct Declaration {
        QString leaveTypeHint;
        QString buttonText;
        bool applicantInField = false;
        int columnGap = 0;
        // Opened after a successful application.
        RouteLink statusRoute;
    };
    [[nodiscard]] const Declaration &declaration() const;
    // The role's notifier, watched by the button.
    void watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions);
    // Hands the application to the role's controller; false when it sent nothing.
    bool send(const LeaveApplication &application);
    void daysChanged();

    StaffRole::Value m_role = StaffRole::Therapist;
    UserController m_userController;
    ExeController m_exeController;
    FormField *m_days;
    DaysInputFilter *m_daysFilter;
    FormField *m_from;
    FormField *m_to;
    ChoiceField *m_leaveType;
    FormField *m_reason;
    ActionButtonModel *m_action;
    FormField *m_applicant;
    bool m_singleDay = false;
    QDate m_first;
    QDate m_initial;
    QDate m_last;
};

} // namespace solvanta
