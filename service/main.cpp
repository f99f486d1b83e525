/*
 * Command-line entry point of the service. main parses the options, then three readers fill one
 * Launch in a fixed order: address, then limits, then database. Each reader returns error text,
 * and any error ends the program with exit code 2. The order matters because readDatabase uses the
 * centre size that readLimits stored to pick a default file name. With --copy-to or --audit-csv
 * the program runs that one job against the chosen database and exits. Otherwise serve builds the
 * ReferenceService, prints where it listens and runs the Qt event loop.
 */
#include "audit_csv.h"
#include "audit_trail.h"
#include "database_copy.h"
#include "reference_service.h"
#include "service_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;
using solvanta::service::ReferenceService;
using solvanta::service::ServiceOptions;

namespace {

// Prints the message on stderr with the program's prefix and returns 2. Every refused start and
// every failed job ends with that exit code, so callers can simply write return fail(...).
int fail(const QString &message)
{
    QTextStream(stderr) << "solvanta-service: " << message << Qt::endl;
    return 2;
}

// Connections the service may hold: the cap stays well below the descriptor
// limit, so running out of descriptors can never stall accepting and the
// database alike.
int connectionCap(int wanted)
{
#if defined(Q_OS_UNIX)
    // When the soft descriptor limit is finite and below the hard one, it is raised towards 4096
    // but never past the hard limit. It is then read back, so the cap below uses whatever limit is
    // really in force, even if setrlimit failed.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < limit.rlim_max) {
            limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4096);
            setrlimit(RLIMIT_NOFILE, &limit);
            getrlimit(RLIMIT_NOFILE, &limit);
        }
        // Example: a soft limit of 1024 and wanted 2000 gives clamp(960, 16, 2000) = 960. A soft
        // limit of 50 still yields the floor of 16.
        if (limit.rlim_cur != RLIM_INFINITY)
            return std::clamp(int(limit.rlim_cur) - 64, 16, wanted);
    }
#endif
    // Without getrlimit, or with an unlimited soft limit, the requested count stands unchanged.
    return wanted;
}

// Accepts only text that parses as a whole integer from 1 to 100000. Anything else, empty text
// included, yields nullopt, so the caller can name the option that is wrong.
std::optional<int> positive(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= 100000 ? std::optional<int>(value) : std::nullopt;
}

// Reads a bounded first line and strips its line endings. It gives nullopt when the file cannot be
// opened or that line is empty. A file readable by group or others only draws a warning; it is
// still read.
std::optional<QString> firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        QTextStream(stderr) << "solvanta-service: warning: " << path << " is readable by other users" << Qt::endl;
    const QString line = QString::fromUtf8(file.readLine(4096)).remove(u'\n').remove(u'\r');
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

// The source is opened as it is (brought forward to the current schema); the target
// must be a PostgreSQL database without a centre in it.
int copyCentre(const QString &source, const QString &target, const QString &password)
{
    using namespace solvanta::service;
    // Both parses report into this one error text; if either fails, the copy ends with it.
    QString error;
    const std::optional<DatabaseTarget> from = DatabaseTarget::parse(source, &error);
    const std::optional<DatabaseTarget> to = DatabaseTarget::parse(target, &error);
    if (!from || !to)
        return fail(error);
    // Only a PostgreSQL target is accepted, and the source must be an existing database file, not
    // an in-memory one.
    if (to->engine != DatabaseTarget::Engine::PostgreSQL)
        return fail(u"--copy-to takes a postgresql:// URL"_s);
    if (from->inMemory() || !QFileInfo::exists(from->path))
        return fail(u"--copy-to copies from an existing --db file"_s);
    ServiceStore fromStore;
    ServiceStore toStore;
    // The source is opened with an empty password; the password read from --db-password-file goes
    // only to the target.
    if (!fromStore.open(*from, {}, false))
        return fail(fromStore.lastError());
    if (!toStore.open(*to, password, false))
        return fail(toStore.lastError());
    try {
        // An exception from copyDatabase becomes a failure exit. On success the row count it
        // returns is printed to stdout and the exit code is 0.
        const qint64 rows = copyDatabase(fromStore.connection(), toStore.connection());
        QTextStream(stdout) << "copied " << rows << " rows from " << from->describe() << " to " << to->describe()
                            << Qt::endl;
    } catch (const std::exception &copyError) {
        return fail(QString::fromUtf8(copyError.what()));
    }
    return 0;
}

// Writes the audit events of the days from `from` to `to` as CSV for a reviewer.
int exportAudit(const QString &database, const QString &password, const QString &file, const QString &fromText,
                const QString &toText)
{
    using namespace solvanta::service;
    const QDate from = QDate::fromString(fromText, u"yyyy-MM-dd"_s);
    const QDate to = QDate::fromString(toText, u"yyyy-MM-dd"_s);
    // Equal --from and --to export a single day, because between includes the whole of its last
    // day.
    if (!from.isValid() || !to.isValid() || to < from)
        return fail(u"--audit-csv needs --from and --to, dates written yyyy-MM-dd, --from not after --to"_s);
    QString error;
    const std::optional<DatabaseTarget> target = DatabaseTarget::parse(database, &error);
    if (!target)
        return fail(error);
    ServiceStore store;
    if (!store.open(*target, password, false))
        return fail(store.lastError());
    QByteArray csv;
    // The events are read and the CSV is built before the output file is touched, so a read
    // failure leaves no file behind.
    try {
        csv = audit_csv::write(AuditTrail(store.connection()).between(from, to));
    } catch (const std::exception &readError) {
        return fail(QString::fromUtf8(readError.what()));
    }
    // Client addresses and user names tried: for the reviewer's eyes only.
    QFile out(file);
    // The file is truncated, limited to owner read and write, then written. A short write counts
    // as a failure too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || out.write(csv) != csv.size())
        return fail(u"cannot write %1"_s.arg(file));
    return 0;
}

// The command line's options.
struct CommandLine {
    // Used only to put the default limits into the help texts and default values below. Members
    // are built in declaration order, so it must stay first, ahead of the options that read it.
    const ServiceOptions defaults;
    const QCommandLineOption port{u"port"_s, u"TCP port (0 picks a free one)."_s, u"port"_s, u"8787"_s};
    const QCommandLineOption host{u"host"_s, u"Address to listen on."_s, u"address"_s, u"127.0.0.1"_s};
    const QCommandLineOption allowRemote{u"allow-remote"_s, u"Allow a --host that is not a loopback address."_s};
    const QCommandLineOption db{u"db"_s, u"SQLite database file, or postgresql://user@host:port/dbname."_s,
                                u"path|url"_s};
    const QCommandLineOption dbPassword{
        u"db-password-file"_s, u"File whose first line is the PostgreSQL password (else ~/.pgpass)."_s, u"file"_s};
    const QCommandLineOption copyTo{
        u"copy-to"_s, u"Copy the centre in --db into this empty postgresql:// database, then exit."_s, u"url"_s};
    const QCommandLineOption reset{u"reset"_s, u"Start from a fresh demo database."_s};
    const QCommandLineOption centreSize{
        u"centre-size"_s,
        u"A centre of N therapists with 12 sessions each, in a database of its own unless --db is given."_s, u"N"_s};
    const QCommandLineOption connections{
        u"connections-per-address"_s,
        u"Connections one client address may hold open (default %1)."_s.arg(defaults.front.maxConnectionsPerPeer),
        u"N"_s, QString::number(defaults.front.maxConnectionsPerPeer)};
    const QCommandLineOption signIns{
        u"sign-ins-per-address"_s,
        u"Sign-in requests one client address may make a minute (default %1)."_s.arg(defaults.signIn.requestsPerPeer),
        u"N"_s, QString::number(defaults.signIn.requestsPerPeer)};
    const QCommandLineOption trustedProxy{
        u"trusted-proxy"_s,
        u"A proxy whose PROXY header (else last X-Forwarded-For entry) names the client; repeatable."_s, u"address"_s};
    const QCommandLineOption sessionHours{
        u"session-hours"_s, u"Hours a session lasts after its sign-in (default %1)."_s.arg(defaults.sessionHours),
        u"N"_s, QString::number(defaults.sessionHours)};
    const QCommandLineOption openProtocol{
        u"open-protocol"_s,
        u"Also serve clients that send no token, trusting the staff code each request names (loopback only)."_s};
    const QCommandLineOption auditCsv{
        u"audit-csv"_s, u"Write the audit events from --from to --to as CSV to this file, then exit."_s, u"file"_s};
    const QCommandLineOption from{u"from"_s, u"First day for --audit-csv (yyyy-MM-dd)."_s, u"date"_s};
    const QCommandLineOption to{u"to"_s, u"Last day for --audit-csv (yyyy-MM-dd)."_s, u"date"_s};
    QCommandLineParser parser;

    // Registers every option with the parser. An option left out of this list is unknown to
    // process in main, which then rejects it on the command line.
    CommandLine()
    {
        parser.setApplicationDescription(u"Solvanta reference service with demo data"_s);
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({port, host, allowRemote, db, dbPassword, copyTo, reset, centreSize, connections, signIns,
                           trustedProxy, sessionHours, openProtocol, auditCsv, from, to});
    }
};

// What the command line asks for, once checked.
struct Launch {
    // Null until readAddress has parsed --host.
    QHostAddress host;
    // Zero asks listen for any free port; serve prints the port actually bound.
    quint16 port = 0;
    // Filled in turn by readAddress, readLimits and readDatabase.
    ServiceOptions service;
};

// Each reads a part of the launch; the text of what is wrong, or empty.
QString readAddress(const CommandLine &cli, Launch &launch)
{
    bool portOk = false;
    // toUInt rejects negative numbers and non-numeric text. The 65535 check keeps the narrowing to
    // quint16 lossless.
    const uint port = cli.parser.value(cli.port).toUInt(&portOk);
    if (!portOk || port > 65535)
        return u"--port must be a number from 0 to 65535"_s;
    launch.port = quint16(port);
    const QString hostText = cli.parser.value(cli.host);
    // "localhost" is the only name accepted; any other text must parse as an IP address, or the
    // address stays null and is refused.
    launch.host = hostText == u"localhost"_s ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(hostText);
    if (launch.host.isNull())
        return u"--host must be an IP address"_s;
    if (!launch.host.isLoopback() && !cli.parser.isSet(cli.allowRemote))
        return u"refusing to listen on %1, which is not a loopback address; "
               "add --allow-remote if you really mean it"_s.arg(hostText);
    // openProtocol is stored before its own check, so a non-loopback host with --open-protocol is
    // refused even when --allow-remote is given.
    launch.service.openProtocol = cli.parser.isSet(cli.openProtocol);
    if (launch.service.openProtocol && !launch.host.isLoopback())
        return u"refusing --open-protocol on %1: without tokens anyone who reaches the service acts as anyone, "
               "so it listens on a loopback address only"_s.arg(hostText);
    return {};
}

QString readLimits(const CommandLine &cli, Launch &launch)
{
    ServiceOptions &options = launch.service;
    // Only a given --centre-size replaces the default, and it must be from 1 to 500.
    if (cli.parser.isSet(cli.centreSize)) {
        bool sizeOk = false;
        options.centreSize = cli.parser.value(cli.centreSize).toInt(&sizeOk);
        if (!sizeOk || options.centreSize < 1 || options.centreSize > 500)
            return u"--centre-size must be a number from 1 to 500"_s;
    }
    const std::optional<int> connectionsPerAddress = positive(cli.parser.value(cli.connections));
    if (!connectionsPerAddress)
        return u"--connections-per-address must be a number from 1 to 100000"_s;
    const std::optional<int> signInsPerAddress = positive(cli.parser.value(cli.signIns));
    if (!signInsPerAddress)
        return u"--sign-ins-per-address must be a number from 1 to 100000"_s;
    const std::optional<int> sessionHours = positive(cli.parser.value(cli.sessionHours));
    // Beyond the common 1 to 100000 range, session hours are capped at 24 × 366 = 8784.
    if (!sessionHours || *sessionHours > 24 * 366)
        return u"--session-hours must be a number from 1 to 8784"_s;
    // Each repeated --trusted-proxy must be an IP address, and the first bad one ends the launch.
    // Valid ones are appended to whatever list the defaults already hold.
    for (const QString &text : cli.parser.values(cli.trustedProxy)) {
        const QHostAddress proxy(text);
        if (proxy.isNull())
            return u"--trusted-proxy must be an IP address: %1"_s.arg(text);
        options.front.trustedProxies.append(proxy);
    }
    // The default connection total is lowered to what the descriptor limit allows.
    options.front.maxConnections = connectionCap(options.front.maxConnections);
    // These fields are written only after every check above has passed.
    options.front.maxConnectionsPerPeer = *connectionsPerAddress;
    options.signIn.requestsPerPeer = *signInsPerAddress;
    options.sessionHours = *sessionHours;
    return {};
}

QString readDatabase(const CommandLine &cli, Launch &launch)
{
    ServiceOptions &options = launch.service;
    options.reset = cli.parser.isSet(cli.reset);
    options.database = cli.parser.value(cli.db);
    // Without --db the database goes in the application data folder, which is created if needed.
    if (options.database.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dir.isEmpty() || !QDir().mkpath(dir))
            return u"no application data folder; pass --db"_s;
        // Each centre size keeps a database of its own, so that the demo stays as it was.
        options.database = options.centreSize ? dir + u"/solvanta-centre-%1.sqlite"_s.arg(options.centreSize)
                                              : dir + u"/solvanta-service.sqlite"_s;
    }
    // The password is read only when the option is given; otherwise databasePassword keeps its
    // default.
    if (cli.parser.isSet(cli.dbPassword)) {
        const std::optional<QString> read = firstLine(cli.parser.value(cli.dbPassword));
        if (!read)
            return u"cannot read the password from %1"_s.arg(cli.parser.value(cli.dbPassword));
        options.databasePassword = *read;
    }
    return {};
}

int serve(const Launch &launch)
{
    if (launch.service.openProtocol) {
        QTextStream(stderr) << "solvanta-service: WARNING: --open-protocol: requests without a token are served, "
                               "each acting as whatever staff code it names. Anyone who can reach this port can "
                               "act as any therapist or executive. For old clients on this machine only."
                            << Qt::endl;
    }
    // isReady is checked before the OTP handler is connected and before listening, so a failed
    // setup ends with the service's own error text.
    ReferenceService service(launch.service);
    if (!service.isReady())
        return fail(service.errorString());
    // The demo has no SMS gateway: the console is where the code is "delivered".
    QObject::connect(&service, &ReferenceService::otpIssued, [](const QString &mobile, const QString &code) {
        QTextStream(stdout) << "OTP for " << mobile << ": " << code << Qt::endl;
    });
    if (!service.listen(launch.host, launch.port))
        return fail(service.errorString());

    const QHostAddress &host = launch.host;
    const QString shownHost =
        host.protocol() == QAbstractSocket::IPv6Protocol ? u"[%1]"_s.arg(host.toString()) : host.toString();
    // service.port() is printed rather than launch.port, so that --port 0 shows the port actually
    // picked.
    QTextStream(stdout) << "solvanta-service listening on http://" << shownHost << ':' << service.port()
                        << "/Api/MApp_ServicesApi" << Qt::endl
                        << "database: " << service.databaseDescription() << Qt::endl;
    // Returns the event loop's exit code; the service runs until the loop quits.
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"solvanta-service"_s);
    QCoreApplication::setOrganizationName(u"Solvanta"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANTA_VERSION));
    qSetMessagePattern(u"%{time hh:mm:ss.zzz} %{message}"_s);

    CommandLine cli;
    // process handles --help and --version itself and exits on an unknown option, so the readers
    // below only see registered options.
    cli.parser.process(app);
    Launch launch;
    // The readers run in this order and stop at the first error, because readDatabase relies on
    // the centre size that readLimits stored.
    for (const auto read : {readAddress, readLimits, readDatabase}) {
        if (const QString error = read(cli, launch); !error.isEmpty())
            return fail(error);
    }
    const ServiceOptions &options = launch.service;
    // --copy-to wins when both one-shot jobs are given. Either job exits without listening, yet
    // every launch check above, host and limits included, still applies to it.
    if (cli.parser.isSet(cli.copyTo))
        return copyCentre(options.database, cli.parser.value(cli.copyTo), options.databasePassword);
    if (cli.parser.isSet(cli.auditCsv))
        return exportAudit(options.database, options.databasePassword, cli.parser.value(cli.auditCsv),
                           cli.parser.value(cli.from), cli.parser.value(cli.to));
    return serve(launch);
}
