#pragma once

#include "core/state/screen_model.h"
#include "features/executive/presentation/executive_slot_menu.h"
#include "global/widgets/slot_list_model.h"

#include <QCoroTask>
#include <QDate>
#include <QPointer>
#include <QQmlListProperty>

#include <deque>
#include <memory>

namespace solvanta {

// One day of a leave: its header, and its sessions to cover or why they could not be fetched.
class CoverDay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Days come from the sessions to cover")
    Q_PROPERTY(QString header READ header NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(solvanta::SlotListModel *cards READ cards CONSTANT)

public:
    // Its cards show as every card list does, by the container's clock and privacy choice.
    CoverDay(QDate day, state::ProviderContainer &container, QObject *parent);

    [[nodiscard]] QDate day() const { return m_day; }
    [[nodiscard]] QString header() const;
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] SlotListModel *cards() const { return m_cards; }
    void take(const std::vector<AllotSlots> &kept);
    void fail(const QString &error);

Q_SIGNALS:
    void changed();

private:
    QDate m_day;
    QString m_error;
    bool m_loaded = false;
    SlotListModel *m_cards;
};

// The sessions of a staff member on leave that need another therapist: each day of the leave from
// today on, fetched one after the other with the executive's look-ahead request, and fetched
// again after a planning action succeeded.
class SessionsToCoverScreenModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString staffCode READ staffCode WRITE setStaffCode NOTIFY leaveChanged)
    Q_PROPERTY(QString leaveFrom READ leaveFrom WRITE setLeaveFrom NOTIFY leaveChanged)
    Q_PROPERTY(QString leaveTo READ leaveTo WRITE setLeaveTo NOTIFY leaveChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<solvanta::CoverDay> days READ days NOTIFY daysChanged)
    // "The leave's dates cannot be read", or empty.
    Q_PROPERTY(QString datesError READ datesError NOTIFY daysChanged)
    // Every day has arrived and none holds a session.
    Q_PROPERTY(bool allCovered READ allCovered NOTIFY changed)

public:
    explicit SessionsToCoverScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString staffCode() const { return m_staffCode; }
    void setStaffCode(const QString &code);
    [[nodiscard]] QString leaveFrom() const { return m_from; }
    void setLeaveFrom(const QString &from);
    [[nodiscard]] QString leaveTo() const { return m_to; }
    void setLeaveTo(const QString &to);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QQmlListProperty<CoverDay> days();
    [[nodiscard]] QString datesError() const { return m_datesError; }
    [[nodiscard]] bool allCovered() const;

    // Fetches every day again.
    Q_INVOKABLE void refresh();
    // Fetches one day again ("Try again ").
    Q_INVOKABLE void retry(int day);
    // The planning entry chosen on a card's menu.
    Q_INVOKABLE void choose(int day, int row, int entry, QQuickItem *source);

Q_SIGNALS:
    void leaveChanged();
    void changed();
    void daysChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void planDays();
    void fetch(const QList<int> &days);
    // Takes the queued days one at a time: never two requests at once.
    static QCoro::Task<> run(QPointer<SessionsToCoverScreenModel> self);

    QString m_staffCode;
    QString m_from;
    QString m_to;
    QString m_datesError;
    QList<CoverDay *> m_days;
    std::deque<int> m_queue;
    bool m_running = false;
    std::unique_ptr<ExecutiveSlotMenu> m_menu;
};

} // namespace solvanta
