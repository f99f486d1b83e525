#pragma once

#include "global/model/session_summary_detail_model.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// The report's month at a glance: one entry per day of the month the table shows. A day the table
// has a row for carries a bar: taken sessions with the cancelled ones stacked on them, inside an
// outline of the allotted count, each as a share of the chart's scale. The chosen day is the row
// the table shows highlighted; the keyboard moves the choice from bar to bar.
class SessionReportChart : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of SessionReportScreenModel")
    // Whether there is anything to draw: the table shows data with at least one bar.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The count the full height of the chart stands for.
    Q_PROPERTY(int scaleTop READ scaleTop NOTIFY barsChanged)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenChanged)
    // The table row of the chosen day, -1 when none is chosen.
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY chosenChanged)

public:
    enum Role {
        DayRole = Qt::UserRole + 1,
        AxisLabelRole,
        HasBarRole,
        SundayRole,
        TodayRole,
        AllottedRole,
        TakenRole,
        CancelledRole,
        NameRole,
        RowRole,
        ChosenRole,
    };

    explicit SessionReportChart(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool shown() const { return m_shown && m_barCount > 0; }
    [[nodiscard]] int scaleTop() const { return static_cast<int>(m_scale); }
    [[nodiscard]] int chosenIndex() const { return m_chosen; }
    [[nodiscard]] int chosenRow() const;
    [[nodiscard]] QString chosenName() const;

    // The days of `month` (any date in it) from the table's entries, in the table's order.
    void setMonth(QDate month, QDate today, const std::vector<SessionDtl> &days);
    // Whether the table shows its data (not loading, not failed).
    void setTableShown(bool shown);

    // Chooses the day at `index`; a day without a bar cannot be chosen.
    Q_INVOKABLE void choose(int index);
    // Moves the choice `by` bars (negative: back), stopping at the first and the last; with no
    // choice yet it starts from the edge it moves away from.
    Q_INVOKABLE void step(int by);
    // Chooses the chosen day again (so the table shows it again), or today's bar, or the first.
    Q_INVOKABLE void chooseCurrent();

Q_SIGNALS:
    void shownChanged();
    void barsChanged();
    void chosenChanged();
    // Every choice, the same day again included: the table scrolls to `row`.
    void dayChosen(int row);

private:
    struct Bar {
        QDate date;
        int row = -1;
        bool sunday = false;
        qint64 allotted = 0;
        qint64 taken = 0;
        qint64 cancelled = 0;
        QString name;
    };

    [[nodiscard]] int barIndexFrom(int start, int direction) const;
    void setChosen(int index);

    QList<Bar> m_bars;
    QDate m_today;
    qint64 m_scale = 1;
    int m_barCount = 0;
    int m_chosen = -1;
    bool m_shown = false;
};

} // namespace solvanta
