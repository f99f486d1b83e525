/*
 * Parses a response body with `QJsonDocument` and returns its top-level object. On failure it
 * returns nothing and gives a reason: the parser's message, or a fixed text when valid JSON is an
 * array or scalar.
 */
#include "global/model/list_record.h"

#include <QJsonDocument>

namespace solvanta {

std::optional<QJsonObject> jsonObjectOf(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isObject())
        return document.object();
    if (error)
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("the response is not an object");
    return std::nullopt;
}

} // namespace solvanta
