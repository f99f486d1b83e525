#pragma once

#include "common/process_stats.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTextStream>

// Prints the peak memory when the window's first frame is out, then ends the process.
inline void reportFirstFrame(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            QTextStream(stdout) << "FIRST_FRAME " << bench::peakRssKb() << " kB" << Qt::endl;
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}
