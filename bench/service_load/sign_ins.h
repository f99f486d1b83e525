#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>

namespace bench {

// Signs the staff in whom the simulated clients act for, once each and before anything is
// timed, and keeps their tokens: the clients of one staff member share that member's sign-in.
class SignIns
{
public:
    // `codeOf` gives the one-time code the service printed for a mobile number, or empty when it
    // cannot be read.
    SignIns(quint16 port, std::function<QString(const QString &)> codeOf)
        : m_base(QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(port)),
          m_codeOf(std::move(codeOf))
    {}

    // The demo's accounts sign in by password.
    QByteArray byPassword(const QString &userName, const QString &password, const QString &userType)
    {
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("Type"), userType},
                                                          {QStringLiteral("Uid"), userName},
                                                          {QStringLiteral("Pwd"), password}})
                                    .toJson(QJsonDocument::Compact);
        return tokenOf(post(QStringLiteral("/ValidateUser"), body));
    }

    // The therapists a sized centre adds have no password anyone knows: they sign in by code.
    QByteArray byCode(const QString &mobile)
    {
        const QString query = QStringLiteral("/?Mobile_No=%1&Type=T").arg(mobile);
        post(QStringLiteral("/RegisterUser") + query, {});
        QString code;
        // The code line reaches the console before the answer, and is read off it as it comes.
        for (const QDeadlineTimer deadline(5000); code.isEmpty() && !deadline.hasExpired(); code = m_codeOf(mobile))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return code.isEmpty() ? QByteArray() : tokenOf(post(QStringLiteral("/VerifyOTP") + query + "&Otp=" + code, {}));
    }

private:
    QByteArray post(const QString &pathAndQuery, const QByteArray &body)
    {
        QNetworkRequest request(QUrl(m_base + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = m_manager.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray answer = reply->readAll();
        delete reply;
        return answer;
    }

    static QByteArray tokenOf(const QByteArray &answer)
    {
        return QJsonDocument::fromJson(answer)[QStringLiteral("Access_Token")].toString().toLatin1();
    }

    QString m_base;
    std::function<QString(const QString &)> m_codeOf;
    QNetworkAccessManager m_manager;
};

} // namespace bench
