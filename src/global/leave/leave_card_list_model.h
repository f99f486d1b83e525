#pragma once

#include "global/model/leave_details_model.h"
#include "global/widgets/keyed_list_model.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Leave applications as cards: the colour of the decision and every text, absent fields as "null".
class LeaveCardListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Leave cards come from their screen models")
    // The executive's cards name the applicant in a row of their own.
    Q_PROPERTY(bool showsStaffName READ showsStaffName NOTIFY showsStaffNameChanged)

public:
    enum Role {
        CardColorRole = Qt::UserRole + 1,
        StaffNameRole,
        LeaveTypeRole,
        DaysRole,
        LeaveFromRole,
        LeaveToRole,
        LeaveStatusRole,
        StateTextRole,
        // The executive may look at the sessions to cover: any leave not rejected.
        CoversRole,
    };

    explicit LeaveCardListModel(bool showsStaffName, QObject *parent = nullptr);

    // The shortest decimal text, whole numbers with one zero (2.0, 0.5, 1.25).
    static QString daysText(const std::optional<double> &days);

    // Takes a new answer as the smallest change.
    void setEntries(const std::vector<LeaveDtls> &entries);
    [[nodiscard]] bool showsStaffName() const { return m_showsStaffName; }
    void setShowsStaffName(bool shows);
    [[nodiscard]] const LeaveDtls *entryAt(int row) const;
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void showsStaffNameChanged();

private:
    bool m_showsStaffName;
    std::vector<LeaveDtls> m_entries;
};

} // namespace solvanta
