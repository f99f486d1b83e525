#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTextStream>

// Prints the peak memory when the window's first frame is out, then ends the process.
inline void reportFirstFrame(QQuickWindow *window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        QString peak;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = QString::fromLatin1(line.mid(6)).simplified();
            }
        }
        QTextStream(stdout) << "FIRST_FRAME " << peak << Qt::endl;
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
}
