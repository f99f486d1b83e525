/*
 * Writes log text framed by rule lines, optionally coloured, line by line to a replaceable sink or
 * to the debug print.
 */
#include "global/helper/app_logger.h"

#include <QDebug>
#include <QStringList>

namespace solvanta {

AppLogger &appLogger()
{
    static AppLogger logger;
    return logger;
}

void AppLogger::log(Level level, const QString &message)
{
    // Levels below consoleLevel are dropped; the default Verbose lets every level through.
    if (!m_settings.enabled || level < m_settings.consoleLevel)
        return;
    // Indexed by int(level), so its five entries follow the five levels in order.
    static const char *const colours[] = {"\033[90m", "\033[36m", "\033[32m", "\033[33m", "\033[31m"};
    const QString rule = m_settings.lineSymbol.repeated(m_settings.maxLineWidth);
    QStringList lines{rule};
    // "a\nb" becomes four lines: a rule, "│ a", "│ b" and a closing rule, each rule 110 symbols by
    // default.
    for (const QString &line : message.split(u'\n'))
        lines << QStringLiteral("│ ") + line;
    lines << rule;
    for (QString line : lines) {
        if (m_settings.coloured)
            line = QString::fromLatin1(colours[int(level)]) + line + QStringLiteral("\033[0m");
        if (m_sink)
            m_sink(line);
        else
            qDebug().noquote() << line;
    }
}

} // namespace solvanta
