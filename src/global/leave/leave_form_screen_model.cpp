/*
 * Drives the leave form for both roles. The constructor builds the fields, a role-chosen
 * Declaration sets the looks and where success leads, and the days text switches between
 * single-date and two-date mode. attach fills the picker range from the container's clock, keeps
 * the applicant name in step with userProvider, and wires the button to the role's notifier.
 * submit validates the fields, then send passes the application to the role's controller.
 */
#include "global/leave/leave_form_screen_model.h"

#include "core/routes/app_router.h"
#include "core/time/time_source.h"
#include "global/helper/toaster.h"
#include "global/leave/leave_notifiers.h"
#include "global/user/user_notifier.h"
#include "utils/constants/form_validators.h"
#include "utils/extensions/assign_changed.h"
#include "utils/extensions/date_patterns.h"
#include "utils/extensions/date_picker.h"

namespace solvanta {

// The choice field offers these in this order; the chosen text is sent as the leave type.
const QStringList LeaveFormScreenModel::leaveTypes{QStringLiteral("Medical Leave"), QStringLiteral("Emergency Leave"),
                                                   QStringLiteral("Casual Leave"), QStringLiteral("Other")};

namespace {
FormField *requiredField(const QString &message, QObject *parent)
{
    return new FormField(FormValidators::requiredWithMessage(message), parent);
}

// A days text without a digit (a lone point, all the filter lets through) holds no number of
// days: it is as missing as an empty one.
FormField *daysField(QObject *parent)
{
    // Example: "." has no digit, so it is checked as "" and fails with "Days required"; "5." has a
    // digit and is checked as typed.
    const auto required = FormValidators::requiredWithMessage(QStringLiteral("Days required"));
    return new FormField(
        [required](const QString &text) {
            const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
            return required(hasDigit ? text : QString());
        },
        parent);
}
} // namespace

// m_role is declared before the fields, so declaration() already sees the default Therapist role
// when m_leaveType takes its hint.
LeaveFormScreenModel::LeaveFormScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_days(daysField(this)),
      m_daysFilter(new DaysInputFilter(this)),
      m_from(requiredField(QStringLiteral("Date is required"), this)),
      m_to(requiredField(QStringLiteral("Date is required"), this)),
      m_leaveType(new ChoiceField(declaration().leaveTypeHint, QStringLiteral("leave type is required"), this)),
      m_reason(requiredField(QStringLiteral("Reason required"), this)),
      m_action(new ActionButtonModel(this)),
      m_applicant(new FormField(this))
{
    m_leaveType->setPlainChoices(leaveTypes);
    // singleDay is worked out again on every change of the days text.
    connect(m_days, &FormField::textChanged, this, &LeaveFormScreenModel::daysChanged);
}

const LeaveFormScreenModel::Declaration &LeaveFormScreenModel::declaration() const
{
    static const Declaration therapist{.leaveTypeHint = QStringLiteral("Select"),
                                       .buttonText = QStringLiteral("SUBMIT"),
                                       .applicantInField = false,
                                       .columnGap = 8,
                                       .statusRoute = linkTo<LeaveStatusRouteArgs>()};
    static const Declaration executive{.leaveTypeHint = QStringLiteral("Select Reason"),
                                       .buttonText = QStringLiteral("APPLY"),
                                       .applicantInField = true,
                                       .columnGap = 12,
                                       .statusRoute = linkTo<ExeLeaveStatusRouteArgs>()};
    // Any role other than Executive gets the therapist's declaration.
    return m_role == StaffRole::Executive ? executive : therapist;
}

void LeaveFormScreenModel::setRole(StaffRole::Value role)
{
    // Nothing changes, and no signal fires, when takeRole refuses the role; it is told whether the
    // model is attached.
    if (!takeRole(m_role, role, isAttached()))
        return;
    // The hint is set on the field itself; buttonText, columnGap and applicantInField are read
    // through declaration() when roleChanged fires.
    m_leaveType->setHint(declaration().leaveTypeHint);
    Q_EMIT roleChanged();
}

QString LeaveFormScreenModel::fromLabel() const
{
    return m_singleDay ? QStringLiteral("Date :") : QStringLiteral("From Date :");
}

void LeaveFormScreenModel::attach(state::ProviderContainer &container)
{
    // The picker range is taken from the container's clock once, at attach, and is not updated
    // afterwards.
    const DateRange range = DateRange::aroundThisYear(container.time().now());
    m_first = range.first;
    m_initial = range.initial;
    m_last = range.last;
    Q_EMIT rangeChanged();
    // The lambda reads through this->container() on each call. Running it once right away fills
    // the name before any change arrives.
    const auto readApplicant = [this] { m_applicant->setText(user::staffName(this->container().read(userProvider))); };
    watch(userProvider, readApplicant);
    readApplicant();
    // Copied out of declaration() so the success reaction keeps the route of the role at attach
    // time.
    const RouteLink statusRoute = declaration().statusRoute;
    watchAction(container, {.onLoaded = [&container, statusRoute] {
                    container.read(toasterProvider)->show(QStringLiteral("Your application submitted sucessfully"));
                    statusRoute.open(*container.read(appRouterProvider));
                }});
}

void LeaveFormScreenModel::watchAction(state::ProviderContainer &container, ActionButtonModel::Reactions reactions)
{
    // m_role at the time of the call decides which notifier the button watches.
    if (m_role == StaffRole::Executive)
        m_action->watch(container, exeApplyLeaveProvider, screenItem(), std::move(reactions));
    else
        m_action->watch(container, applyLeaveProvider, screenItem(), std::move(reactions));
}

bool LeaveFormScreenModel::send(const LeaveApplication &a)
{
    // Each controller returns false, sending nothing, when the days text does not read as a
    // number.
    if (m_role == StaffRole::Executive)
        return m_exeController.exeApplyLeave(a.from, a.leaveType, a.daysText, a.reason, container(), a.to);
    return m_userController.applyLeave(a.from, a.leaveType, a.daysText, a.reason, container(), a.to);
}

void LeaveFormScreenModel::daysChanged()
{
    const bool single = DatePatterns::isSingleDay(m_days->text());
    // Returns early when the mode is unchanged, so the To field and singleDayChanged are touched
    // only on a switch.
    if (!assignChanged(m_singleDay, single))
        return;
    // The single-day form has no To field: it neither shows nor checks it.
    m_to->setShown(!single);
    Q_EMIT singleDayChanged();
}

void LeaveFormScreenModel::pickFrom(const QDateTime &day)
{
    // An invalid date leaves the From field untouched.
    if (!day.isValid())
        return;
    m_from->setText(writeFieldDate(day.date()));
    // Validated at once, so a message from an earlier submit clears as soon as a day is picked.
    m_from->validate();
    // In single-day mode the To field is hidden and unchecked, so no To date is computed.
    if (!m_singleDay)
        getDate(day.date());
}

void LeaveFormScreenModel::getDate(QDate from)
{
    if (const auto to = DatePatterns::getDate(from, m_days->text())) {
        m_to->setText(*to);
        // Validated for the same reason as From: a stale message clears once the date is written.
        m_to->validate();
    }
}

bool LeaveFormScreenModel::submit()
{
    // m_to is passed even in single-day mode; being hidden keeps it out of the checks.
    const bool fieldsValid = FormField::validateAll({m_days, m_from, m_to, m_reason});
    // The type is checked on its own line, not inside the condition, so its message shows even
    // when a field already failed.
    const bool typeValid = m_leaveType->validate();
    // Also refuses while detached (no container) or while the button does not allow the action.
    if (!fieldsValid || !typeValid || !isAttached() || !m_action->actionEnabled())
        return false;
    // Used without a null check, relying on the type having just passed validation.
    const ChoiceField::Choice *type = m_leaveType->chosen();
    // The dates are trimmed; the days and reason go as typed.
    return send({m_from->text().trimmed(), type->text, m_days->text(), m_reason->text(), m_to->text().trimmed()});
}

} // namespace solvanta
