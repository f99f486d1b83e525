#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace solvanta {

// Reads JSON text in one pass without building a document, for list responses of thousands
// of records. Takes the JSON that QJsonDocument takes (strict, UTF-8); the first fault stops it.
class JsonScanner
{
public:
    // QJsonValue's kinds, so that both readers name them alike.
    enum class Kind {
        Null = QJsonValue::Null,
        Bool = QJsonValue::Bool,
        Number = QJsonValue::Double,
        String = QJsonValue::String,
        Array = QJsonValue::Array,
        Object = QJsonValue::Object,
        Invalid = QJsonValue::Undefined,
    };

    explicit JsonScanner(QByteArrayView text) : m_text(text) {}

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    void fail(const QString &description);

    // The kind of the next value, without reading it.
    Kind peek();
    bool beginObject();
    // The next key of the open object as UTF-8, valid until the next call, or no value once it closes.
    std::optional<QByteArrayView> nextKey();
    bool beginArray();
    // True while the open array has another element.
    bool nextElement();

    void readNull();
    std::optional<QString> readString();
    std::optional<double> readNumber();
    void skipValue();
    // Where the value ahead starts, after blanks (call after `peek`).
    [[nodiscard]] qsizetype offset() const { return m_at; }
    // Goes on after a value whose text the caller knows to be whole and well formed.
    void skipTo(qsizetype end) { m_at = end; }
    // The text holds nothing more than blanks.
    bool finish();

    static QString kindName(Kind kind);

private:
    void skipBlanks();
    bool expect(char c);
    bool scanString(qsizetype &end, bool &escaped);
    bool scanNumber(qsizetype &end);
    void skipValue(int depth);
    static QString decode(QByteArrayView body);

    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_afterOpen = false; // just inside "{" or "[": no comma before the first member
    QString m_error;
    QByteArray m_escapedKey;
};

} // namespace solvanta
