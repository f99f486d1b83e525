// The service client's overhead over raw QNetworkAccessManager: 1,000 sequential GETs of a
// 200-slot JSON body from a loopback server, best of a few interleaved rounds each.

#include "test_server.h"

#include "core/time/time_source.h"
#include "global/api_client/http_client.h"
#include "global/helper/toaster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QCoroTask>

#include <algorithm>
#include <cstdio>

using namespace solvanta;

namespace {
constexpr int requestsPerRound = 1000;
constexpr int rounds = 5;

// Builds the reply body as `{"AllotSlots":[...]}` with one object per slot and a comma before
// every slot but the first, so a count of 0 gives an empty array. Slot ids run from 0 to
// slotCount-1, and therapist codes cycle through i % 12; with 200 slots, slot 13 gets "S1".
QByteArray slotBody(int slotCount)
{
    QByteArray body = R"({"AllotSlots":[)";
    for (int i = 0; i < slotCount; ++i) {
        if (i > 0)
            body += ',';
        body +=
            QStringLiteral(
                R"({"RS_Slot_Id":%1,"RS_P_Code":"P%1","RS_P_Name":"Patient %1","RS_Doctor_Code":"S%2",)"
                R"("RS_Doctor_Name":"Therapist %2","RS_Slot_Date":"01/05/2025","Slot_Start_Time":"2025-05-01 10:00",)"
                R"("RS_Start_Time":"10:00 AM","RS_End_Time":"10:45 AM","RS_Slot_Type":"Speech Therapy",)"
                R"("RS_Slot_Status":"Yet To Start","RS_Action_Status":null,"RS_Reason":null,)"
                R"("RS_Session_Type":"Regular","RS_Therapist_Start_Time":null,"RS_Therapist_End_Time":null,"RS_Remarks":null})")
                .arg(i)
                .arg(i % 12)
                .toUtf8();
    }
    return body + "]}";
}

// Times the whole round, awaits included, and returns nanoseconds. A status other than 200 clears
// `*ok`, and nothing sets it back, so one failed request in any round fails the whole run.
QCoro::Task<qint64> runClient(HttpClient &client, bool *ok)
{
    QElapsedTimer timer;
    timer.start();
    // Named, not braced inside co_await: g++ 12 cannot keep a braced temporary across a suspension.
    const QueryString query{{"User_Id", "S1"}, {"Session_Status", "A"}};
    for (int i = 0; i < requestsPerRound; ++i) {
        const CompletedResponse response = co_await client.get(QStringLiteral("/GetAllotedSlotDetails"), query);
        if (response.statusCode != 200)
            *ok = false;
    }
    co_return timer.nsecsElapsed();
}

// The raw baseline waits for each reply in a nested event loop that `finished` quits, so requests
// stay strictly sequential like the client's. It also fails on an empty body, not only on a status
// other than 200.
qint64 runRaw(QNetworkAccessManager &manager, const QUrl &url, bool *ok)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < requestsPerRound; ++i) {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 || reply->readAll().isEmpty())
            *ok = false;
        reply->deleteLater();
    }
    return timer.nsecsElapsed();
}

// Runs a task to its end from plain code: a wrapper coroutine awaits it, stores the result through
// `out` and quits the loop, while `loop.exec()` blocks until then.
qint64 await(QCoro::Task<qint64> task)
{
    QEventLoop loop;
    qint64 result = 0;
    [](QCoro::Task<qint64> running, qint64 *out, QEventLoop *done) -> QCoro::Task<> {
        *out = co_await std::move(running);
        done->quit();
    }(std::move(task), &result, &loop);
    loop.exec();
    return result;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    test::TestServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    const QByteArray body = slotBody(200);
    server.setFallback(test::Answer::json(200, body));

    SystemTimeSource time;
    HttpClient client(server.baseUrl(), time, std::make_shared<Toaster>());
    QNetworkAccessManager manager;
    const QUrl url(server.baseUrl() + QStringLiteral("/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A"));

    // One flag is shared by the warm-up and every measured round.
    bool ok = true;
    // Warm both paths up (connections, TLS-free sockets, allocations) before measuring.
    await(runClient(client, &ok));
    runRaw(manager, url, &ok);

    // Starting at the largest qint64 lets the first round's time always become the best.
    qint64 bestClient = std::numeric_limits<qint64>::max();
    qint64 bestRaw = std::numeric_limits<qint64>::max();
    // Each round runs the client and then the raw path, so both meet similar machine load. The
    // minimum over rounds is kept, which filters out rounds slowed by outside noise.
    for (int round = 0; round < rounds; ++round) {
        bestClient = std::min(bestClient, await(runClient(client, &ok)));
        bestRaw = std::min(bestRaw, runRaw(manager, url, &ok));
    }
    if (!ok) {
        std::fprintf(stderr, "a request failed\n");
        return 1;
    }
    std::printf("body: %lld bytes, %d sequential GETs per round, best of %d rounds\n", qlonglong(body.size()),
                requestsPerRound, rounds);
    // For example, a best of 120,000,000 ns prints 120.0 ms and 120.0 us per request (120e6 / 1e3
    // / 1000). Against a raw best of 100 ms, the ratio is 1.200.
    const auto clientNs = double(bestClient);
    const auto rawNs = double(bestRaw);
    std::printf("client: %.1f ms (%.1f us/request)\n", clientNs / 1e6, clientNs / 1e3 / requestsPerRound);
    std::printf("raw QNetworkAccessManager: %.1f ms (%.1f us/request)\n", rawNs / 1e6, rawNs / 1e3 / requestsPerRound);
    std::printf("ratio client/raw: %.3f\n", clientNs / rawNs);
    return 0;
}
