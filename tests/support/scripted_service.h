#pragma once

// A scripted loopback service answering by path, and the records it is scripted with.

#include "test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace solvanta::test {

// A record as the service sends it; keys left out stay absent.
inline QJsonObject slotJson(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QJsonObject slot;
    for (const auto &[key, value] : fields)
        slot.insert(QString::fromUtf8(key), value);
    return slot;
}

// A list answer: {key: [entries]}.
inline QByteArray listBody(const char *key, const QList<QJsonObject> &entries)
{
    QJsonArray array;
    for (const auto &entry : entries)
        array.append(entry);
    return QJsonDocument(QJsonObject{{QString::fromUtf8(key), array}}).toJson(QJsonDocument::Compact);
}

// A loopback server answering by path prefix (the longest that matches); anything else gets the
// fallback answer. It is listening once made (or the test stops there).
struct ScriptedService {
    TestServer server;
    std::map<QByteArray, Answer, std::greater<>> answers;

    explicit ScriptedService(Answer fallback = Answer::json(200, "{}"))
    {
        server.setHandler([this, fallback](const RecordedRequest &request) {
            const QByteArray path = pathOf(request);
            for (const auto &[prefix, answer] : answers) {
                if (path.startsWith(prefix))
                    return answer;
            }
            return fallback;
        });
        // Nothing a test checks means anything without its service.
        if (!server.listen())
            qFatal("the scripted service cannot listen on a loopback port");
    }
    void answer(const char *prefix, Answer a) { answers[QByteArray(prefix)] = std::move(a); }

    // The target after the service path.
    static QByteArray pathOf(const RecordedRequest &request)
    {
        return request.target.mid(TestServer::servicePath.size());
    }
    // The requests whose path starts so.
    [[nodiscard]] QList<RecordedRequest> requests(const QByteArray &prefix = {}) const
    {
        QList<RecordedRequest> out;
        for (const auto &request : server.requests()) {
            if (pathOf(request).startsWith(prefix))
                out << request;
        }
        return out;
    }
};

} // namespace solvanta::test
