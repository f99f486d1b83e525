/*
 * Turns a list's last success, its fetch state and the connection state into one status line.
 * follow subscribes to the list, to connectivity and to a periodic tick, and each of them calls
 * update, which gathers Inputs, runs describe and emits changed only when the line differs.
 * describe checks in order: nothing fetched yet, offline, late while retrying, just updated, then
 * the plain age.
 */
#include "global/widgets/freshness.h"

#include "global/pod/internet_checker_pod.h"
#include "global/pod/no_internet_model.h"
#include "utils/constants/durations.h"

namespace solvanta {
namespace {

// "25 s", or "3 min" from a minute on.
QString spanText(qint64 seconds)
{
    // Whole minutes by integer division: 150 s shows "2 min".
    return seconds < 60 ? QStringLiteral("%1 s").arg(seconds) : QStringLiteral("%1 min").arg(seconds / 60);
}

// The same span in words, for a screen reader.
QString spokenSpan(qint64 seconds)
{
    const bool minutes = seconds >= 60;
    const qint64 count = minutes ? seconds / 60 : seconds;
    const QString unit = minutes ? QStringLiteral("minute") : QStringLiteral("second");
    // The plural "s" is added for every count but 1: 59 s is "59 seconds", 90 s is "1 minute", 120
    // s is "2 minutes".
    return QStringLiteral("%1 %2%3").arg(count).arg(unit, count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

Freshness::Line Freshness::describe(const Inputs &inputs)
{
    // With no success yet, or with no list followed, the line is empty, even offline.
    if (!inputs.lastSuccess.isValid())
        return {};
    if (inputs.offline) {
        const QString text = QStringLiteral("Offline — last updated ") + inputs.lastSuccess.toString(u"HH:mm");
        return {text, false, text};
    }
    // An age that would be negative (last success later than now) counts as 0.
    const qint64 age = std::max<qint64>(0, inputs.lastSuccess.secsTo(inputs.now));
    // Late only counts while retrying; a list that is old but not retrying just shows its age.
    if (inputs.retrying && age >= Durations::notUpdatedAfter.count()) {
        // A list that is not polled is not retried either: it waits for a pull.
        if (!inputs.polls)
            return {QStringLiteral("Not updated for %1").arg(spanText(age)), true,
                    QStringLiteral("Not updated for %1").arg(spokenSpan(age))};
        return {QStringLiteral("Not updated for %1 — retrying").arg(spanText(age)), true,
                QStringLiteral("Not updated for %1, retrying").arg(spokenSpan(age))};
    }
    if (age < Durations::updatedJustNow.count())
        return {QStringLiteral("Updated just now"), false, QStringLiteral("Updated")};
    return {QStringLiteral("Updated %1 ago").arg(spanText(age)), false, QStringLiteral("Updated")};
}

void Freshness::follow(state::ProviderContainer &container, const state::ProviderBase *list)
{
    m_container = &container;
    // Assigning a new subscription replaces the previous list's one; with no list the subscription
    // is empty, element() is null and the line empty.
    m_list = list ? container.listen(*list, [this] { update(); }) : state::ProviderSubscription();
    // Connectivity and the tick are set up on the first follow only; later calls keep them.
    if (!m_connectivity.isActive())
        m_connectivity = container.listen(internetCheckerPod, [this] { update(); });
    if (!m_tick.isActive())
        m_tick = container.time().periodic(Durations::freshnessTick, [this] { update(); });
    update();
}

void Freshness::update()
{
    const auto list = m_list.element();
    const auto connectivity = m_connectivity.element();
    Inputs inputs;
    if (list && m_container) {
        inputs.lastSuccess = list->lastSuccess();
        inputs.now = m_container->time().now();
        inputs.polls = list->polls();
        // An unpolled list counts as retrying only after a failure; a polled one also while a
        // fetch is out.
        inputs.retrying = list->failedSinceSuccess() || (inputs.polls && list->isFetching());
    }
    if (connectivity) {
        const auto shown = NoInternetModel::shownOf(decltype(internetCheckerPod)::valueOf(*connectivity));
        inputs.offline = shown == NoInternetModel::Disconnected || shown == NoInternetModel::Failed;
    }
    Line next = describe(inputs);
    // A screen reader is told the age once, when the line turns amber; not every second after.
    if (next.stale && m_line.stale)
        next.spoken = m_line.spoken;
    // Text, stale and spoken are compared together, so a tick that changes none of them emits
    // nothing.
    if (next == m_line)
        return;
    m_line = std::move(next);
    Q_EMIT changed();
}

} // namespace solvanta
