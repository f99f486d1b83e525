#pragma once

#include "core/state/providers.h"
#include "core/time/time_source.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// How fresh the list on screen is, as one quiet line: when its last fetch succeeded, and whether
// it is late or the app is offline. It counts on the time source.
class Freshness : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Freshness comes from the screen that shows the list")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // No fetch has succeeded for a while and one is being retried: the line turns amber.
    Q_PROPERTY(bool stale READ stale NOTIFY changed)
    // What a screen reader says: it changes with the state, not with every second.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY changed)

public:
    struct Inputs {
        QDateTime lastSuccess; // invalid: nothing has arrived yet
        QDateTime now;
        bool retrying = false; // polled: a fetch is out, or the last one failed; else: the last one failed
        bool offline = false;  // the connection banner is up
        bool polls = true;     // the list fetches itself again; one that does not only ages
    };
    struct Line {
        QString text;
        bool stale = false;
        QString spoken;
        friend bool operator==(const Line &, const Line &) = default;
    };
    static Line describe(const Inputs &inputs);

    using QObject::QObject;
    ~Freshness() override { m_tick.cancel(); }
    Freshness(const Freshness &) = delete;
    Freshness &operator=(const Freshness &) = delete;

    [[nodiscard]] QString text() const { return m_line.text; }
    [[nodiscard]] bool stale() const { return m_line.stale; }
    [[nodiscard]] QString spokenText() const { return m_line.spoken; }

    // Follows that list from now on; without one the line is empty.
    void follow(state::ProviderContainer &container, const state::ProviderBase *list);

Q_SIGNALS:
    void changed();

private:
    void update();

    state::ProviderContainer *m_container = nullptr;
    state::ProviderSubscription m_list;
    state::ProviderSubscription m_connectivity;
    TimerHandle m_tick;
    Line m_line;
};

} // namespace solvanta
