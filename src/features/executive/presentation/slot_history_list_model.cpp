/*
 * Turns a slot's history events into two text columns for a list view. whenText reads the event's
 * time in one of two formats and shows only the time for today, or the date and the time
 * otherwise. whatText joins the staff name, the action and an optional detail. setEvents builds
 * every row and hands them to KeyedListModel, which applies them to the stored rows by position.
 */
#include "features/executive/presentation/slot_history_list_model.h"

#include "global/model/alloted_slot_response_model.h"
#include "utils/extensions/date_patterns.h"

#include <QDateTime>

namespace solvanta {

namespace {
std::optional<QDateTime> readAt(const QString &at)
{
    // Surrounding spaces are trimmed so padded timestamps still parse.
    const QString text = at.trimmed();
    // The format with seconds is tried first: "03/14/2025 09:05" fails it and then matches the
    // format without seconds.
    for (const QString &format : {QStringLiteral("MM/dd/yyyy HH:mm:ss"), QStringLiteral("MM/dd/yyyy HH:mm")}) {
        if (const QDateTime read = QDateTime::fromString(text, format); read.isValid())
            return read;
    }
    return std::nullopt;
}
} // namespace

QString SlotHistoryListModel::whenText(const std::optional<QString> &at, QDate today)
{
    const auto read = at ? readAt(*at) : std::nullopt;
    // A missing or unreadable time falls back to textOr of the raw value.
    if (!read)
        return textOr(at);
    const QString time = read->toString(QStringLiteral("HH:mm"));
    // An event at 09:05 today shows "09:05"; on any other day, serviceDate of that date goes
    // before the time.
    return read->date() == today ? time : DatePatterns::serviceDate(read->date()) + QLatin1Char(' ') + time;
}

QString SlotHistoryListModel::whatText(const SlotHistoryEvent &event)
{
    QString text = textOr(event.staffName) + QStringLiteral(" — ") + textOr(event.action);
    // An empty detail adds nothing, the same as no detail at all.
    if (event.detail && !event.detail->isEmpty())
        text += QStringLiteral(" (") + *event.detail + QLatin1Char(')');
    return text;
}

SlotHistoryListModel::Row SlotHistoryListModel::rowOf(const SlotHistoryEvent &event, QDate today)
{
    return {whenText(event.at, today), whatText(event)};
}

void SlotHistoryListModel::setEvents(const std::vector<SlotHistoryEvent> &events, QDate today)
{
    std::vector<Row> rows;
    rows.reserve(events.size());
    for (const SlotHistoryEvent &event : events)
        rows.push_back(rowOf(event, today));
    // Events have no id: a row is the row at its place.
    applyKeyed(m_rows, rows, [](const Row &) { return std::optional<qint64>(); });
}

int SlotHistoryListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SlotHistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    switch (role) {
    case WhenRole:
        return row.when;
    case WhatRole:
        return row.what;
    case TextRole:
        // TextRole joins both columns with a space, for a single spoken line.
        return row.when + QLatin1Char(' ') + row.what;
    default:
        return {};
    }
}

QHash<int, QByteArray> SlotHistoryListModel::roleNames() const
{
    return {{WhenRole, "when"}, {WhatRole, "what"}, {TextRole, "text"}};
}

} // namespace solvanta
