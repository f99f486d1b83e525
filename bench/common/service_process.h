#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace bench {

// solvanta-service on a free loopback port with a fresh demo database in `directory`, and any further
// service options.
class ServiceProcess
{
public:
    ServiceProcess(const QString &program, const QString &directory, const QStringList &options = {})
    {
        m_process.setProgram(program);
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                                           directory + QStringLiteral("/bench.sqlite"), QStringLiteral("--reset")} +
                               options);
        m_process.setStandardErrorFile(directory + QStringLiteral("/requests.log"));
    }
    ~ServiceProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Starts the service and waits for the port it reports; false when it never does.
    bool start()
    {
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
        QByteArray banner;
        QElapsedTimer wait;
        wait.start();
        while (m_port == 0 && wait.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
            banner += m_process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(banner));
            if (match.hasMatch())
                m_port = quint16(match.captured(1).toUInt());
        }
        // Keep reading so the service never blocks on a full pipe, and keep the one-time codes.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] {
            static const QRegularExpression code(QStringLiteral("^OTP for ([0-9]+): ([0-9]+)$"));
            while (m_process.canReadLine()) {
                const auto match = code.match(QString::fromUtf8(m_process.readLine()).trimmed());
                if (match.hasMatch())
                    m_otps.insert(match.captured(1), match.captured(2));
            }
        });
        return m_port != 0;
    }

    // The last one-time code the service printed for a mobile number (its console is where codes
    // go); empty until the line has been read.
    [[nodiscard]] QString lastOtp(const QString &mobile) const { return m_otps.value(mobile); }

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] qint64 pid() const { return m_process.processId(); }
    [[nodiscard]] QString program() const { return m_process.program(); }
    [[nodiscard]] QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/Api/MApp_ServicesApi").arg(m_port);
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QHash<QString, QString> m_otps;
};

} // namespace bench
