/*
 * Drives the session report screen: picking a month fetches its summary first, and only once that
 * summary stops loading does the table follow, retitled to the month it now shows. attach()
 * fetches both areas at once for the initial month. Each change of the table's rows rebuilds the
 * chart from the table's own month, and the table's shown state decides whether the chart draws at
 * all.
 */
#include "features/therapist/presentation/session_report_screen_model.h"

#include "core/time/time_source.h"
#include "utils/extensions/assign_changed.h"
#include "utils/extensions/date_patterns.h"

namespace solvanta {

SessionReportScreenModel::SessionReportScreenModel(QObject *parent)
    : ScreenModel(parent),
      m_month(new ChoiceField(this)),
      m_summary(new SessionSummaryArea(this)),
      m_details(new SessionDetailArea(this)),
      m_chart(new SessionReportChart(this)),
      m_choice(QString::fromLatin1(DatePatterns::currentMonth))
{
    // Selected before the chose connection exists, so this initial pick never reaches choose();
    // m_choice already holds the same text.
    m_month->setPlainChoices(
        {QString::fromLatin1(DatePatterns::currentMonth), QString::fromLatin1(DatePatterns::lastMonth)});
    m_month->select(0);
    connect(m_month, &ChoiceField::chose, this, &SessionReportScreenModel::choose);
    connect(m_summary, &AsyncListScreenModel::changed, this, &SessionReportScreenModel::summaryChanged);
    // The chart draws what the table shows, and nothing while the table loads or failed.
    connect(m_details, &SessionDetailArea::rowsChanged, this, &SessionReportScreenModel::tableChanged);
    connect(m_details, &AsyncListScreenModel::changed, this,
            [this] { m_chart->setTableShown(m_details->shown() == AsyncShown::Data); });
}

void SessionReportScreenModel::attach(state::ProviderContainer &container)
{
    m_summary->attachTo(container);
    m_details->attachTo(container);
    // The first build fetches both areas together.
    m_tableChoice = m_choice;
    updateTitle();
    m_summary->showMonth(m_choice, false);
    m_details->showMonth(m_choice, false);
}

void SessionReportScreenModel::choose()
{
    const ChoiceField::Choice *chosen = m_month->chosen();
    // Picking the month already chosen, or picking before attach(), changes nothing.
    if (!chosen || chosen->text == m_choice || !isAttached())
        return;
    m_choice = chosen->text;
    // Only the summary is fetched now; the table waits in summaryChanged() until this summary has
    // settled.
    m_summary->showMonth(m_choice, true);
}

void SessionReportScreenModel::summaryChanged()
{
    // A settled summary, with data or an error, lets the table catch up; while it loads, the old
    // table stays.
    if (m_tableChoice == m_choice || m_summary->shown() == AsyncShown::Loading)
        return;
    // Set before updateTitle(), which reads m_tableChoice for the heading.
    m_tableChoice = m_choice;
    updateTitle();
    m_details->showMonth(m_choice, false);
}

void SessionReportScreenModel::tableChanged()
{
    // The month comes from the table's own choice, not m_choice, because the table may still show
    // the previous month.
    const QDate today = container().time().now().date();
    const QDate first(today.year(), today.month(), 1);
    const bool current = DatePatterns::monthCode(m_details->daysChoice()) == QLatin1String("CM");
    // With today the 15th of March, a current-month table gets the 1st of March, any other the 1st
    // of February.
    m_chart->setMonth(current ? first : first.addMonths(-1), today, m_details->days());
}

void SessionReportScreenModel::updateTitle()
{
    // The heading names the month whose figures are shown, not the one still on its way.
    const QString title = DatePatterns::sessionDetailsTitle(m_tableChoice, container().time().now().date());
    if (assignChanged(m_title, title))
        Q_EMIT titleChanged();
}

} // namespace solvanta
