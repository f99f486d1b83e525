#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace solvanta::service {

// Reads a request body strictly: a JSON object whose fields have the kinds the
// contract gives. Any deviation is a Refusal with a message naming the key.
class BodyReader
{
public:
    explicit BodyReader(const QByteArray &body);

    [[nodiscard]] QString text(const QString &key) const;
    // Texts that may be empty but must be present.
    [[nodiscard]] QString optionalText(const QString &key) const;
    [[nodiscard]] double number(const QString &key) const;
    [[nodiscard]] qint64 integer(const QString &key) const;

private:
    [[nodiscard]] QJsonValue field(const QString &key) const;

    QJsonObject m_object;
};

// Query parameters, percent-decoded; a missing one is a Refusal.
class QueryReader
{
public:
    explicit QueryReader(const QByteArray &encodedQuery);

    [[nodiscard]] bool has(const QString &key) const;
    [[nodiscard]] QString text(const QString &key) const;
    [[nodiscard]] qint64 integer(const QString &key) const;
    // The value as sent, unchecked; empty when missing.
    [[nodiscard]] QString value(const QString &key) const;

private:
    QList<std::pair<QString, QString>> m_items;
};

} // namespace solvanta::service
