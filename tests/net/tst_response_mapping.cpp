// The failure record, the mapping of completed responses, the failure texts and request shaping.

#include "global/api_client/request_builder.h"
#include "global/api_client/request_logger.h"
#include "global/api_client/service_error_handler.h"
#include "global/exception/api_exception.h"
#include "test_main.h"
#include "utils/extensions/response_handler.h"

#include <QJsonDocument>
#include <QTest>

using namespace solvanta;

namespace {
// Builds a CompletedResponse with only the status, status text and body set, so headers and path
// keep their defaults unless a test sets them afterwards.
CompletedResponse response(std::optional<int> status, std::optional<QString> message, QByteArray body)
{
    CompletedResponse r;
    r.statusCode = status;
    r.statusMessage = std::move(message);
    r.body = std::move(body);
    return r;
}

// Sends a response through successErrorHandler with the object reader, so every row of the error
// table takes the path a caller expecting a JSON object takes.
ServiceResult<QJsonObject> mapObject(const CompletedResponse &r)
{
    return ResponseHandler::successErrorHandler<QJsonObject>(r, &ResponseHandler::parse::object);
}
} // namespace

// Each private slot is a Qt Test case, and each slot ending in _data supplies the rows that its
// matching slot reads with QFETCH.
class ResponseMappingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the failure record's text and JSON forms, its round trip through a map, copyWith and
    // its hash.
    void apiExceptionRecord()
    {
        const APIException full{400, QStringLiteral("Wrong input"), QStringLiteral("Bad Request")};
        QCOMPARE(full.toString(),
                 QStringLiteral("statusCode: 400, errorMessage: Wrong input, statusMessage: Bad Request"));
        // A default record has all three fields absent, and both the text form and the JSON form
        // print each absent field as null rather than leaving it out.
        QCOMPARE(APIException{}.toString(),
                 QStringLiteral("statusCode: null, errorMessage: null, statusMessage: null"));
        QCOMPARE(full.toJson(),
                 QByteArray("{\"statusCode\":400,\"errorMessage\":\"Wrong input\",\"statusMessage\":\"Bad Request\"}"));
        QCOMPARE(APIException{}.toJson(),
                 QByteArray("{\"statusCode\":null,\"errorMessage\":null,\"statusMessage\":null}"));
        // The map from toMap must read back into a record equal to the one it came from.
        QCOMPARE(APIException::fromMap(full.toMap()), full);

        // Numbers become integers; values of another kind are absent.
        const auto read = APIException::fromMap(
            QJsonDocument::fromJson(R"({"statusCode":500.0,"errorMessage":7,"statusMessage":null})").object());
        // 500.0 is accepted as the integer 500, while the number 7 given for errorMessage and the
        // JSON null both leave their fields absent.
        QCOMPARE(read, (APIException{500, std::nullopt, std::nullopt}));
        // A status given as the string "500" is not taken as a number, so the record comes back
        // with every field absent.
        QCOMPARE(APIException::fromMap(QJsonDocument::fromJson("{\"statusCode\":\"500\"}").object()), APIException{});

        // copyWith replaces only the named field, here errorMessage, and keeps statusCode 400 and
        // statusMessage "Bad Request".
        const APIException changed = full.copyWith({.errorMessage = QStringLiteral("Other")});
        QCOMPARE(changed, (APIException{400, QStringLiteral("Other"), QStringLiteral("Bad Request")}));
        QVERIFY(changed != full);
        // The hash is the XOR of the three field hashes, so a copy of the record must hash to the
        // same value.
        QCOMPARE(qHash(full), qHash(400) ^ qHash(QStringLiteral("Wrong input")) ^ qHash(QStringLiteral("Bad Request")));
        QCOMPARE(qHash(full), qHash(APIException(full)));
    }

    // Checks that when runs the success handler for a success and the failure handler for a
    // failure, and never both.
    void serviceResultCallsExactlyOneHandler()
    {
        int calls = 0;
        const auto ok = ServiceResult<int>::success(5);
        // The value 5 goes to the first lambda and comes back doubled as 10.
        QCOMPARE(ok.when(
                     [&](int v) {
                         ++calls;
                         return v * 2;
                     },
                     [&](const APIException &) {
                         ++calls;
                         return -1;
                     }),
                 10);
        // The failure holds status 404, so the second lambda returns 404 through *e.statusCode.
        const auto failed = ServiceResult<int>::failure({404, QStringLiteral("x"), std::nullopt});
        QCOMPARE(failed.when(
                     [&](int) {
                         ++calls;
                         return 0;
                     },
                     [&](const APIException &e) {
                         ++calls;
                         return *e.statusCode;
                     }),
                 404);
        // Two calls across two results shows that each when ran exactly one handler.
        QCOMPARE(calls, 2);
        // toOutcome carries the record's text form as the error message, with the absent
        // statusMessage printed as null.
        QCOMPARE(failed.toOutcome().error().message,
                 QStringLiteral("statusCode: 404, errorMessage: x, statusMessage: null"));
        // map turns the success value 5 into the string "5" and keeps the result a success.
        QCOMPARE(ok.map([](int v) { return QString::number(v); }).value()->toStdString(), std::string("5"));
    }

    // Rows of failed responses and the record text each must become; status and message are
    // optional so a row can model a response that has neither.
    void errorResponsesMapToRecords_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");

        const std::optional<int> none;
        const std::optional<QString> noText;
        // With no status and no status text, the body's detail field becomes errorMessage.
        QTest::newRow("No Internet completion") << none << noText << QByteArray(R"({"detail":"No Internet"})")
                                                << "statusCode: null, errorMessage: No Internet, statusMessage: null";
        // When both keys are present Message wins over errorMessage, so "Invalid" is taken and
        // "second" is ignored.
        QTest::newRow("Message before errorMessage")
            << std::optional(400) << std::optional(QStringLiteral("Bad Request"))
            << QByteArray(R"({"errorMessage":"second","Message":"Invalid"})")
            << "statusCode: 400, errorMessage: Invalid, statusMessage: Bad Request";
        QTest::newRow("errorMessage only") << std::optional(409) << std::optional(QStringLiteral("Conflict"))
                                           << QByteArray(R"({"errorMessage":"taken"})")
                                           << "statusCode: 409, errorMessage: taken, statusMessage: Conflict";
        // With a status of 422 the body's detail field is not taken as errorMessage, and the empty
        // status text prints as empty rather than null.
        QTest::newRow("service detail is not ours")
            << std::optional(422) << std::optional(QString()) << QByteArray(R"({"detail":"theirs"})")
            << "statusCode: 422, errorMessage: null, statusMessage: ";
        // With no status on the response, statusCode and statusMessage are read from the body
        // instead.
        QTest::newRow("fields from the body when the response has none")
            << none << noText << QByteArray(R"({"statusCode":401,"statusMessage":"Unauthorized"})")
            << "statusCode: 401, errorMessage: null, statusMessage: Unauthorized";
        // A top-level JSON list yields no fields, so only the response's own status and text
        // appear.
        QTest::newRow("list body counts as empty")
            << std::optional(500) << std::optional(QStringLiteral("Internal")) << QByteArray("[\"Message\"]")
            << "statusCode: 500, errorMessage: null, statusMessage: Internal";
        // A Message that is a number is dropped rather than converted to text.
        QTest::newRow("Message of another kind") << std::optional(500) << noText << QByteArray("{\"Message\":42}")
                                                 << "statusCode: 500, errorMessage: null, statusMessage: null";
        // 207 lies outside the 200 to 206 range that successStatusesParseTheBody accepts, so even
        // an empty object body yields a failure record.
        QTest::newRow("207 is not a success")
            << std::optional(207) << std::optional(QStringLiteral("Multi-Status")) << QByteArray("{}")
            << "statusCode: 207, errorMessage: null, statusMessage: Multi-Status";
    }
    // Every row must fail, and the record's whole text form is compared.
    void errorResponsesMapToRecords()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(std::optional<QString>, message);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        const auto result = mapObject(response(status, message, body));
        QVERIFY(!result.isSuccess());
        QCOMPARE(result.exception()->toString(), text);
    }

    void successStatusesParseTheBody()
    {
        // Each status from 200 through 206 with an object body must succeed.
        for (int status = 200; status <= 206; ++status) {
            const auto result = mapObject(response(status, QStringLiteral("OK"), "{\"a\":1}"));
            QVERIFY2(result.isSuccess(), qPrintable(QString::number(status)));
        }
        // A body holding one JSON string is unquoted to its content.
        const auto text = ResponseHandler::successErrorHandler<QString>(response(200, {}, "\"Session started\""),
                                                                        &ResponseHandler::parse::text);
        QCOMPARE(*text.value(), QStringLiteral("Session started"));
        // A body that is not JSON is returned as it stands, as plain text.
        const auto plain =
            ResponseHandler::successErrorHandler<QString>(response(201, {}, "Done"), &ResponseHandler::parse::text);
        QCOMPARE(*plain.value(), QStringLiteral("Done"));

        // A reader that throws becomes a failure that keeps status 200, puts "Error parsing
        // response data " before the exception text and sets statusMessage to "err".
        const auto thrown = ResponseHandler::successErrorHandler<int>(
            response(200, {}, "{}"), [](const QByteArray &) -> Parsed<int> { throw std::runtime_error("bad shape"); });
        QCOMPARE(
            thrown.exception()->toString(),
            QStringLiteral("statusCode: 200, errorMessage: Error parsing response data bad shape, statusMessage: err"));
    }

    // The one reader of text answers: one JSON string or a plain-text body, nothing else.
    void textAnswers_data()
    {
        // Columns are the status, the content type (empty means no header is set), the body,
        // whether reading must succeed, and the text.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text"); // the text, or what follows "Error parsing response data "

        // Whitespace around the JSON string, a leading space and a trailing newline, is accepted.
        QTest::newRow("JSON string") << 200 << QByteArray("application/json") << QByteArray(" \"Session started\"\n")
                                     << true << "Session started";
        // A charset parameter does not stop the type counting as JSON, and the escapes inside the
        // string are decoded.
        QTest::newRow("JSON string, escapes")
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc reads an unbalanced raw string as open
            << 200 << QByteArray("application/json; charset=utf-8") << QByteArray("\"Leave \\\"applied\\\"\\u0021\"")
            << true << "Leave \"applied\"!";
        // text/plain with a charset parameter returns the body as it stands.
        QTest::newRow("plain text") << 201 << QByteArray("text/plain; charset=utf-8") << QByteArray("Done") << true
                                    << "Done";
        // With no content type the body is read as plain text.
        QTest::newRow("plain text, no type") << 200 << QByteArray() << QByteArray("Code sent") << true << "Code sent";
        // Even under text/plain, a body that is one JSON string is unquoted.
        QTest::newRow("quoted plain text")
            << 200 << QByteArray("text/plain") << QByteArray("\"Done\"") << true << "Done";
        // A 204 with an empty body succeeds with an empty text.
        QTest::newRow("204 without body") << 204 << QByteArray() << QByteArray() << true << "";
        // A JSON value other than a string fails, and the message names its kind, as the rows down
        // to null show.
        QTest::newRow("object") << 200 << QByteArray("application/json") << QByteArray(R"({"Message":"Done"})") << false
                                << "the body is an object, not a text";
        QTest::newRow("list") << 200 << QByteArray("application/json") << QByteArray("[\"Done\"]") << false
                              << "the body is a list, not a text";
        QTest::newRow("number") << 200 << QByteArray("application/json") << QByteArray("42") << false
                                << "the body is a number, not a text";
        QTest::newRow("true") << 200 << QByteArray("application/json") << QByteArray("true") << false
                              << "the body is a boolean, not a text";
        QTest::newRow("null") << 200 << QByteArray("application/json") << QByteArray("null") << false
                              << "the body is null, not a text";
        // Under text/plain a body that parses as a JSON boolean is still refused, so plain text is
        // not always taken verbatim.
        QTest::newRow("false as plain text")
            << 200 << QByteArray("text/plain") << QByteArray("false") << false << "the body is a boolean, not a text";
        // The type is matched regardless of case, and text/html is refused whatever the body
        // holds, even a JSON string as in the next row.
        QTest::newRow("HTML page") << 200 << QByteArray("Text/HTML; charset=UTF-8") << QByteArray("<html>Log in</html>")
                                   << false << "the body is text/html, not a text";
        QTest::newRow("HTML page holding a JSON string")
            << 200 << QByteArray("text/html") << QByteArray("\"Done\"") << false << "the body is text/html, not a text";
        // Under a JSON type a body that does not parse fails with the parse error text appended.
        QTest::newRow("not JSON under a JSON type") << 200 << QByteArray("application/json") << QByteArray("Done")
                                                    << false << "the body is not JSON: illegal number";
        // Two comma-separated values are refused as not one JSON value.
        QTest::newRow("two JSON values") << 200 << QByteArray("application/json") << QByteArray(R"("a","b")") << false
                                         << "the body is not one JSON value";
    }
    void textAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, text);
        // Every row uses the status text "OK"; on failure the record carries "err" instead, as the
        // expected record below shows.
        CompletedResponse answer = response(status, QStringLiteral("OK"), body);
        // The header is set only when a type is given, so rows with an empty type test a response
        // with no content-type at all.
        if (!type.isEmpty())
            answer.headers = {{"content-type", type}};
        const auto result = ResponseHandler::successErrorHandler<QString>(answer, &ResponseHandler::parse::text);
        QCOMPARE(result.isSuccess(), success);
        // On failure the expected text is built with APIException itself, so the comparison
        // follows its formatting exactly.
        if (success)
            QCOMPARE(*result.value(), text);
        else
            QCOMPARE(result.exception()->toString(),
                     (APIException{status, QStringLiteral("Error parsing response data ") + text, QStringLiteral("err")}
                          .toString()));
    }

    // Rows pair each failure kind and optional status with the detail text it must leave in the
    // body.
    void failureKindsCompleteWithTheirTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("connect timeout") << int(FailureKind::ConnectTimeout) << 0 << "connect timeout error";
        QTest::newRow("send timeout") << int(FailureKind::SendTimeout) << 0 << "sending data is slow";
        QTest::newRow("receive timeout") << int(FailureKind::ReceiveTimeout) << 0 << "receiving data is slow";
        QTest::newRow("bad certificate") << int(FailureKind::BadCertificate) << 0 << "Bad certificate";
        // A BadResponse with status 404 gets a generic server error detail instead of the service
        // body, unlike the 500 in otherBadStatusesPassTheServiceResponse.
        QTest::newRow("404") << int(FailureKind::BadResponse) << 404 << "server error: status code 404";
        QTest::newRow("connection error") << int(FailureKind::ConnectionError) << 0 << "No Internet";
        QTest::newRow("other") << int(FailureKind::Other) << 0 << "other error";
        // -1 is not above zero, so no response is attached, and a BadResponse without one falls
        // back to "other error".
        QTest::newRow("answer too large to read") << int(FailureKind::BadResponse) << -1 << "other error";
    }
    void failureKindsCompleteWithTheirTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, detail);
        ServiceFailure failure;
        failure.kind = FailureKind(kind);
        failure.path = QStringLiteral("/ValidateUser");
        // Only positive statuses attach a response; every other row runs with none.
        if (status > 0)
            failure.response = response(status, QStringLiteral("Not Found"), R"({"Message":"x"})");
        const CompletedResponse completed = serviceErrorHandler(failure);
        // The body must equal, byte for byte, the JSON of an object whose only field is detail.
        QCOMPARE(completed.body, OrderedJsonObject({{"detail", detail}}).toJson());
        // The completion carries no status and no status text, the shape that the error table's
        // first row maps to a record holding only errorMessage.
        QVERIFY(!completed.statusCode);
        QVERIFY(!completed.statusMessage);
        // The request path is passed through unchanged.
        QCOMPARE(completed.path, QStringLiteral("/ValidateUser"));
    }

    // A BadResponse with status 500 keeps the service's own status, status text and body.
    void otherBadStatusesPassTheServiceResponse()
    {
        ServiceFailure failure;
        failure.kind = FailureKind::BadResponse;
        failure.path = QStringLiteral("/X");
        failure.response = response(500, QStringLiteral("Internal Server Error"), R"({"Message":"Boom"})");
        const CompletedResponse completed = serviceErrorHandler(failure);
        QCOMPARE(completed.statusCode, 500);
        QCOMPARE(completed.statusMessage, QStringLiteral("Internal Server Error"));
        QCOMPARE(completed.body, QByteArray("{\"Message\":\"Boom\"}"));
    }

    // Rows map a QNetworkReply error and a flag for seen SSL errors to a failure kind.
    void networkErrorsClassify_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("sslErrors");
        QTest::addColumn<int>("kind");
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << false
                                 << int(FailureKind::ConnectionError);
        QTest::newRow("closed") << int(QNetworkReply::RemoteHostClosedError) << false
                                << int(FailureKind::ConnectionError);
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << false
                                        << int(FailureKind::ConnectionError);
        QTest::newRow("temporary") << int(QNetworkReply::TemporaryNetworkFailureError) << false
                                   << int(FailureKind::ConnectionError);
        QTest::newRow("handshake") << int(QNetworkReply::SslHandshakeFailedError) << false
                                   << int(FailureKind::BadCertificate);
        // A cancelled reply counts as a bad certificate when SSL errors were seen.
        QTest::newRow("ssl errors") << int(QNetworkReply::OperationCanceledError) << true
                                    << int(FailureKind::BadCertificate);
        // Errors outside the connection and certificate groups, such as an insecure redirect or a
        // protocol failure, fall to Other.
        QTest::newRow("redirect") << int(QNetworkReply::InsecureRedirectError) << false << int(FailureKind::Other);
        QTest::newRow("protocol") << int(QNetworkReply::ProtocolFailure) << false << int(FailureKind::Other);
    }
    void networkErrorsClassify()
    {
        QFETCH(int, error);
        QFETCH(bool, sslErrors);
        QFETCH(int, kind);
        // Both sides are compared as int because the data columns store the enums as int.
        QCOMPARE(int(failureKindOf(QNetworkReply::NetworkError(error), sslErrors)), kind);
    }

    // Rows give a path, flat name and value pairs, and the target that must result.
    void targetsKeepTheServiceForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("target");
        // A path without a query separator gets "/?" before the query.
        QTest::newRow("path then /?") << "/GetSessionSummaryReport" << QStringList{"Month", "CM", "User_Id", "S1"}
                                      << "/GetSessionSummaryReport/?Month=CM&User_Id=S1";
        // A path already ending in "/?" gets no second separator, and a "/" inside a value stays
        // unescaped.
        QTest::newRow("path ending in /?") << "/GetNextDayAllotedSlots/?" << QStringList{"Date", "01/06/2025"}
                                           << "/GetNextDayAllotedSlots/?Date=01/06/2025";
        // With no pairs no "/?" is added.
        QTest::newRow("no query") << "/GetAllReasons" << QStringList{} << "/GetAllReasons";
        // Empty values keep their "=", so each pair still appears.
        QTest::newRow("empty values") << "/SessionStart/?" << QStringList{"Id", "0", "Type", "", "UserId", ""}
                                      << "/SessionStart/?Id=0&Type=&UserId=";
        // The reserved characters & = ? space + # % are percent-encoded, the space as %20 rather
        // than +.
        QTest::newRow("reserved characters")
            << "/X" << QStringList{"User_Id", "a&b=c?d e+f#g%h"} << "/X/?User_Id=a%26b%3Dc%3Fd%20e%2Bf%23g%25h";
    }
    void targetsKeepTheServiceForms()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, pairs);
        QFETCH(QString, target);
        QueryString query;
        // Pairs are read two at a time; the i + 1 bound skips a trailing name with no value.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            query.add(pairs[i], pairs[i + 1]);
        QCOMPARE(ServiceRequest::targetOf(path, query), target);
    }

    void logMaskingCoversCutAndOddBodies()
    {
        // The input holds an escaped quote in Pwd, a number for Old_Password, a New_Password value
        // cut off without its closing quote, and Otp in two spellings in a query.
        const QString masked =
            RequestLogger::mask(QStringLiteral("{\"Pwd\":\"a\\\"b\",\"Old_Password\":12345,\"New_Password\":\"x} "
                                               "{\"Uid\":\"u1\"} /VerifyOTP/?Mobile_No=1&Otp=9876 &otp=1111"));
        // None of the five secret values may remain, and a failure prints the masked text.
        for (const char *secret : {"a\\\"b", "12345", "x}", "9876", "1111"})
            QVERIFY2(!masked.contains(QLatin1String(secret)), qPrintable(masked));
        // Fields that are not secret, Uid and Mobile_No, must survive the mask.
        QVERIFY(masked.contains(QStringLiteral("\"Uid\":\"u1\"")));
        QVERIFY(masked.contains(QStringLiteral("Mobile_No=1")));
    }
};

// Registers the test class; the moc include follows because Q_OBJECT is declared in this source
// file.
SOLVANTA_GUILESS_TEST(ResponseMappingTest)
#include "tst_response_mapping.moc"
