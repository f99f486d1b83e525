/*
 * Exercises the provider container against a manual clock and a fake fetch source whose fetches
 * stay suspended until the test completes them. init builds a fresh clock, a container on it and a
 * FakeSource, and points the global source at it so that the namespace-scope providers fetch from
 * this test's fake. Each test then steps through loading, refreshing, caching, disposal and
 * superseded results by advancing the clock and completing fetches by index. nameBuilds and
 * personTexts are reset per test so rebuilds and text formatting can be counted.
 */
#include "core/state/providers.h"
#include "core/time/time_source.h"
#include "test_main.h"
#include "utils/extensions/cache_extension.h"

#include <QTest>

using namespace solvanta;
using namespace solvanta::state;
using namespace std::chrono_literals;

namespace {

// A fake remote list: each fetch is counted and completes when the test says so.
struct FakeSource {
    int fetches = 0;
    std::vector<std::function<void(int)>> pending;
    // Counts the call, then suspends until complete hands it a value; a negative value becomes a
    // failure whose message carries the number, for example -1 gives "failed -1".
    QCoro::Task<Outcome<int>> fetch()
    {
        ++fetches;
        struct Awaiter {
            FakeSource *source;
            int result = 0;
            // Always suspends, so no fetch finishes before the test completes it.
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h)
            {
                // The awaiter lives in the suspended coroutine frame, so capturing this stays
                // valid until the callback resumes it.
                source->pending.emplace_back([this, h](int value) {
                    result = value;
                    h.resume();
                });
            }
            int await_resume() const noexcept { return result; }
        };
        const int value = co_await Awaiter{this};
        if (value < 0)
            co_return Outcome<int>::fail(QStringLiteral("failed %1").arg(value));
        co_return Outcome<int>::ok(value);
    }
    // Entries are never removed, so an index counts fetches from the start of the test: 0 is
    // always the first fetch.
    void complete(size_t index, int value)
    {
        // Copied before calling because resuming can start another fetch, which appends to pending
        // and may move the stored callback.
        auto fn = pending.at(index);
        fn(value);
    }
    void completeLast(int value) { complete(pending.size() - 1, value); }
};

// Set by init to the current test's fake; the provider lambdas below read it when they fetch.
FakeSource *source = nullptr;

// Like a repository provider: every build makes a new instance.
const Provider<std::shared_ptr<int>> inputProvider{QStringLiteral("inputProvider"),
                                                   [](const Ref &) { return std::make_shared<int>(1); }};

// Caches only after a successful fetch, so a failure is disposed of as soon as nobody watches it;
// the tests show the cache lasting more than 4 and less than 6 seconds.
const FutureProvider<int> cachedListProvider{QStringLiteral("cachedListProvider"),
                                             [](Ref ref) -> QCoro::Task<Outcome<int>> {
                                                 auto outcome = co_await source->fetch();
                                                 if (outcome.isOk())
                                                     CacheExtension::cacheFor(ref);
                                                 co_return outcome;
                                             }};

const FutureProvider<int> pollingProvider{QStringLiteral("pollingProvider"), [](Ref ref) -> QCoro::Task<Outcome<int>> {
                                              // Registered before awaiting the fetch; the tests
                                              // show a refresh every five seconds.
                                              CacheExtension::autoRefresh(ref);
                                              co_return co_await source->fetch();
                                          }};

const FutureProvider<int> dependentProvider{
    QStringLiteral("dependentProvider"), [](Ref ref) -> QCoro::Task<Outcome<int>> {
        // Watched before the fetch, so invalidating inputProvider rebuilds this provider; a fetch
        // of 5 yields 6.
        const int input = *ref.watch(inputProvider);
        auto outcome = co_await source->fetch();
        co_return outcome.isOk() ? Outcome<int>::ok(outcome.value() + input) : outcome;
    }};

// Counts Person::toString calls to show when value texts are actually produced.
int personTexts = 0;

struct Person {
    QString name;
    int age = 0;
    QString toString() const
    {
        ++personTexts;
        return name;
    }
};

// Records the updates it is given while it wants them.
struct RecordingObserver : ProviderObserver {
    // Starts false, so the container must skip building value texts for this observer until a test
    // sets it.
    bool wanted = false;
    QStringList updates;
    [[nodiscard]] bool wantsUpdates() const override { return wanted; }
    void didUpdateProvider(const ProviderBase &provider, const ValueText &previous, const ValueText &next,
                           ProviderContainer &) override
    {
        // Writes "name previous next", with null for an absent previous value.
        updates << provider.name() + u' ' + (previous.absent ? QStringLiteral("null") : previous.text) + u' ' +
                next.text;
    }
};

class PersonNotifier : public NotifierOf<PersonNotifier, Person>
{
public:
    // Each setter rebuilds the whole Person from the current state, changing only one field.
    void setAge(int age) { setState({state().name, age}); }
    void setName(const QString &name) { setState({name, state().age}); }

protected:
    // Every new element starts as Ann, 30; disposal followed by a read brings this value back.
    Person build() override { return {QStringLiteral("Ann"), 30}; }
};
const NotifierProvider<PersonNotifier> personProvider{QStringLiteral("personProvider")};

int nameBuilds = 0;
const Provider<QString> nameProvider{QStringLiteral("nameProvider"), [](const Ref &ref) {
                                         ++nameBuilds;
                                         // Selecting only the name means age changes do not
                                         // rebuild this provider; nameBuilds counts the rebuilds.
                                         return ref.select(personProvider, [](const Person &p) { return p.name; });
                                     }};

const FutureFamily<int, QString> familyProvider{
    QStringLiteral("familyProvider"),
    [](Ref, QString) -> QCoro::Task<Outcome<int>> { co_return co_await source->fetch(); }};

} // namespace

class TstStateContainer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ManualTimeSource> m_time;
    std::unique_ptr<ProviderContainer> m_container;
    std::unique_ptr<FakeSource> m_source;

    template<class T>
    const AsyncValue<T> &valueOf(const FutureProvider<T> &provider)
    {
        // Dereferences the container's element, so the provider must exist in the container when
        // this is called.
        return FutureProvider<T>::valueOf(*m_container->element(provider));
    }

private Q_SLOTS:
    void init()
    {
        // The clock starts at a fixed instant and moves only when a test advances it.
        m_time = std::make_unique<ManualTimeSource>(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        m_container = std::make_unique<ProviderContainer>(m_time.get());
        m_source = std::make_unique<FakeSource>();
        source = m_source.get();
        nameBuilds = 0;
        personTexts = 0;
    }
    void cleanup()
    {
        // The container is torn down before the fake source its providers fetch from.
        m_container.reset();
        m_source.reset();
    }

    // While watched, the value is 7; unwatched, the cache keeps it, and relistening at 4 s shows
    // the data with no second fetch.
    void returningWithinCacheTimeShowsCachedValueWithoutFetch()
    {
        {
            auto watch = m_container->listen(cachedListProvider, [] {});
            m_source->completeLast(7);
            QCOMPARE(*valueOf(cachedListProvider).value(), 7);
        }
        m_time->advance(4s);
        QVERIFY(m_container->exists(cachedListProvider));
        auto again = m_container->listen(cachedListProvider, [] {});
        QCOMPARE(m_source->fetches, 1);
        QCOMPARE(valueOf(cachedListProvider).shown(), AsyncValue<int>::Shown::Data);
        QCOMPARE(*valueOf(cachedListProvider).value(), 7);
        // Coming back stopped the timer: the value outlives the original five seconds.
        m_time->advance(10s);
        QVERIFY(m_container->exists(cachedListProvider));
    }

    void returningAfterCacheTimeFetchesAgain()
    {
        {
            auto watch = m_container->listen(cachedListProvider, [] {});
            m_source->completeLast(7);
        }
        // Six seconds is past the cache time, so the element is gone and relistening fetches again
        // and shows loading.
        m_time->advance(6s);
        QVERIFY(!m_container->exists(cachedListProvider));
        auto again = m_container->listen(cachedListProvider, [] {});
        QCOMPARE(m_source->fetches, 2);
        QVERIFY(valueOf(cachedListProvider).isLoading());
    }

    void failedFetchIsNotCached()
    {
        {
            auto watch = m_container->listen(cachedListProvider, [] {});
            m_source->completeLast(-1);
            QCOMPARE(valueOf(cachedListProvider).error()->message, QStringLiteral("failed -1"));
        }
        // No cacheFor ran after the failure, so the element is disposed of as soon as the watch
        // ends.
        QVERIFY(!m_container->exists(cachedListProvider));
    }

    void autoRefreshFetchesEveryFiveSecondsWithoutShowingLoading()
    {
        QList<AsyncValue<int>::Shown> seen;
        // Records what the listener sees on every change; the initial loading state is cleared
        // from the list once the first fetch completes.
        auto watch = m_container->listen(pollingProvider, [&] { seen << valueOf(pollingProvider).shown(); });
        m_source->completeLast(1);
        seen.clear();
        // Each five-second step starts fetch i; until it completes, the old data stays shown and
        // isRefreshing is true.
        for (int i = 2; i <= 4; ++i) {
            m_time->advance(5s);
            QCOMPARE(m_source->fetches, i);
            QCOMPARE(valueOf(pollingProvider).shown(), AsyncValue<int>::Shown::Data);
            QVERIFY(valueOf(pollingProvider).isRefreshing());
            m_source->completeLast(i);
            QCOMPARE(*valueOf(pollingProvider).value(), i);
        }
        QVERIFY(!seen.contains(AsyncValue<int>::Shown::Loading));
        // One pending refresh timer at a time.
        QCOMPARE(m_time->pendingTimers(), 1);
    }

    void autoRefreshKeepsPollingWhileFetchFails()
    {
        auto watch = m_container->listen(pollingProvider, [] {});
        // A failed first fetch leaves only the error to show, but polling goes on and the next
        // success shows data.
        m_source->completeLast(-2);
        QCOMPARE(valueOf(pollingProvider).shown(), AsyncValue<int>::Shown::Error);
        m_time->advance(5s);
        QCOMPARE(m_source->fetches, 2);
        QCOMPARE(valueOf(pollingProvider).shown(), AsyncValue<int>::Shown::Error);
        m_source->completeLast(3);
        QCOMPARE(valueOf(pollingProvider).shown(), AsyncValue<int>::Shown::Data);
    }

    void disposalStopsBothTimers()
    {
        const FutureProvider<int> both{QStringLiteral("both"), [](Ref ref) -> QCoro::Task<Outcome<int>> {
                                           CacheExtension::autoRefresh(ref);
                                           auto outcome = co_await source->fetch();
                                           if (outcome.isOk())
                                               CacheExtension::cacheFor(ref);
                                           co_return outcome;
                                       }};
        {
            auto watch = m_container->listen(both, [] {});
            m_source->completeLast(1);
            // Watched, only the refresh timer runs; on unwatching, the cache timer joins it.
            QCOMPARE(m_time->pendingTimers(), 1);
        }
        QCOMPARE(m_time->pendingTimers(), 2); // refresh and cache timers
        m_time->advance(5s);                  // the refresh falls due first: it only marks the unwatched value stale
        QCOMPARE(m_source->fetches, 1);
        // At 6 s the cache expires: the element is disposed of, both timers stop, and later time
        // brings no fetch.
        m_time->advance(1s);
        QVERIFY(!m_container->exists(both));
        QCOMPARE(m_time->pendingTimers(), 0);
        m_time->advance(30s);
        QCOMPARE(m_source->fetches, 1);
    }

    // The self-refresh never abandons a fetch in flight: it waits for its answer, then fetches at once.
    void selfRefreshWaitsForTheFetchInFlight()
    {
        auto watch = m_container->listen(pollingProvider, [] {});
        // The refresh falls due at 5 s while fetch 0 is still pending, so no second fetch starts.
        m_time->advance(5s);
        QCOMPARE(m_source->fetches, 1);
        m_time->advance(2s);
        // Completing at 7 s sets 10 and starts the owed fetch at once.
        m_source->complete(0, 10);
        QCOMPARE(*valueOf(pollingProvider).value(), 10);
        QCOMPARE(m_source->fetches, 2);
        m_source->completeLast(11);
        // The next timer counts from that completion: nothing at 11 s, the third fetch at 12 s.
        m_time->advance(4s);
        QCOMPARE(m_source->fetches, 2);
        m_time->advance(1s);
        QCOMPARE(m_source->fetches, 3);
    }

    void newerFetchWinsOverSupersededOne()
    {
        auto watch = m_container->listen(pollingProvider, [] {});
        m_container->invalidate(pollingProvider); // a refresh asked for while the first fetch is pending
        QCOMPARE(m_source->pending.size(), size_t(2));
        // The second fetch, started by invalidate, completes first and sets 20.
        m_source->complete(1, 20);
        QCOMPARE(*valueOf(pollingProvider).value(), 20);
        m_source->complete(0, 10); // the older result arrives late and is dropped
        QCOMPARE(*valueOf(pollingProvider).value(), 20);
    }

    void invalidatingComputedProviderReloadsDependentsShowingLoading()
    {
        auto watch = m_container->listen(dependentProvider, [] {});
        m_source->completeLast(5);
        QCOMPARE(*valueOf(dependentProvider).value(), 6);
        // Its input changed, so this is a reload: the old 6 is not shown, loading is, and 8 + 1
        // gives 9.
        m_container->invalidate(inputProvider);
        QCOMPARE(m_source->fetches, 2);
        QCOMPARE(valueOf(dependentProvider).shown(), AsyncValue<int>::Shown::Loading);
        QVERIFY(valueOf(dependentProvider).isReloading());
        m_source->completeLast(8);
        QCOMPARE(*valueOf(dependentProvider).value(), 9);
    }

    void invalidatingAsyncProviderRefreshesKeepingData()
    {
        auto watch = m_container->listen(dependentProvider, [] {});
        m_source->completeLast(5);
        // Invalidating the async provider itself is a refresh: 6 stays on screen while fetch 2
        // runs.
        m_container->invalidate(dependentProvider);
        QCOMPARE(m_source->fetches, 2);
        QCOMPARE(valueOf(dependentProvider).shown(), AsyncValue<int>::Shown::Data);
        QCOMPARE(*valueOf(dependentProvider).value(), 6);
    }

    // A failed refresh keeps the data on screen and says it failed; a failed reload (its inputs
    // changed) has no data of its inputs to show, so it shows the error.
    void failedRefreshKeepsDataFailedReloadDoesNot()
    {
        auto watch = m_container->listen(dependentProvider, [] {});
        m_source->completeLast(5);
        m_container->invalidate(dependentProvider);
        m_source->completeLast(-1);
        QCOMPARE(valueOf(dependentProvider).shown(), AsyncValue<int>::Shown::Data);
        // shownData keeps 6 while error carries the failure, so a screen can show both.
        QCOMPARE(*valueOf(dependentProvider).shownData(), 6);
        QCOMPARE(valueOf(dependentProvider).error()->message, QStringLiteral("failed -1"));
        // Refreshing again after the failure still shows the data.
        m_container->invalidate(dependentProvider);
        QCOMPARE(valueOf(dependentProvider).shown(), AsyncValue<int>::Shown::Data);
        m_source->completeLast(-1);

        // Changing the input turns the next failure into a reload error with no data left to show.
        m_container->invalidate(inputProvider);
        m_source->completeLast(-3);
        QCOMPARE(valueOf(dependentProvider).shown(), AsyncValue<int>::Shown::Error);
        QVERIFY(!valueOf(dependentProvider).shownData());
    }

    // Screens tell "nothing new" by the value's address: an equal answer keeps the value held.
    void refreshBringingAnEqualValueKeepsTheValueHeld()
    {
        auto watch = m_container->listen(pollingProvider, [] {});
        m_source->completeLast(5);
        // Equality of this shared pointer is how screens detect that nothing changed.
        const auto held = valueOf(pollingProvider).sharedValue();
        m_time->advance(5s);
        QCOMPARE(valueOf(pollingProvider).sharedValue(), held); // refreshing over it
        // An equal result keeps the held pointer; only 6, a different value, replaces it.
        m_source->completeLast(5);
        QCOMPARE(valueOf(pollingProvider).sharedValue(), held);
        m_time->advance(5s);
        m_source->completeLast(6);
        QVERIFY(valueOf(pollingProvider).sharedValue() != held);
        QCOMPARE(*valueOf(pollingProvider).value(), 6);
    }

    void selectRebuildsOnlyWhenItsFieldChanges()
    {
        auto watch = m_container->listen(nameProvider, [] {});
        QCOMPARE(nameBuilds, 1);
        auto person = m_container->notifier(personProvider);
        // An age change leaves the selected name equal, so nameProvider is not rebuilt.
        person->setAge(31);
        QCOMPARE(nameBuilds, 1);
        person->setName(QStringLiteral("Bob"));
        QCOMPARE(nameBuilds, 2);
        QCOMPARE(m_container->read(nameProvider), QStringLiteral("Bob"));
    }

    void familyMembersWithEqualKeysAreTheSameMember()
    {
        // Equal keys return the same member object, so they share one element and one fetch.
        const auto &a = familyProvider(QStringLiteral("01/06/2025"));
        const auto &b = familyProvider(QStringLiteral("01/06/2025"));
        const auto &c = familyProvider(QStringLiteral("01/07/2025"));
        QCOMPARE(&a, &b);
        QVERIFY(&a != &c);
        auto w1 = m_container->listen(a, [] {});
        auto w2 = m_container->listen(b, [] {});
        QCOMPARE(m_source->fetches, 1);
        auto w3 = m_container->listen(c, [] {});
        QCOMPARE(m_source->fetches, 2);
        // Refetches both live members at once: two more fetches, four in all.
        m_container->invalidateFamily(&familyProvider);
        QCOMPARE(m_source->fetches, 4);
    }

    void unwatchedAutoDisposeProviderIsDisposed()
    {
        // Held in a unique_ptr so the subscription can be dropped at a chosen point mid-test.
        auto watch = std::make_unique<ProviderSubscription>(m_container->listen(personProvider, [] {}));
        m_container->notifier(personProvider)->setAge(40);
        QCOMPARE(m_container->read(personProvider).age, 40);
        watch.reset();
        QVERIFY(!m_container->exists(personProvider));
        // Reading after disposal builds a new element, so the age is back to 30.
        QCOMPARE(m_container->read(personProvider).age, 30);
    }

    void valueTextsAreWrittenOnlyForAnObserverThatWantsThem()
    {
        RecordingObserver observer;
        m_container->addObserver(&observer);
        auto watch = m_container->listen(personProvider, [] {});
        m_container->notifier(personProvider)->setName(QStringLiteral("Bob"));
        QCOMPARE(observer.updates, QStringList());
        // Zero toString calls show that value texts are produced only when an observer wants them.
        QCOMPARE(personTexts, 0);

        observer.wanted = true;
        m_container->notifier(personProvider)->setName(QStringLiteral("Cid"));
        // Texts come from Person::toString, which returns the name, so the update reads Bob then
        // Cid.
        QCOMPARE(observer.updates, QStringList{"personProvider Bob Cid"});
    }

    void lateResultOfDisposedProviderIsDropped()
    {
        {
            auto watch = m_container->listen(pollingProvider, [] {});
        }
        QVERIFY(!m_container->exists(pollingProvider));
        // Completing the disposed element's pending fetch must not bring it back.
        m_source->completeLast(4); // must not touch the disposed element
        QVERIFY(!m_container->exists(pollingProvider));
    }
};

SOLVANTA_GUILESS_TEST(TstStateContainer)
#include "tst_state_container.moc"
