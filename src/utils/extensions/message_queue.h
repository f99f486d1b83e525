#pragma once

#include "core/time/time_source.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace solvanta {

// Messages shown one at a time, in the order they were asked for. Each leaves after `duration`
// on the time source, or when dismissed; a zero duration keeps it until dismissed.
class MessageQueue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reach the queues through AppSnackBar, AppToast and AppWarningBar")
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
    // Bumped for every message shown, so a view restarts its entry even for an equal text.
    Q_PROPERTY(int serial READ serial NOTIFY currentChanged)

public:
    MessageQueue(TimeSource &time, std::chrono::milliseconds duration, QObject *parent = nullptr);
    ~MessageQueue() override;

    [[nodiscard]] QString current() const { return m_current; }
    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] int pendingCount() const { return int(m_pending.size()); }
    [[nodiscard]] int serial() const { return m_serial; }

    // Shows the message now when nothing is shown, else after the ones before it.
    Q_INVOKABLE void show(const QString &message);
    // Takes the shown message away; the next one waiting follows.
    Q_INVOKABLE void dismiss();
    // Takes away the shown message and every waiting one.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void currentChanged();
    void pendingCountChanged();

private:
    void showNext();

    TimeSource &m_time;
    std::chrono::milliseconds m_duration;
    QStringList m_pending;
    QString m_current;
    bool m_showing = false;
    int m_serial = 0;
    TimerHandle m_timer;
};

} // namespace solvanta
