/*
 * Builds one CoverDay for each day of the leave from today on, each with its own card list. Days
 * are fetched through a queue that a single coroutine drains, and each day keeps only the slots
 * that CoverRules::needsCover marks for the staff code. Every day's changed signal is forwarded as
 * the screen's changed. The title sums the cards still shown. allCovered requires readable dates
 * and every day loaded, without error and empty. All days are fetched again whenever the executive
 * repo provider changes.
 */
#include "features/executive/presentation/sessions_to_cover_screen_model.h"

#include "features/executive/application/cover_rules.h"
#include "features/executive/application/start_rules.h"
#include "global/data/repo/executive_repo_provider.h"
#include "global/widgets/slot_card_layouts.h"
#include "utils/extensions/assign_changed.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

CoverDay::CoverDay(QDate day, state::ProviderContainer &container, QObject *parent)
    : QObject(parent),
      m_day(day),
      m_cards(new SlotListModel(SlotCardLayouts::exeTomorrow(), this))
{
    m_cards->follow(container);
}

QString CoverDay::header() const
{
    // The header is built from the current card count, so it drops as sessions are covered.
    return CoverRules::dayHeader(m_day, m_cards->count());
}

void CoverDay::take(const std::vector<AllotSlots> &kept)
{
    m_cards->setSlots(kept);
    m_error.clear();
    // Once set, loaded stays true; a later failure sets only the error and keeps the previous
    // cards.
    m_loaded = true;
    Q_EMIT changed();
}

void CoverDay::fail(const QString &error)
{
    m_error = error;
    Q_EMIT changed();
}

SessionsToCoverScreenModel::SessionsToCoverScreenModel(QObject *parent) : ScreenModel(parent) {}

void SessionsToCoverScreenModel::setStaffCode(const QString &code)
{
    // The three leave setters share one signal. Days are planned only in attach, so a change made
    // after attach does not plan them again.
    if (assignChanged(m_staffCode, code))
        Q_EMIT leaveChanged();
}

void SessionsToCoverScreenModel::setLeaveFrom(const QString &from)
{
    if (assignChanged(m_from, from))
        Q_EMIT leaveChanged();
}

void SessionsToCoverScreenModel::setLeaveTo(const QString &to)
{
    if (assignChanged(m_to, to))
        Q_EMIT leaveChanged();
}

void SessionsToCoverScreenModel::attach(state::ProviderContainer &container)
{
    m_menu = std::make_unique<ExecutiveSlotMenu>(container, screenItem(), &StartRules::isStart);
    // planDays reads m_from and m_to, so the leave must be set before attach.
    planDays();
    // A planning action that succeeded makes every executive list fetch anew: so do the days.
    watch(executiveRepoProvider, [this] { refresh(); });
}

void SessionsToCoverScreenModel::refresh()
{
    QList<int> all;
    for (int i = 0; i < m_days.size(); ++i)
        all << i;
    fetch(all);
}

void SessionsToCoverScreenModel::planDays()
{
    // When the dates cannot be read, daysToCover returns no value, which sets the error and plans
    // no days.
    const auto days = CoverRules::daysToCover(m_from, m_to, container().time().now().date());
    m_datesError = days ? QString() : QStringLiteral("The leave's dates cannot be read");
    for (const QDate &day : days.value_or(QList<QDate>{})) {
        auto *coverDay = new CoverDay(day, container(), this);
        connect(coverDay, &CoverDay::changed, this, &SessionsToCoverScreenModel::changed);
        m_days << coverDay;
    }
    Q_EMIT daysChanged();
    Q_EMIT changed();
    // After planning, every day is queued for its first fetch.
    refresh();
}

void SessionsToCoverScreenModel::fetch(const QList<int> &days)
{
    for (const int day : days) {
        // A day already waiting is not queued twice: a queue of [0,1] plus a refresh of [0,1,2]
        // becomes [0,1,2].
        if (std::find(m_queue.begin(), m_queue.end(), day) == m_queue.end())
            m_queue.push_back(day);
    }
    // While a run is active, it picks up the new entries itself, because its loop checks the queue
    // again.
    if (!m_running && !m_queue.empty())
        run(this);
}

QCoro::Task<> SessionsToCoverScreenModel::run(QPointer<SessionsToCoverScreenModel> self)
{
    // The coroutine is static and holds only a QPointer, so it can tell after each await whether
    // the model was destroyed.
    self->m_running = true;
    while (self && !self->m_queue.empty()) {
        const int index = self->m_queue.front();
        self->m_queue.pop_front();
        CoverDay *day = self->m_days.value(index);
        const auto repo = self->container().read(executiveRepoProvider);
        // The staff code is copied before the await, so the filter uses the code as it was when
        // the request went out.
        const QString staffCode = self->m_staffCode;
        const auto answer = co_await repo->getTomorrowSession(DatePatterns::serviceDate(day->day()));
        // When the model is gone, stop without touching it.
        if (!self)
            co_return;
        if (const APIException *error = answer.exception()) {
            day->fail(error->toString());
            // A failure marks only this day, and the queue moves on to the next.
            continue;
        }
        std::vector<AllotSlots> kept;
        for (const AllotSlots &slot : answer.value()->entries()) {
            if (CoverRules::needsCover(slot, staffCode))
                kept.push_back(slot);
        }
        day->take(kept);
    }
    if (self)
        self->m_running = false;
}

QString SessionsToCoverScreenModel::title() const
{
    qsizetype left = 0;
    for (const CoverDay *day : m_days)
        left += day->cards()->count();
    return QStringLiteral("Sessions to cover (%1)").arg(left);
}

QQmlListProperty<CoverDay> SessionsToCoverScreenModel::days()
{
    return {this, &m_days};
}

bool SessionsToCoverScreenModel::allCovered() const
{
    // With readable dates but no days (for example a leave already over), all_of over an empty
    // list gives true.
    return m_datesError.isEmpty() && std::all_of(m_days.begin(), m_days.end(), [](const CoverDay *day) {
               return day->loaded() && day->error().isEmpty() && day->cards()->count() == 0;
           });
}

void SessionsToCoverScreenModel::retry(int day)
{
    // An out-of-range day is ignored.
    if (day >= 0 && day < m_days.size())
        fetch({day});
}

void SessionsToCoverScreenModel::choose(int day, int row, int entry, QQuickItem *source)
{
    // value() gives a null pointer for an out-of-range day, which skips the choice.
    if (const CoverDay *coverDay = m_days.value(day); coverDay && m_menu)
        m_menu->choose(*coverDay->cards(), row, entry, source);
}

} // namespace solvanta
