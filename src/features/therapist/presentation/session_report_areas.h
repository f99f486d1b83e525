#pragma once

#include "global/model/session_summary_detail_model.h"
#include "global/widgets/async_list_screen_model.h"

#include <QVariantList>

namespace solvanta {

// The report's summary area: one box of the four totals per entry of the month's summary,
// each value as text ("null" when the service left it out).
class SessionSummaryArea : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of SessionReportScreenModel")
    Q_PROPERTY(QVariantList boxes READ boxes NOTIFY boxesChanged)

public:
    using AsyncListScreenModel::AsyncListScreenModel;

    [[nodiscard]] QVariantList boxes() const { return m_boxes; }
    // Shows the summary of a month choice; with `keepShown` the boxes on screen stay until it arrives.
    void showMonth(const QString &choice, bool keepShown);

Q_SIGNALS:
    void boxesChanged();

protected:
    // The report attaches its areas itself.
    void attach(state::ProviderContainer &) override {}

private:
    QVariantList m_boxes;
};

// The report's table area: one row per day, five cells as text, and whether the row is a Sunday.
class SessionDetailArea : public solvanta::AsyncListScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of SessionReportScreenModel")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList columns READ columns CONSTANT)

public:
    using AsyncListScreenModel::AsyncListScreenModel;

    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] static QStringList columns();
    // The entries behind the rows, and the month choice they are of.
    [[nodiscard]] const std::vector<SessionDtl> &days() const { return m_days; }
    [[nodiscard]] QString daysChoice() const { return m_daysChoice; }
    void showMonth(const QString &choice, bool keepShown);

Q_SIGNALS:
    void rowsChanged();

protected:
    void attach(state::ProviderContainer &) override {}

private:
    QVariantList m_rows;
    std::vector<SessionDtl> m_days;
    QString m_daysChoice;
};

} // namespace solvanta
