#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// An editable text owned by a screen and handed to the next one (the mobile number).
class TextHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // How route argument records write the holder.
    Q_PROPERTY(QString textForm READ textForm NOTIFY textChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        Q_EMIT textChanged();
    }
    [[nodiscard]] QString textForm() const { return QStringLiteral("TextHolder(text: %1)").arg(m_text); }
    Q_INVOKABLE void clear() { setText(QString()); }

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

} // namespace solvanta
