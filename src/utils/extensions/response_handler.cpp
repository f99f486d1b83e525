/*
 * Turns completed responses into failure records or parsed values. errorOf reads an error body
 * into an APIException and then lays the response's own status over it. parseErrorOf wraps a
 * description for a success whose body did not fit. object and text check a body's shape and
 * return a Parsed value or a described failure, which successErrorHandler turns into an
 * APIException.
 */
#include "utils/extensions/response_handler.h"

#include "global/model/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace solvanta::ResponseHandler {

namespace {
QJsonObject objectOrEmpty(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Malformed or non-object bodies give an empty object, so fromMap and the text lookups find
    // nothing instead of failing.
    return document.isObject() ? document.object() : QJsonObject();
}

std::optional<QString> textEntry(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // A key holding a number or null counts as absent, so the next key is tried.
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}
} // namespace

APIException errorOf(const CompletedResponse &response)
{
    const QJsonObject object = objectOrEmpty(response.body);
    APIException record = APIException::fromMap(object);
    record.errorMessage = textEntry(object, QStringLiteral("Message"));
    if (!record.errorMessage)
        record.errorMessage = textEntry(object, QStringLiteral("errorMessage"));
    // Our own completions carry no status; their text tells an offline user what happened.
    if (!record.errorMessage && !response.statusCode)
        record.errorMessage = textEntry(object, QStringLiteral("detail"));
    // The response's status and message replace the record's values only when present.
    if (response.statusCode)
        record.statusCode = response.statusCode;
    if (response.statusMessage)
        record.statusMessage = response.statusMessage;
    return record;
}

APIException parseErrorOf(const CompletedResponse &response, const QString &description)
{
    return {response.statusCode, QStringLiteral("Error parsing response data ") + description, QStringLiteral("err")};
}

namespace parse {

Parsed<QJsonObject> object(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        return Parsed<QJsonObject>::fail(
            QStringLiteral("the body is not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    }
    if (!document.isObject()) {
        // Any top level that is not an array is named through an undefined value.
        const QJsonValue top = document.isArray() ? QJsonValue(document.array()) : QJsonValue();
        return Parsed<QJsonObject>::fail(QStringLiteral("the body is %1, not an object").arg(jsonKindName(top)));
    }
    return Parsed<QJsonObject>::ok(document.object());
}

Parsed<QString> text(const CompletedResponse &response)
{
    // The media type without its parameters: "text/plain; charset=utf-8" is "text/plain".
    const QByteArray type =
        response.header(QByteArrayLiteral("Content-Type")).split(';').constFirst().trimmed().toLower();
    const bool json = type == "application/json" || type.endsWith("+json");
    // A missing Content-Type passes, and so do JSON and plain-text types. A type such as text/html
    // fails before the body is read.
    if (!type.isEmpty() && !json && type != "text/plain")
        return Parsed<QString>::fail(QStringLiteral("the body is %1, not a text").arg(QString::fromLatin1(type)));

    const QByteArray &body = response.body;
    if (body.trimmed().isEmpty())
        return Parsed<QString>::ok(QString());
    // Wrapped in a list, since a document must be one; a single value of any kind reads this way.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    const bool parsed = error.error == QJsonParseError::NoError;
    // E.g. the body "ok" becomes ["ok"] and yields ok, and the body 42 fails naming its kind. The
    // body "a","b" parses to two entries and falls through.
    if (parsed && document.array().size() == 1) {
        const QJsonValue value = document.array().at(0);
        if (value.isString())
            return Parsed<QString>::ok(value.toString());
        return Parsed<QString>::fail(QStringLiteral("the body is %1, not a text").arg(jsonKindName(value)));
    }
    // Under a JSON type, a body that is not one JSON value fails. Under plain text or no type, the
    // raw bytes are the text.
    if (json) {
        return Parsed<QString>::fail(parsed ? QStringLiteral("the body is not one JSON value")
                                            : QStringLiteral("the body is not JSON: %1").arg(error.errorString()));
    }
    return Parsed<QString>::ok(QString::fromUtf8(body));
}

} // namespace parse

} // namespace solvanta::ResponseHandler
