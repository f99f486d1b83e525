// The user box survives kill -9 at any moment of a save or a sign-out: a writer process signs users
// in (a record and its sign-in way) and out in turn and is killed at random; each time the box
// must read as it was left by the last step the writer reported done or by the one it was taking,
// never as corrupt, and never with a sign-in way that is not its record's.
//
// Writers are forks of this executable. Starting it afresh a thousand times would take minutes,
// and forking the grown test process is slow too, so a small helper forked first thing in main()
// forks each writer. The next writer is forked and warmed up while the current one runs, and
// waits for a signal to begin, so a round costs little more than the saves it kills.

#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "global/helper/box_store.h"
#include "global/user/user_notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

using namespace solvanta;

namespace {
constexpr int kills = 1000;
const QString boxName = QStringLiteral("userBox");

// Record number k. Its long field changes length and letter with k, so a torn or mixed file
// cannot pass for a record.
UserModel recordNumber(int k)
{
    UserModel user;
    user.isLogin = true;
    user.userType = QStringLiteral("T");
    user.id = k;
    user.staffCode = QStringLiteral("S1");
    user.staffName = QStringLiteral("Writer \"%1\"").arg(k);
    user.mappStatusMsg = QString(1024 + k % 97, QChar(u'a' + k % 26));
    return user;
}

SignInWay wayNumber(int k)
{
    return {SignInWay::Kind::Password, QStringLiteral("writer-%1").arg(k)};
}

// Step k of a writer: odd steps sign user k in, record and way together; even steps sign out.
bool takeStep(state::ProviderContainer &container, int k)
{
    const auto users = container.notifier(userProvider);
    return k % 2 ? users->saveUser(recordNumber(k), wayNumber(k)) : users->clearUser();
}

// The box as the app reads it at start-up.
struct Stored {
    std::optional<UserModel> user;
    std::optional<SignInWay> way;
};
Stored storedBox(const QString &directory)
{
    BoxStore store(directory);
    if (!store.init())
        return {};
    ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    state::ProviderContainer container(&time);
    container.overrideWithValue(userBoxProvider, store.openBox(boxName));
    return {container.read(userProvider), container.notifier(userProvider)->signInWay()};
}

// Whether the box shows step k done: user k with its own way after a sign-in, nothing after a
// sign-out.
bool showsStep(const Stored &box, int k)
{
    if (k % 2 == 0)
        return !box.user && !box.way;
    return box.user && *box.user == recordNumber(k) && box.way == wayNumber(k);
}

// Where the test tells the next writer which step it continues from.
QString stepFile(const QString &directory)
{
    return directory + QStringLiteral(".step");
}

#ifdef Q_OS_UNIX
// A fresh fork is slow at everything it does first (each page it writes is copied then), so a
// writer goes once through the whole of its work on a scratch box before it waits for its turn.
void warmUp(const QString &directory)
{
    QTemporaryDir scratch(QFileInfo(directory).path() + QStringLiteral("/warm-XXXXXX"));
    BoxStore store(scratch.path());
    if (!store.init())
        return;
    ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    state::ProviderContainer container(&time);
    container.overrideWithValue(userBoxProvider, store.openBox(boxName));
    takeStep(container, 1);
    takeStep(container, 2);
    Q_UNUSED(storedBox(scratch.path()));
    QFile step(stepFile(directory));
    Q_UNUSED(step.open(QIODevice::ReadOnly));
}

// A writer: continues from the step the test names and takes the next ones until it is killed,
// writing each number to `out` once its step is done (the first number: the step it found done).
[[noreturn]] void runWriter(const QString &directory, int out)
{
    QFile step(stepFile(directory));
    if (!step.open(QIODevice::ReadOnly))
        ::_exit(3);
    const int start = step.readAll().toInt();
    BoxStore store(directory);
    if (!store.init())
        ::_exit(2);
    ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    state::ProviderContainer container(&time);
    container.overrideWithValue(userBoxProvider, store.openBox(boxName));
    // One write per line: a pipe keeps writes this small whole.
    auto report = [out](qint64 k) {
        const QByteArray line = QByteArray::number(k) + '\n';
        if (::write(out, line.constData(), size_t(line.size())) != line.size())
            ::_exit(4);
    };
    report(start);
    for (int k = start + 1;; ++k) {
        if (!takeStep(container, k))
            ::_exit(5);
        report(k);
    }
}

// Forked before anything else runs. Asked to spawn, it forks a writer that waits for SIGUSR1
// before it opens the box, and answers with its pid; asked to reap a pid, it answers with that
// writer's wait status. All writers report on one pipe, read through reports().
class WriterForker
{
public:
    static WriterForker &instance()
    {
        static WriterForker forker;
        return forker;
    }

    // In main(), while the process is still small and has one thread.
    void start()
    {
        int control[2];
        int reportEnds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, control) != 0 || ::pipe(reportEnds) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(control[0]);
            ::close(reportEnds[0]);
            serve(control[1], reportEnds[1]);
        }
        ::close(control[1]);
        ::close(reportEnds[1]);
        if (pid > 0) {
            m_control = control[0];
            m_reports = reportEnds[0];
        }
    }

    [[nodiscard]] bool isRunning() const { return m_control >= 0; }
    [[nodiscard]] int reports() const { return m_reports; }

    pid_t spawn(const QString &directory)
    {
        const QByteArray request = 'S' + directory.toLocal8Bit() + '\n';
        pid_t pid = -1;
        return ask(request, &pid) ? pid : -1;
    }
    // Waits until the writer is gone; its wait status.
    int reap(pid_t pid)
    {
        const QByteArray request = 'R' + QByteArray::number(pid) + '\n';
        int status = -1;
        return ask(request, &status) ? status : -1;
    }

private:
    template<class T>
    bool ask(const QByteArray &request, T *answer)
    {
        if (::write(m_control, request.constData(), size_t(request.size())) != request.size())
            return false;
        auto *bytes = reinterpret_cast<char *>(answer);
        for (size_t done = 0; done < sizeof(T);) {
            const ssize_t got = ::read(m_control, bytes + done, sizeof(T) - done);
            if (got <= 0)
                return false;
            done += size_t(got);
        }
        return true;
    }

    [[noreturn]] static void serve(int control, int reports)
    {
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive the test
#endif
        // Writers inherit the blocked signal and take it with sigwait.
        sigset_t go;
        sigemptyset(&go);
        sigaddset(&go, SIGUSR1);
        ::sigprocmask(SIG_BLOCK, &go, nullptr);

        QByteArray request;
        char c = 0;
        while (::read(control, &c, 1) == 1) {
            if (c != '\n') {
                request += c;
                continue;
            }
            const QByteArray argument = request.mid(1);
            bool sent = false;
            if (request.startsWith('S')) {
                const pid_t pid = ::fork();
                if (pid == 0) {
                    ::close(control);
#ifdef Q_OS_LINUX
                    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
                    warmUp(QString::fromLocal8Bit(argument));
                    int signal = 0;
                    ::sigwait(&go, &signal);
                    runWriter(QString::fromLocal8Bit(argument), reports);
                }
                sent = ::write(control, &pid, sizeof pid) == sizeof pid;
            } else {
                int status = -1;
                ::waitpid(pid_t(argument.toInt()), &status, 0);
                sent = ::write(control, &status, sizeof status) == sizeof status;
            }
            if (!sent)
                break;
            request.clear();
        }
        ::_exit(0); // the test has ended
    }

    int m_control = -1;
    int m_reports = -1;
};

// Kills and reaps the writers a failed round leaves behind.
struct WriterGuard {
    WriterForker &forker;
    QList<pid_t> pids;
    ~WriterGuard()
    {
        for (const pid_t pid : std::as_const(pids)) {
            ::kill(pid, SIGKILL);
            forker.reap(pid);
        }
    }
};

// Reads what `fd` has: until a line is complete, or, with `drain`, until nothing is left.
bool readReports(int fd, QByteArray &text, bool drain)
{
    while (drain || !text.contains('\n')) {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, drain ? 0 : 10000);
        if (ready == 0)
            return drain;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (ready < 0 || got <= 0)
            return false;
        text.append(buffer, got);
    }
    return true;
}
#endif
} // namespace

class TstBoxKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxSurvivesKillsDuringSignInsAndOuts()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs fork and kill");
#else
        WriterForker &forker = WriterForker::instance();
        QVERIFY2(forker.isRunning(), "the writer forker did not start");
        // In memory where there is such a folder: a kill needs no disk, and a save that does not
        // wait for the disk leaves more of the run to the saves being killed.
        QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                              ? QStringLiteral("/dev/shm/solvanta-box-kill-XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/solvanta-box-kill-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString directory = dir.filePath(QStringLiteral("store"));
        {
            BoxStore store(directory);
            QVERIFY(store.init());
            ManualTimeSource time(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
            state::ProviderContainer container(&time);
            container.overrideWithValue(userBoxProvider, store.openBox(boxName));
            QVERIFY(takeStep(container, 1));
        }
        const auto tellNextWriter = [&directory](int step) {
            QFile file(stepFile(directory));
            return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(step)) > 0;
        };

        QElapsedTimer clock;
        clock.start();
        int sawOld = 0;
        int sawNew = 0;
        int leftovers = 0; // kills that left a new file unrenamed beside the box
        int expected = 1;
        // Kills land at a random moment of about the first save and a half of each writer; the
        // time a save takes is learnt as the rounds go, since it depends on the machine's load.
        qint64 sleptUs = 0;
        qint64 savesSeen = 0;
        int windowUs = 20000;

        WriterGuard guard{forker, {}};
        pid_t next = forker.spawn(directory);
        QVERIFY2(next > 0, "cannot fork a writer");
        guard.pids << next;
        for (int round = 0; round < kills; ++round) {
            const pid_t writer = next;
            QVERIFY(tellNextWriter(expected));
            ::kill(writer, SIGUSR1);
            next = forker.spawn(directory);
            QVERIFY2(next > 0, "cannot fork a writer");
            guard.pids << next;

            QByteArray text;
            QVERIFY2(readReports(forker.reports(), text, false), "the writer did not start saving");
            QCOMPARE(text.left(text.indexOf('\n')).toInt(), expected);
            // Real time on purpose: the moment is another process's.
            const int delayUs = int(QRandomGenerator::global()->bounded(windowUs));
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            ::kill(writer, SIGKILL);
            const int status = forker.reap(writer);
            guard.pids.removeOne(writer);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("the writer stopped by itself (%1)").arg(status)));
            // It is gone, so all it wrote is in the pipe.
            QVERIFY(readReports(forker.reports(), text, true));

            const QList<QByteArray> lines = text.split('\n');
            const int saved = lines[lines.size() - 2].toInt(); // the last complete line
            leftovers += int(QDir(directory).entryList(QDir::Files).size()) - 1;
            const Stored box = storedBox(directory);
            QVERIFY2(QDir(directory).entryList({boxName + QStringLiteral(".corrupt-*")}).isEmpty(),
                     qPrintable(QStringLiteral("kill %1 left the box unreadable").arg(round)));
            const bool old = showsStep(box, saved);
            QVERIFY2(old || showsStep(box, saved + 1),
                     qPrintable(QStringLiteral("kill %1 after step %2: record %3, way %4")
                                    .arg(round)
                                    .arg(saved)
                                    .arg(box.user ? QString::number(box.user->id) : QStringLiteral("none"),
                                         box.way ? box.way->id : QStringLiteral("none"))));
            (old ? sawOld : sawNew) += 1;

            sleptUs += delayUs;
            savesSeen += saved - expected;
            if (savesSeen > 0)
                windowUs = int(qBound(qint64(1000), 3 * sleptUs / (2 * savesSeen), qint64(50000)));
            expected = old ? saved : saved + 1;
        }
        // Opening the box drops what an interrupted save left beside it.
        QCOMPARE(QDir(directory).entryList(QDir::Files), QStringList{boxName + QStringLiteral(".json")});
        qInfo("%d kills in %.1f s: %d read as the last step done, %d as the one being taken, %d left a "
              "file beside the box; %d steps taken, kills within %.1f ms of a writer's start",
              kills, double(clock.elapsed()) / 1000, sawOld, sawNew, leftovers, expected, double(windowUs) / 1000);
        // Kills that all fell between steps would prove nothing: some must land while a step is being
        // taken, which leaves its new file beside the box or puts it in place unreported.
        QVERIFY2(leftovers + sawNew > 0, "no kill landed inside a save");
#endif
    }
};

int main(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    WriterForker::instance().start();
#endif
    QCoreApplication app(argc, argv);
    TstBoxKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_box_kill.moc"
