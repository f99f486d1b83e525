// The service's request handling: any bytes a client may send, through the strict request parser
// into the endpoints, against the same demo centre each time: its tables are put back as seeded
// after every input, so every input replays alike.
// The input's first byte tells how many of the next bytes give piece sizes (up to 7, each 1 to
// 256, used in turn); the rest is fed to the parser in pieces of those sizes, as reads may cut
// it, or whole when there are none. Its next two bits give every request a token, so inputs get
// past the sign-in check: none (the request's own header, if any), a therapist's (S1), an
// executive's (S7) or one signed out.
// Invariants: an error ends the stream; every answer has a known status and a JSON body; every
// refusal carries a non-empty "Message"; what the parser holds stays within a request's
// unfinished part and the last piece, however the bytes are cut.

#include "demo_data.h"
#include "endpoints.h"
#include "http_front.h"
#include "http_request_parser.h"
#include "otp_registry.h"
#include "password_checker.h"
#include "service_store.h"
#include "session_registry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSqlQuery>

#include <array>
#include <cstdlib>
#include <optional>

using namespace solvanta::service;

namespace {

constexpr int kMaxRequestsPerInput = 8;
const QDateTime kNow(QDate(2025, 1, 5), QTime(10, 0));

bool knownStatus(int status)
{
    switch (status) {
    case 200:
    case 400:
    case 401:
    case 403:
    case 404:
    case 405:
    case 429:
    case 500:
        return true;
    default:
        return false;
    }
}

void checkAnswer(const ApiReply &reply)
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

// The seeded database, and a copy of every table a request can change.
class Centre
{
public:
    Centre()
    {
        if (!m_store.open(DatabaseTarget{}, {}, true))
            std::abort();
        DemoData demo(m_store, 1);
        demo.seedIfEmpty(kNow);
        demo.prepareToday(kNow);
        SessionRegistry sessions(m_store.connection(), 12 * 3600);
        const QString here = QStringLiteral("127.0.0.1");
        m_tokens[1] = sessions.open(QStringLiteral("S1"), QStringLiteral("T"), SignInWay::Password, here, kNow);
        m_tokens[2] = sessions.open(QStringLiteral("S7"), QStringLiteral("E"), SignInWay::Otp, here, kNow);
        m_tokens[3] = sessions.open(QStringLiteral("S8"), QStringLiteral("E"), SignInWay::Password, here, kNow);
        sessions.end(m_tokens[3]);
        for (const char *table : kTables)
            exec(QStringLiteral("CREATE TEMP TABLE seed_%1 AS SELECT * FROM %1").arg(QLatin1String(table)));
    }

    ServiceStore &store() { return m_store; }
    // The Authorization value for the choice in the input's first byte; none for 0.
    [[nodiscard]] std::optional<QByteArray> authorization(int choice) const
    {
        return choice == 0 ? std::nullopt : std::optional(QByteArray("Bearer ") + m_tokens[size_t(choice)]);
    }

    void restore()
    {
        m_store.rollback();
        // Children first on the way out, parents first on the way back in.
        for (auto it = std::rbegin(kTables); it != std::rend(kTables); ++it)
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(*it)));
        for (const char *table : kTables)
            exec(QStringLiteral("INSERT INTO %1 SELECT * FROM seed_%1").arg(QLatin1String(table)));
    }

private:
    static constexpr const char *kTables[] = {"sqlite_sequence", "generated_days", "staff",         "slots",
                                              "leaves",          "otp_codes",      "budget_events", "failure_backoff",
                                              "sessions",        "audit_events"};

    void exec(const QString &sql)
    {
        try {
            m_store.connection().run(sql);
        } catch (...) {
            std::abort();
        }
    }

    ServiceStore m_store;
    std::array<QByteArray, 4> m_tokens;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Centre centre;
    centre.restore();
    ServiceStore &store = centre.store();
    DemoData demo(store, 1);
    OtpRegistry otps(store.connection());
    PasswordChecker passwords(1, 0, 0); // inline: answers come back before handle() returns
    Endpoints endpoints(store, demo, otps, passwords, SignInLimits{}, SessionSettings{}, [] { return kNow; }, {});

    HttpRequestParser parser;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const int control = input.isEmpty() ? 0 : static_cast<unsigned char>(input.at(0));
    const qsizetype sizeCount = control % 8;
    const std::optional<QByteArray> token = centre.authorization((control >> 3) % 4);
    QList<qsizetype> pieceSizes;
    for (qsizetype i = 1; i <= sizeCount && i < input.size(); ++i)
        pieceSizes.append(qsizetype(static_cast<unsigned char>(input.at(i))) + 1);
    const QByteArray bytes = input.mid(1 + pieceSizes.size());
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
            ApiRequest apiRequest = HttpFront::toApiRequest(*request, QStringLiteral("127.0.0.1"));
            if (token)
                apiRequest.authorization = token;
            endpoints.handle(apiRequest, [&](const ApiReply &reply) {
                if (answered)
                    std::abort();
                answered = true;
                checkAnswer(reply);
            });
            if (!answered)
                std::abort();
        }
    };
    for (qsizetype at = 0, piece = 0; at < bytes.size() && handled < kMaxRequestsPerInput && !parser.failed();
         ++piece) {
        const qsizetype length = pieceSizes.isEmpty() ? bytes.size() : pieceSizes.at(piece % pieceSizes.size());
        parser.feed(bytes.mid(at, length));
        at += length;
        // Before this piece the parser had taken every whole request out.
        if (parser.bufferedBytes() > HttpRequestParser::kMaxBodyBytes + length)
            std::abort();
        drain();
    }
    if (parser.failed()) {
        const int status = parser.error().status;
        if (parser.next() || parser.error().message.isEmpty() ||
            !(status == 400 || status == 413 || status == 431 || status == 501 || status == 505))
            std::abort();
    }
    return 0;
}
