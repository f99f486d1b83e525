#include "database_target.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace solvanta::service {

QString DatabaseTarget::describe() const
{
    if (engine == Engine::SQLite)
        return inMemory() ? u":memory:"_s : QFileInfo(path).absoluteFilePath();
    return u"postgresql://%1@%2:%3/%4"_s.arg(user, host).arg(port).arg(name);
}

std::optional<DatabaseTarget> DatabaseTarget::parse(const QString &text, QString *error)
{
    const auto refuse = [error](const QString &reason) -> std::optional<DatabaseTarget> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    DatabaseTarget target;
    if (!text.startsWith(u"postgresql://"_s) && !text.startsWith(u"postgres://"_s)) {
        target.path = text;
        return target;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return refuse(u"--db is not a valid postgresql:// URL"_s);
    // A password in the URL would sit in the process list and the shell history.
    if (!url.password().isEmpty())
        return refuse(u"--db must not hold a password; use --db-password-file or ~/.pgpass"_s);
    if (url.hasQuery() || url.hasFragment())
        return refuse(u"--db takes postgresql://user@host:port/dbname and nothing more"_s);
    target.engine = Engine::PostgreSQL;
    target.user = url.userName();
    target.host = url.host();
    // A URL without a port gets 5432.
    target.port = url.port(5432);
    // Drops the leading slash, so "/centre" gives "centre"; "/a/b" gives "a/b", which the check
    // below refuses.
    target.name = url.path().mid(1);
    if (target.user.isEmpty() || target.host.isEmpty() || target.name.isEmpty() || target.name.contains(u'/'))
        return refuse(u"--db must read postgresql://user@host:port/dbname"_s);
    return target;
}

} // namespace solvanta::service
