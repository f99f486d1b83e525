#pragma once

#include "core/state/text_form.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace solvanta {
class TimeSource;
}

namespace solvanta::state {

class ElementBase;
class ProviderContainer;

// How a value reads in the update log: absent, an asynchronous value (its data) or a plain value.
struct ValueText {
    bool absent = true;
    bool isAsync = false;
    QString text;
};

class ProviderBase
{
public:
    ProviderBase(QString name, bool autoDispose) : m_name(std::move(name)), m_autoDispose(autoDispose) {}
    virtual ~ProviderBase() = default;
    ProviderBase(const ProviderBase &) = delete;
    ProviderBase &operator=(const ProviderBase &) = delete;

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] bool isAutoDispose() const { return m_autoDispose; }
    [[nodiscard]] virtual QString runtimeType() const = 0;
    // The family this provider is a member of, if any.
    [[nodiscard]] const void *family() const { return m_family; }
    void setFamily(const void *family) { m_family = family; }

    [[nodiscard]] virtual std::shared_ptr<ElementBase> createElement(ProviderContainer &container) const = 0;

private:
    QString m_name;
    bool m_autoDispose;
    const void *m_family = nullptr;
};

class ProviderObserver
{
public:
    virtual ~ProviderObserver() = default;
    // An observer that wants no updates now is not called, and no value text is written for it:
    // the text of a long list is costly to write on every refresh.
    [[nodiscard]] virtual bool wantsUpdates() const { return true; }
    virtual void didUpdateProvider(const ProviderBase &provider, const ValueText &previous, const ValueText &next,
                                   ProviderContainer &container) = 0;
};

// Keeps a provider alive without watching it; closing it lets the provider be disposed.
class KeepAliveLink
{
public:
    KeepAliveLink() = default;
    KeepAliveLink(std::weak_ptr<ElementBase> element, quint64 id) : m_element(std::move(element)), m_id(id) {}
    void close();
    [[nodiscard]] bool isOpen() const;

private:
    std::weak_ptr<ElementBase> m_element;
    quint64 m_id = 0;
};

// A listener on one provider; it keeps the provider alive until destroyed.
class ProviderSubscription
{
public:
    ProviderSubscription() = default;
    ProviderSubscription(std::weak_ptr<ElementBase> element, quint64 id) : m_element(std::move(element)), m_id(id) {}
    ProviderSubscription(ProviderSubscription &&other) noexcept { *this = std::move(other); }
    ProviderSubscription &operator=(ProviderSubscription &&other) noexcept;
    ProviderSubscription(const ProviderSubscription &) = delete;
    ProviderSubscription &operator=(const ProviderSubscription &) = delete;
    ~ProviderSubscription() { close(); }

    void close();
    [[nodiscard]] bool isActive() const { return !m_element.expired(); }
    [[nodiscard]] std::shared_ptr<ElementBase> element() const { return m_element.lock(); }

private:
    std::weak_ptr<ElementBase> m_element;
    quint64 m_id = 0;
};

enum class BuildReason { First, Refresh, Reload };

// A provider's live state in one container, with its place in the dependency graph.
class ElementBase : public std::enable_shared_from_this<ElementBase>
{
public:
    ElementBase(ProviderContainer &container, const ProviderBase &provider);
    virtual ~ElementBase() = default;

    [[nodiscard]] const ProviderBase &provider() const { return *m_provider; }
    [[nodiscard]] ProviderContainer &container() const { return *m_container; }
    [[nodiscard]] quint64 generation() const { return m_generation; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    [[nodiscard]] bool isBuilding() const { return m_building; }
    // Whether a fetch of this element is out, when one last succeeded, and whether one failed since.
    [[nodiscard]] bool isFetching() const { return m_fetching; }
    [[nodiscard]] const QDateTime &lastSuccess() const { return m_lastSuccess; }
    [[nodiscard]] bool failedSinceSuccess() const { return m_failedSinceSuccess; }
    // Whether the element fetches itself again on a timer (a polled list), or only when asked.
    [[nodiscard]] bool polls() const { return m_polls; }
    void setPolls() { m_polls = true; }
    [[nodiscard]] bool hasListeners() const { return !m_dependents.empty() || !m_subscribers.empty(); }
    [[nodiscard]] bool mustStayAlive() const;

    void ensureBuilt();
    void markDirty(BuildReason reason);
    // Refreshes now, or once the fetch in flight has delivered: a refresh never abandons an answer
    // that is on its way, so a service slower than the refresh still shows its lists.
    void refreshWhenSettled();

    // Graph edges, kept by the container.
    void watchDependency(const std::shared_ptr<ElementBase> &dependency, std::function<bool()> changed);
    void addDependent(ElementBase *dependent, std::function<bool()> changed);
    void removeDependent(ElementBase *dependent);
    quint64 addSubscriber(std::function<void()> onChange);
    void removeSubscriber(quint64 id);
    quint64 addKeepAlive();
    void removeKeepAlive(quint64 id);
    [[nodiscard]] bool hasKeepAlive(quint64 id) const { return m_keepAlive.contains(id); }

    void onDispose(std::function<void()> fn) { m_onDispose.push_back(std::move(fn)); }
    void onCancel(std::function<void()> fn) { m_onCancel.push_back(std::move(fn)); }
    void onResume(std::function<void()> fn) { m_onResume.push_back(std::move(fn)); }

    void dispose();

protected:
    virtual void performBuild(BuildReason reason) = 0;
    [[nodiscard]] virtual ValueText valueText() const = 0;
    // The value's text when an observer will read it, else nothing.
    [[nodiscard]] ValueText observedText() const;
    // Tells observers, listeners and dependents that the value moved on from `previous`.
    void notifyChanged(const ValueText &previous);
    [[nodiscard]] bool hasBuilt() const { return m_built; }
    // An asynchronous element says when its fetch leaves and when its answer has been taken.
    void fetchStarted() { m_fetching = true; }
    void fetchSettled(bool succeeded);

private:
    friend class ProviderContainer;
    void rebuild(BuildReason reason);
    void runDisposeCallbacks();
    void listenerRemoved();
    void listenerAdded();

    ProviderContainer *m_container;
    const ProviderBase *m_provider;
    quint64 m_generation = 0;
    bool m_built = false;
    bool m_dirty = false;
    bool m_building = false;
    bool m_disposed = false;
    bool m_cancelled = false;
    bool m_fetching = false;
    bool m_refreshDue = false;
    bool m_failedSinceSuccess = false;
    bool m_polls = false;
    QDateTime m_lastSuccess;
    BuildReason m_pendingReason = BuildReason::Refresh;

    std::map<ElementBase *, std::shared_ptr<ElementBase>> m_watching;
    std::map<ElementBase *, std::function<bool()>> m_dependents;
    std::map<quint64, std::function<void()>> m_subscribers;
    std::map<quint64, bool> m_keepAlive;
    quint64 m_nextId = 1;

    std::vector<std::function<void()>> m_onDispose;
    std::vector<std::function<void()>> m_onCancel;
    std::vector<std::function<void()>> m_onResume;
};

// The handle a provider's build (and a notifier) uses to reach the container.
class Ref
{
public:
    Ref() = default;
    explicit Ref(ElementBase &element);

    [[nodiscard]] ProviderContainer &container() const { return *m_container; }
    [[nodiscard]] TimeSource &time() const;
    // True while the build that received this ref is the element's current one.
    [[nodiscard]] bool mounted() const;
    [[nodiscard]] bool hasListeners() const;

    template<class P>
    auto watch(const P &provider) const;
    template<class P, class F>
    auto select(const P &provider, F selector) const;
    template<class P>
    auto read(const P &provider) const;
    template<class P>
    auto notifier(const P &provider) const;
    void invalidate(const ProviderBase &provider) const;
    void invalidateSelf() const;
    // See ElementBase::refreshWhenSettled().
    void refreshSelfWhenSettled() const;
    // Marks the element as one that fetches itself again on a timer.
    void markPolling() const;

    void onDispose(std::function<void()> fn) const;
    void onCancel(std::function<void()> fn) const;
    void onResume(std::function<void()> fn) const;
    KeepAliveLink keepAlive() const;

private:
    std::shared_ptr<ElementBase> current() const;

    ProviderContainer *m_container = nullptr;
    std::weak_ptr<bool> m_containerAlive;
    std::weak_ptr<ElementBase> m_element;
    quint64 m_generation = 0;
};

// Owns every provider's state. One per process; tests make their own.
class ProviderContainer : public QObject
{
    Q_OBJECT
public:
    explicit ProviderContainer(TimeSource *time, QObject *parent = nullptr);
    ~ProviderContainer() override;

    [[nodiscard]] TimeSource &time() const { return *m_time; }
    void addObserver(ProviderObserver *observer) { m_observers.push_back(observer); }
    // Whether any observer wants updates now; value texts are written only then.
    [[nodiscard]] bool isObserved() const;

    // Replaces how a provider builds in this container (start-up gives the opened box this way).
    template<class P, class V>
    void overrideWithValue(const P &provider, V value);
    void overrideElement(const ProviderBase &provider,
                         std::function<std::shared_ptr<ElementBase>(ProviderContainer &)> factory);

    template<class P>
    auto read(const P &provider);
    template<class P>
    auto notifier(const P &provider);
    // Calls `onChange` after every change of the provider's value while the subscription lives.
    ProviderSubscription listen(const ProviderBase &provider, std::function<void()> onChange);

    void invalidate(const ProviderBase &provider);
    void invalidateFamily(const void *family);
    [[nodiscard]] bool exists(const ProviderBase &provider) const;

    std::shared_ptr<ElementBase> element(const ProviderBase &provider);
    [[nodiscard]] std::shared_ptr<bool> aliveToken() const { return m_alive; }

    // Groups work so that rebuilds and disposals happen once the outermost operation ends.
    class Batch
    {
    public:
        explicit Batch(ProviderContainer &container) : m_container(container) { ++m_container.m_depth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ProviderContainer &m_container;
    };

private:
    friend class ElementBase;
    void scheduleRebuild(ElementBase *element);
    void scheduleDisposeCheck(ElementBase *element);
    void flush();
    void report(const ProviderBase &provider, const ValueText &previous, const ValueText &next);
    void forget(ElementBase *element);

    TimeSource *m_time;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<ProviderObserver *> m_observers;
    std::unordered_map<const ProviderBase *, std::shared_ptr<ElementBase>> m_elements;
    std::unordered_map<const ProviderBase *, std::function<std::shared_ptr<ElementBase>(ProviderContainer &)>>
        m_overrides;
    int m_depth = 0;
    bool m_flushing = false;
    std::deque<std::weak_ptr<ElementBase>> m_rebuildQueue;
    std::deque<std::weak_ptr<ElementBase>> m_disposeQueue;
};

} // namespace solvanta::state
