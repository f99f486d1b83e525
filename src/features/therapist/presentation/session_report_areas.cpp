/*
 * Fills the report's two areas from the month families. showMonth refreshes the whole family, then
 * shows the member for the choice. Its builder turns the model into QML rows, announces the change
 * and tells show whether anything is displayed. The table area also keeps the raw entries and
 * their choice for other users of the table.
 */
#include "features/therapist/presentation/session_report_areas.h"

#include "features/therapist/application/session_report_providers.h"
#include "global/model/alloted_slot_response_model.h"

namespace solvanta {

void SessionSummaryArea::showMonth(const QString &choice, bool keepShown)
{
    // Retry and pull fetch every month again, as invalidating the family does.
    refreshFamily(&sessionSummaryProvider);
    show(
        sessionSummaryProvider(choice),
        [this](const SessionSummaryModel &summary) {
            m_boxes.clear();
            for (const SessionSummary &entry : summary.entries()) {
                // Each absent total is written as text by textOr instead of being skipped, so
                // every box has all four keys.
                m_boxes << QVariantMap{{QStringLiteral("allotted"), textOr(entry.totalAllotted)},
                                       {QStringLiteral("taken"), textOr(entry.totalTaken)},
                                       {QStringLiteral("cancelled"), textOr(entry.totalCancelled)},
                                       {QStringLiteral("assessment"), textOr(entry.totalAssessment)}};
            }
            Q_EMIT boxesChanged();
            // True only when at least one box was built; an empty or absent list counts as nothing
            // to show.
            return !m_boxes.isEmpty();
        },
        keepShown);
}

QStringList SessionDetailArea::columns()
{
    return {QStringLiteral("DATE"), QStringLiteral("ALLOTED"), QStringLiteral("TAKEN"), QStringLiteral("CANCELLED"),
            QStringLiteral("ASSESMENT")};
}

void SessionDetailArea::showMonth(const QString &choice, bool keepShown)
{
    // Refreshed before show, as in the summary area, so a retry fetches every month again.
    refreshFamily(&sessionSummaryDetailProvider);
    show(
        sessionSummaryDetailProvider(choice),
        [this, choice](const SessionSummaryDetailModel &detail) {
            // The days and the choice are set together, so a reader of days knows which month they
            // belong to.
            m_days = detail.entries();
            m_daysChoice = choice;
            m_rows.clear();
            for (const SessionDtl &day : detail.entries()) {
                const QStringList cells{textOr(day.allotDay), textOr(day.allotted), textOr(day.taken),
                                        textOr(day.cancelled), textOr(day.assessment)};
                // sunday() is kept per row so that the view can colour the row.
                m_rows << QVariantMap{{QStringLiteral("cells"), cells}, {QStringLiteral("sunday"), day.sunday()}};
            }
            Q_EMIT rowsChanged();
            return !m_rows.isEmpty();
        },
        keepShown);
}

} // namespace solvanta
