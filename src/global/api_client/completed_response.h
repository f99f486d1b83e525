#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace solvanta {

// What every request ends with: the service's answer, or a failure the client completed itself
// (then without status code and status message, and a {"detail": …} body).
struct CompletedResponse {
    std::optional<int> statusCode;
    std::optional<QString> statusMessage;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The request target relative to the base URL, e.g. "/SessionStart/?Id=57&Type=T&UserId=S1".
    QString path;

    [[nodiscard]] QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

} // namespace solvanta
