/*
 * HTTP clients that keep changing tomorrow's session board while polling is measured.
 * tomorrowsWaitingSlots blocks on a local event loop for one board fetch and returns the ids of
 * slots still "Yet To Start". Each ActionClient then alternates a cancellation and a resumption
 * over its share of those ids, one request at a time. It records every outcome and latency in an
 * ActionStats shared with the other clients. withToken adds a bearer header only when a token is
 * given.
 */
#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <vector>

namespace bench {

struct ActionStats {
    qint64 accepted = 0;
    qint64 refused = 0; // 4xx: the service said no
    qint64 failed = 0;  // 5xx, or no answer at all
    // One entry in microseconds for every finished request, whatever its outcome.
    std::vector<qint64> latenciesUs;
};

inline QString apiBase(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(port);
}

// A request that carries the token, when there is one.
inline QNetworkRequest withToken(QNetworkRequest request, const QByteArray &token)
{
    // An empty token adds no header, as a run without tokens needs.
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    return request;
}

// The waiting sessions of tomorrow's board, which executives may cancel and resume.
inline QList<qint64> tomorrowsWaitingSlots(quint16 port, const QByteArray &token)
{
    QNetworkAccessManager manager;
    // Tomorrow's date in month/day/year form, the format the request carries.
    const QString date = QDate::currentDate().addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
    QNetworkReply *reply = manager.get(withToken(
        QNetworkRequest(QUrl(apiBase(port) + QStringLiteral("/GetNextDayAllotedSlots/?Session_Date=") + date)), token));
    // Blocks until the reply finishes; no timeout is set on this request.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    QList<qint64> ids;
    // A body that is not JSON or lacks the key gives an empty array, so no ids.
    const QJsonArray rows = QJsonDocument::fromJson(reply->readAll())[QStringLiteral("AllotSlots")].toArray();
    for (const QJsonValue &row : rows) {
        if (row[QStringLiteral("RS_Slot_Status")] == QStringLiteral("Yet To Start"))
            ids.append(row[QStringLiteral("RS_Slot_Id")].toInteger());
    }
    // Deleted directly, since the local loop has finished with it.
    delete reply;
    return ids;
}

// An executive (S7) at work on tomorrow's board: one action an interval, a cancellation and
// then the resumption of the same slot, so the board keeps its shape however long it runs.
class ActionClient : public QObject
{
public:
    ActionClient(quint16 port, QByteArray token, QList<qint64> slotIds, int intervalMs, int startDelayMs,
                 ActionStats &stats, const QElapsedTimer &clock)
        : m_base(apiBase(port)),
          m_token(std::move(token)),
          m_slots(std::move(slotIds)),
          m_stats(stats),
          m_clock(clock)
    {
        m_tick.setInterval(intervalMs);
        connect(&m_tick, &QTimer::timeout, this, [this] { act(); });
        QTimer::singleShot(startDelayMs, this, [this] {
            m_tick.start();
            act();
        });
    }

    void stop() { m_tick.stop(); }

private:
    void act()
    {
        // A tick that finds the previous request still open, or no slots, is dropped without being
        // counted.
        if (m_busy || m_slots.isEmpty())
            return;
        // Two steps per slot: step 0 cancels slot 0, step 1 resumes it, and step 2 cancels slot 1.
        // With three slots, step 6 comes back to slot 0.
        const qint64 slot = m_slots.at((m_step / 2) % m_slots.size());
        const bool cancel = m_step % 2 == 0;
        QJsonObject body{{QStringLiteral("User_Type"), QStringLiteral("E")},
                         {QStringLiteral("User_Id"), QStringLiteral("S7")},
                         {QStringLiteral("Slot_Id"), slot}};
        if (cancel) {
            body.insert(QStringLiteral("Is_Adjustable"), QStringLiteral("No"));
            body.insert(QStringLiteral("Reason_Id"), QStringLiteral("R1"));
        }
        QNetworkRequest request = withToken(
            QNetworkRequest(QUrl(
                m_base + (cancel ? QStringLiteral("/SessionCancelled") : QStringLiteral("/ResumeCancelledSession")))),
            m_token);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // After 5 s without data the reply finishes with no HTTP status, which counts as failed.
        request.setTransferTimeout(5000);
        m_busy = true;
        const qint64 sentAt = m_clock.nsecsElapsed();
        QNetworkReply *reply = m_manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        connect(reply, &QNetworkReply::finished, this, [this, reply, sentAt] {
            // A reply without a status gives 0 here and lands in the failed branch, leaving the
            // step unchanged so the same action is retried.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 200) {
                ++m_stats.accepted;
                ++m_step;
            } else if (status >= 400 && status < 500) {
                ++m_stats.refused;
                ++m_step; // the slot is not where this client thought: go on with the other action
            } else {
                ++m_stats.failed;
            }
            // Recorded for accepted, refused and failed requests alike.
            m_stats.latenciesUs.push_back((m_clock.nsecsElapsed() - sentAt) / 1000);
            reply->deleteLater();
            m_busy = false;
        });
    }

    QString m_base;
    QByteArray m_token;
    QList<qint64> m_slots;
    ActionStats &m_stats;
    // Shared with the other clients so their latencies use one clock; it must outlive them.
    const QElapsedTimer &m_clock;
    QNetworkAccessManager m_manager;
    QTimer m_tick;
    qint64 m_step = 0;
    bool m_busy = false;
};

} // namespace bench
