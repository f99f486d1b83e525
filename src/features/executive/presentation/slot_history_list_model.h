#pragma once

#include "global/model/slot_history_model.h"
#include "global/widgets/keyed_list_model.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// A slot's changes as rows of text, oldest first: when ("10:42", or "01/04/2025 10:42" on another
// day than today), and who did what ("Meera Kapoor — Cancelled (Patient unwell)").
class SlotHistoryListModel : public solvanta::KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("History rows come from the history screen's model")

public:
    enum Role {
        WhenRole = Qt::UserRole + 1,
        WhatRole,
        // The whole row, as a screen reader says it.
        TextRole,
    };

    struct Row {
        QString when;
        QString what;
        friend bool operator==(const Row &, const Row &) = default;
    };

    // The time of the event as "HH:mm", with its date first ("MM/dd/yyyy") when it is not `today`;
    // a time that cannot be read shows as received.
    static QString whenText(const std::optional<QString> &at, QDate today);
    // The staff name, " — ", the action, and " (<detail>)" when there is a detail.
    static QString whatText(const SlotHistoryEvent &event);
    static Row rowOf(const SlotHistoryEvent &event, QDate today);

    using KeyedListModel::KeyedListModel;
    // Takes a new answer as the smallest change.
    void setEvents(const std::vector<SlotHistoryEvent> &events, QDate today);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> m_rows;
};

} // namespace solvanta
