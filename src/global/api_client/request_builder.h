#pragma once

#include "global/model/ordered_json.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace solvanta {

// Query parameters in the order they are added. Values are percent-encoded as query components,
// except "/", so dates such as 01/05/2025 go out as they are and no value can add a parameter.
class QueryString
{
public:
    QueryString() = default;
    QueryString(std::initializer_list<std::pair<QString, QString>> pairs) : m_pairs(pairs) {}

    QueryString &add(const QString &name, const QString &value)
    {
        m_pairs.emplace_back(name, value);
        return *this;
    }
    QueryString &add(const QString &name, qint64 value) { return add(name, QString::number(value)); }

    [[nodiscard]] bool isEmpty() const { return m_pairs.empty(); }
    [[nodiscard]] const std::vector<std::pair<QString, QString>> &pairs() const { return m_pairs; }
    // "User_Id=S1&Session_Status=A&Session_Date=01/05/2025"
    [[nodiscard]] QString encoded() const;

    static QString encodeComponent(const QString &value);

private:
    std::vector<std::pair<QString, QString>> m_pairs;
};

// One request to the service, relative to the base URL. The only place requests are shaped.
struct ServiceRequest {
    QByteArray method;
    // Path plus encoded query, e.g. "/GetAllotedSlotDetails/?User_Id=S1&Session_Status=A".
    QString target;
    // Present for JSON bodies only; a GET and a query-only POST carry no body.
    std::optional<QByteArray> jsonBody;
    // The session this request speaks for when it is not the stored one (signing out an earlier
    // session). Unset: the client decides from the signed-in record.
    std::optional<QString> accessToken = std::nullopt;
    // False for a request that is sent once, whatever becomes of it.
    bool mayRetry = true;

    // ValidateUser, RegisterUser and VerifyOTP prove who the user is: they never carry a session,
    // so that a wrong password is refused as such rather than as an ended session.
    [[nodiscard]] bool isSignIn() const;

    // A query is joined with "/?" unless the path already ends in "?" ("/SessionStart/?").
    static QString targetOf(const QString &path, const QueryString &query);

    static ServiceRequest get(const QString &path, const QueryString &query = {});
    static ServiceRequest postJson(const QString &path, const OrderedJsonObject &body);
    static ServiceRequest postQuery(const QString &path, const QueryString &query);
};

} // namespace solvanta
