#pragma once

#include "core/state/screen_model.h"
#include "features/therapist/presentation/session_report_areas.h"
#include "features/therapist/presentation/session_report_chart.h"
#include "global/form/choice_field.h"

namespace solvanta {

// SessionReport's state: the month choice, the table's title and the two areas. A new month
// shows its summary first; the table of the month shown before stays until that summary has
// arrived (data or failure), then the new month's table is fetched. The chart draws whatever
// month the table shows.
class SessionReportScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(solvanta::ChoiceField *month READ month CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(solvanta::SessionSummaryArea *summary READ summary CONSTANT)
    Q_PROPERTY(solvanta::SessionDetailArea *details READ details CONSTANT)
    Q_PROPERTY(solvanta::SessionReportChart *chart READ chart CONSTANT)

public:
    explicit SessionReportScreenModel(QObject *parent = nullptr);

    [[nodiscard]] ChoiceField *month() const { return m_month; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] SessionSummaryArea *summary() const { return m_summary; }
    [[nodiscard]] SessionDetailArea *details() const { return m_details; }
    [[nodiscard]] SessionReportChart *chart() const { return m_chart; }
    // The month choice as the providers are keyed.
    [[nodiscard]] QString choice() const { return m_choice; }

Q_SIGNALS:
    void titleChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void choose();
    void summaryChanged();
    void tableChanged();
    void updateTitle();

    ChoiceField *m_month;
    SessionSummaryArea *m_summary;
    SessionDetailArea *m_details;
    SessionReportChart *m_chart;
    QString m_choice;
    // The choice whose table is shown; it follows m_choice once that summary has arrived.
    QString m_tableChoice;
    QString m_title;
};

} // namespace solvanta
