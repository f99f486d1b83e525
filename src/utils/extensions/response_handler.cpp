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
    return document.isObject() ? document.object() : QJsonObject();
}

std::optional<QString> textEntry(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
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
        const QJsonValue top = document.isArray() ? QJsonValue(document.array()) : QJsonValue();
        return Parsed<QJsonObject>::fail(QStringLiteral("the body is %1, not an object").arg(jsonKindName(top)));
    }
    return Parsed<QJsonObject>::ok(document.object());
}

Parsed<QString> text(const QByteArray &body)
{
    // A JSON string is read by wrapping it in an array, since a document must be one.
    const QByteArray trimmed = body.trimmed();
    if (trimmed.startsWith('"')) {
        const QJsonDocument document = QJsonDocument::fromJson("[" + trimmed + "]");
        if (document.isArray() && document.array().size() == 1 && document.array().at(0).isString())
            return Parsed<QString>::ok(document.array().at(0).toString());
    }
    return Parsed<QString>::ok(QString::fromUtf8(body));
}

} // namespace parse

} // namespace solvanta::ResponseHandler
