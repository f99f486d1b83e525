#pragma once

#include "global/api_client/completed_response.h"
#include "global/exception/service_result.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace solvanta {

// What a parse function gives: the record, or the description of why the body did not fit.
template<class T>
class Parsed
{
public:
    static Parsed ok(T value) { return Parsed(std::move(value)); }
    static Parsed fail(QString description) { return Parsed(Failure{std::move(description)}); }

    [[nodiscard]] bool isOk() const { return m_value.index() == 0; }
    [[nodiscard]] const T &value() const { return std::get<0>(m_value); }
    [[nodiscard]] T &value() { return std::get<0>(m_value); }
    [[nodiscard]] const QString &error() const { return std::get<1>(m_value).description; }

private:
    struct Failure {
        QString description;
    };
    explicit Parsed(T value) : m_value(std::move(value)) {}
    explicit Parsed(Failure failure) : m_value(std::move(failure)) {}
    std::variant<T, Failure> m_value;
};

namespace ResponseHandler {

// Success statuses: 200 to 206 and no others.
[[nodiscard]] inline bool isSuccessStatus(const std::optional<int> &status)
{
    return status && *status >= 200 && *status <= 206;
}

// The failure record of a response that is not a success. The body is read as an object
// ("Message", else "errorMessage"); a completion of the client's own lends its "detail" text.
APIException errorOf(const CompletedResponse &response);

// The failure record of a success whose body did not parse.
APIException parseErrorOf(const CompletedResponse &response, const QString &description);

// A success status hands the body to `parse` (or the whole response, to a parse function that
// reads its headers too); anything else becomes an APIException.
template<class T, class Parse>
ServiceResult<T> successErrorHandler(const CompletedResponse &response, Parse &&parse)
{
    if (!isSuccessStatus(response.statusCode))
        return ServiceResult<T>::failure(errorOf(response));
    std::optional<Parsed<T>> parsed;
    try {
        if constexpr (std::is_invocable_v<Parse, const CompletedResponse &>)
            parsed.emplace(std::forward<Parse>(parse)(response));
        else
            parsed.emplace(std::forward<Parse>(parse)(response.body));
    } catch (const std::exception &e) {
        return ServiceResult<T>::failure(parseErrorOf(response, QString::fromUtf8(e.what())));
    }
    if (!parsed->isOk())
        return ServiceResult<T>::failure(parseErrorOf(response, parsed->error()));
    return ServiceResult<T>::success(std::move(parsed->value()));
}

// Parse functions for the shapes the service answers with.
namespace parse {
// A JSON object body; anything else fails with a description.
Parsed<QJsonObject> object(const QByteArray &body);
// The one reader of every answer whose success is a single text: a JSON string, or a plain-text
// body. Any other JSON value (object, list, number, boolean, null), and any body that is neither
// JSON nor plain text (an HTML page of a captive portal or proxy), fails.
Parsed<QString> text(const CompletedResponse &response);

// A record read from an object body with its `fromMap(map, &error)`.
template<class T>
Parsed<T> record(const QByteArray &body, const std::function<std::optional<T>(const QJsonObject &, QString *)> &fromMap)
{
    Parsed<QJsonObject> map = object(body);
    if (!map.isOk())
        return Parsed<T>::fail(map.error());
    QString error;
    std::optional<T> value = fromMap(map.value(), &error);
    if (!value)
        return Parsed<T>::fail(error.isEmpty() ? QStringLiteral("the record could not be read") : error);
    return Parsed<T>::ok(std::move(*value));
}

// A parse function for successErrorHandler from a record's fromMap.
template<class T>
auto recordWith(std::optional<T> (*fromMap)(const QJsonObject &, QString *))
{
    return [fromMap](const QByteArray &body) { return record<T>(body, fromMap); };
}

// A list record read from the whole body with its own `fromJson(body, &error)`.
template<class T>
Parsed<T> listRecord(const QByteArray &body)
{
    QString error;
    auto read = T::fromJson(body, &error);
    return read ? Parsed<T>::ok(std::move(*read)) : Parsed<T>::fail(error);
}

// A list record read by a reader that remembers earlier answers of its request; the parse
// function keeps the reader alive, as the repository may be dropped mid-request.
template<class T, class Reader>
auto listRecordWith(std::shared_ptr<Reader> reader)
{
    return [reader = std::move(reader)](const QByteArray &body) {
        QString error;
        auto read = reader->read(body, &error);
        return read ? Parsed<T>::ok(std::move(*read)) : Parsed<T>::fail(error);
    };
}
} // namespace parse

// A repository's method: awaits the API's call, then reads the answer as successErrorHandler
// does. The API rides along in this frame, since the repository may be dropped mid-request.
template<class T, class Api, class Parse>
QCoro::Task<ServiceResult<T>> answerOf([[maybe_unused]] std::shared_ptr<Api> api, QCoro::Task<CompletedResponse> call,
                                       Parse parse)
{
    const CompletedResponse response = co_await std::move(call);
    co_return successErrorHandler<T>(response, std::move(parse));
}

} // namespace ResponseHandler

} // namespace solvanta
