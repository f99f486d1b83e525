// The service's request handling: any bytes a client may send, through the strict request parser
// into the endpoints, against a fresh demo centre each time (so every input replays alike).
// Invariants: an error ends the stream; every answer has a known status and a JSON body; every
// refusal carries a non-empty "Message".

#include "demo_data.h"
#include "endpoints.h"
#include "http_front.h"
#include "http_request_parser.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "service_store.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

using namespace solvanta::service;

namespace {

constexpr int kMaxRequestsPerInput = 8;
const QDateTime kNow(QDate(2025, 1, 5), QTime(10, 0));

bool knownStatus(int status)
{
    switch (status) {
    case 200: case 400: case 401: case 404: case 405: case 429: case 500:
        return true;
    default:
        return false;
    }
}

void checkAnswer(const ApiReply& reply)
{
    if (!knownStatus(reply.status))
        std::abort();
    // A bare JSON string is read by wrapping it into an array.
    const QJsonDocument document = QJsonDocument::fromJson("[" + reply.body + "]");
    if (!document.isArray() || document.array().size() != 1)
        std::abort();
    const QJsonValue value = document.array().at(0);
    if (reply.status == 200) {
        if (!value.isObject() && !value.isString())
            std::abort();
    } else if (value.toObject().value(QStringLiteral("Message")).toString().isEmpty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ServiceStore store;
    if (!store.open(QStringLiteral(":memory:"), true))
        std::abort();
    DemoData demo(store, 1);
    demo.seedIfEmpty(kNow);
    demo.prepareToday(kNow);
    OtpRegistry otps;
    PasswordChecker passwords(1, 0, 0); // inline: answers come back before handle() returns
    Endpoints endpoints(store, demo, otps, passwords, SignInLimits{}, [] { return kNow; }, {});

    HttpRequestParser parser;
    // Fed in two pieces, as a socket may deliver them.
    const qsizetype half = qsizetype(size / 2);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    parser.feed(bytes.left(half));
    int handled = 0;
    auto drain = [&] {
        while (handled < kMaxRequestsPerInput) {
            const std::optional<HttpRequest> request = parser.next();
            if (!request)
                break;
            if (parser.failed())
                std::abort();
            ++handled;
            bool answered = false;
            endpoints.handle(HttpFront::toApiRequest(*request, QStringLiteral("127.0.0.1")),
                             [&](const ApiReply& reply) {
                                 if (answered)
                                     std::abort();
                                 answered = true;
                                 checkAnswer(reply);
                             });
            if (!answered)
                std::abort();
        }
    };
    drain();
    parser.feed(bytes.mid(half));
    drain();
    if (parser.failed()) {
        const int status = parser.error().status;
        if (parser.next() || parser.error().message.isEmpty()
            || !(status == 400 || status == 413 || status == 431 || status == 501 || status == 505))
            std::abort();
    }
    return 0;
}
