/*
 * Elements hold each provider's built state for one container: they rebuild when dirty, track
 * dependents, subscribers and keep-alive links, and dispose once an auto-dispose provider loses
 * all of these. The container creates elements on demand, from an override factory or the
 * provider. It defers rebuilds and dispose checks through two queues, which it drains when the
 * outermost Batch closes. A Ref is one build's handle and reaches its element only while the
 * container lives and the element is still at that build's generation. Subscriptions and
 * keep-alive links hold weak element references and release them inside a batch.
 */
#include "core/state/provider_container.h"

#include "core/time/time_source.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace solvanta::state {

// ---------------------------------------------------------------------------------------------

void KeepAliveLink::close()
{
    auto element = m_element.lock();
    // The link is emptied first, so closing twice does nothing and a dead element is skipped.
    m_element.reset();
    if (!element)
        return;
    // Removal schedules a dispose check; the batch runs it when this scope ends.
    ProviderContainer::Batch batch(element->container());
    element->removeKeepAlive(m_id);
}

bool KeepAliveLink::isOpen() const
{
    auto element = m_element.lock();
    // A rebuild clears every link, so a link taken by an earlier build reads as closed.
    return element && !element->isDisposed() && element->hasKeepAlive(m_id);
}

ProviderSubscription &ProviderSubscription::operator=(ProviderSubscription &&other) noexcept
{
    // The current subscription is closed before taking over the other's, and the moved-from one is
    // emptied so closing it removes nothing.
    if (this != &other) {
        close();
        m_element = std::move(other.m_element);
        m_id = other.m_id;
        other.m_element.reset();
    }
    return *this;
}

void ProviderSubscription::close()
{
    auto element = m_element.lock();
    m_element.reset();
    if (!element)
        return;
    ProviderContainer::Batch batch(element->container());
    element->removeSubscriber(m_id);
}

// ---------------------------------------------------------------------------------------------

ElementBase::ElementBase(ProviderContainer &container, const ProviderBase &provider)
    : m_container(&container),
      m_provider(&provider)
{}

bool ElementBase::mustStayAlive() const
{
    // An auto-dispose provider with no listeners and no keep-alive link may be disposed; a
    // provider that is not auto-dispose never is.
    return !m_provider->isAutoDispose() || hasListeners() || !m_keepAlive.empty();
}

void ElementBase::ensureBuilt()
{
    // A listener may read a provider while it is publishing its own new state: it gets that state.
    if (m_disposed || m_building)
        return;
    // A first read builds with BuildReason::First; after that, only a dirty element rebuilds, with
    // the reason markDirty recorded.
    if (!m_built)
        rebuild(BuildReason::First);
    else if (m_dirty)
        rebuild(m_pendingReason);
}

void ElementBase::markDirty(BuildReason reason)
{
    if (m_disposed)
        return;
    // Reload outranks Refresh: once the element is dirty, a later Reload upgrades the pending
    // reason, but a later Refresh never downgrades it. For example, Refresh then Reload rebuilds
    // once, as Reload.
    if (m_dirty) {
        if (reason == BuildReason::Reload)
            m_pendingReason = reason;
    } else {
        m_dirty = true;
        m_pendingReason = reason;
    }
    // This is queued even when already dirty; the flush rebuilds only elements still dirty and
    // listened to, so repeat entries are skipped.
    m_container->scheduleRebuild(this);
}

void ElementBase::refreshWhenSettled()
{
    // While a fetch is in flight, the refresh waits for fetchSettled instead of building now.
    if (m_fetching)
        m_refreshDue = true;
    else
        markDirty(BuildReason::Refresh);
}

void ElementBase::fetchSettled(bool succeeded)
{
    m_fetching = false;
    m_failedSinceSuccess = !succeeded;
    if (succeeded)
        m_lastSuccess = m_container->time().now();
    // A refresh requested during the fetch runs now, once, however many were requested.
    if (std::exchange(m_refreshDue, false))
        markDirty(BuildReason::Refresh);
}

void ElementBase::rebuild(BuildReason reason)
{
    // Keeps this element alive until the rebuild returns, whatever the build does to its other
    // owners.
    auto keep = shared_from_this();
    ProviderContainer::Batch batch(*m_container);
    // Dispose hooks of the previous build run before the new build registers its own.
    if (m_built)
        runDisposeCallbacks();
    // Keep-alive links belong to the build that took them.
    m_keepAlive.clear();
    m_dirty = false;
    m_fetching = false;
    m_refreshDue = false;
    // The new generation makes every Ref from earlier builds stale.
    ++m_generation;
    m_building = true;
    // Dependencies are collected again during the build, and those not read again are unwatched
    // only afterwards. A dependency read again therefore never loses its last listener, and never
    // cancels, in between.
    auto previous = std::move(m_watching);
    m_watching.clear();
    performBuild(reason);
    m_building = false;
    m_built = true;
    for (auto &[raw, dependency] : previous) {
        if (!m_watching.contains(raw))
            dependency->removeDependent(this);
    }
    // An element built only by a read, with no listeners, is reconsidered for disposal.
    m_container->scheduleDisposeCheck(this);
}

void ElementBase::runDisposeCallbacks()
{
    // Hooks are moved out before running, so a hook that registers new ones does not alter this
    // list. Cancel and resume hooks belong to the same build and are dropped without running.
    auto callbacks = std::move(m_onDispose);
    m_onDispose.clear();
    m_onCancel.clear();
    m_onResume.clear();
    for (auto &fn : callbacks)
        fn();
}

void ElementBase::watchDependency(const std::shared_ptr<ElementBase> &dependency, std::function<bool()> changed)
{
    // Keyed by raw pointer, so reading the same dependency twice in one build registers it once;
    // the shared pointer keeps it alive while it is watched.
    m_watching[dependency.get()] = dependency;
    dependency->addDependent(this, std::move(changed));
}

void ElementBase::addDependent(ElementBase *dependent, std::function<bool()> changed)
{
    const bool had = hasListeners();
    m_dependents[dependent] = std::move(changed);
    if (!had)
        listenerAdded();
}

void ElementBase::removeDependent(ElementBase *dependent)
{
    if (m_dependents.erase(dependent) > 0)
        listenerRemoved();
}

quint64 ElementBase::addSubscriber(std::function<void()> onChange)
{
    const bool had = hasListeners();
    // Subscribers and keep-alive links draw ids from one counter, so no id repeats within an
    // element.
    const quint64 id = m_nextId++;
    m_subscribers[id] = std::move(onChange);
    if (!had)
        listenerAdded();
    return id;
}

void ElementBase::removeSubscriber(quint64 id)
{
    if (m_subscribers.erase(id) > 0)
        listenerRemoved();
}

quint64 ElementBase::addKeepAlive()
{
    const quint64 id = m_nextId++;
    m_keepAlive[id] = true;
    return id;
}

void ElementBase::removeKeepAlive(quint64 id)
{
    // Dropping a link may leave nothing holding the element, so disposal is reconsidered.
    if (m_keepAlive.erase(id) > 0)
        m_container->scheduleDisposeCheck(this);
}

void ElementBase::listenerAdded()
{
    // Resume runs only after a cancel; the first listener on a fresh element runs nothing.
    if (!m_cancelled)
        return;
    m_cancelled = false;
    // Copied so a hook that adds or removes hooks does not disturb the loop.
    auto callbacks = m_onResume;
    for (auto &fn : callbacks)
        fn();
}

void ElementBase::listenerRemoved()
{
    // Cancel fires when the last listener goes; the dispose check that follows can still be
    // stopped by a keep-alive link or a provider that is not auto-dispose.
    if (hasListeners() || m_disposed)
        return;
    m_cancelled = true;
    auto callbacks = m_onCancel;
    for (auto &fn : callbacks)
        fn();
    m_container->scheduleDisposeCheck(this);
}

ValueText ElementBase::observedText() const
{
    return m_container->isObserved() ? valueText() : ValueText{};
}

void ElementBase::notifyChanged(const ValueText &previous)
{
    ProviderContainer::Batch batch(*m_container);
    if (m_container->isObserved())
        m_container->report(*m_provider, previous, valueText());
    // Snapshots let callbacks unsubscribe others; the contains check skips any that were removed
    // during the loop.
    const auto subscribers = m_subscribers;
    for (const auto &[id, fn] : subscribers) {
        if (m_subscribers.contains(id))
            fn();
    }
    const auto dependents = m_dependents;
    for (const auto &[dependent, changed] : dependents) {
        // A dependent is marked dirty, always as Reload, only when its changed check returns true.
        if (m_dependents.contains(dependent) && changed())
            dependent->markDirty(BuildReason::Reload);
    }
}

void ElementBase::dispose()
{
    if (m_disposed)
        return;
    // Holds the element while it removes itself from the container's map.
    auto keep = shared_from_this();
    m_disposed = true;
    runDisposeCallbacks();
    auto watching = std::move(m_watching);
    m_watching.clear();
    for (auto &[raw, dependency] : watching)
        dependency->removeDependent(this);
    m_container->forget(this);
}

// ---------------------------------------------------------------------------------------------

Ref::Ref(ElementBase &element)
    : m_container(&element.container()),
      m_containerAlive(element.container().aliveToken()),
      m_element(element.weak_from_this()),
      m_generation(element.generation())
{}

TimeSource &Ref::time() const
{
    return m_container->time();
}

std::shared_ptr<ElementBase> Ref::current() const
{
    // Once the container is dead, every Ref finds no element, even if the element is still held
    // elsewhere.
    if (m_containerAlive.expired())
        return {};
    auto element = m_element.lock();
    // Example: a Ref taken at generation 3 finds no element once the element has rebuilt to
    // generation 4.
    if (!element || element->isDisposed() || element->generation() != m_generation)
        return {};
    return element;
}

bool Ref::mounted() const
{
    return current() != nullptr;
}

bool Ref::hasListeners() const
{
    auto element = current();
    return element && element->hasListeners();
}

void Ref::invalidate(const ProviderBase &provider) const
{
    // This goes by provider, so it needs only a live container, not a current build.
    if (!m_containerAlive.expired())
        m_container->invalidate(provider);
}

void Ref::invalidateSelf() const
{
    if (auto element = current()) {
        ProviderContainer::Batch batch(*m_container);
        element->markDirty(BuildReason::Refresh);
    }
}

void Ref::refreshSelfWhenSettled() const
{
    if (auto element = current()) {
        ProviderContainer::Batch batch(*m_container);
        element->refreshWhenSettled();
    }
}

void Ref::markPolling() const
{
    if (auto element = current())
        element->setPolls();
}

void Ref::onDispose(std::function<void()> fn) const
{
    // A stale build gets no hooks: clean up at once instead of leaking a timer.
    if (auto element = current())
        element->onDispose(std::move(fn));
    else if (fn)
        fn();
}

void Ref::onCancel(std::function<void()> fn) const
{
    if (auto element = current())
        element->onCancel(std::move(fn));
}

void Ref::onResume(std::function<void()> fn) const
{
    if (auto element = current())
        element->onResume(std::move(fn));
}

KeepAliveLink Ref::keepAlive() const
{
    auto element = current();
    if (!element)
        return {};
    return {element, element->addKeepAlive()};
}

// ---------------------------------------------------------------------------------------------

ProviderContainer::ProviderContainer(TimeSource *time, QObject *parent) : QObject(parent), m_time(time) {}

ProviderContainer::~ProviderContainer()
{
    // The alive token expires, so Refs stop reaching the container. With m_flushing set, anything
    // scheduled during teardown never flushes.
    m_alive.reset();
    m_flushing = true;
    auto elements = std::move(m_elements);
    m_elements.clear();
    for (auto &[provider, element] : elements) {
        // Each element is torn down directly instead of through dispose(), skipping unwatching and
        // forget; links between elements are cleared only after every hook has run.
        element->m_disposed = true;
        element->runDisposeCallbacks();
    }
    for (auto &[provider, element] : elements) {
        element->m_watching.clear();
        element->m_dependents.clear();
        element->m_subscribers.clear();
    }
}

ProviderContainer::Batch::~Batch()
{
    // Only the outermost batch flushes; nested batches only unwind the depth.
    if (--m_container.m_depth == 0)
        m_container.flush();
}

void ProviderContainer::overrideElement(const ProviderBase &provider,
                                        std::function<std::shared_ptr<ElementBase>(ProviderContainer &)> factory)
{
    m_overrides[&provider] = std::move(factory);
}

std::shared_ptr<ElementBase> ProviderContainer::element(const ProviderBase &provider)
{
    auto it = m_elements.find(&provider);
    // A disposed element still in the map is replaced by a fresh one.
    if (it != m_elements.end() && !it->second->isDisposed())
        return it->second;
    auto override = m_overrides.find(&provider);
    auto element = override != m_overrides.end() ? override->second(*this) : provider.createElement(*this);
    m_elements[&provider] = element;
    return element;
}

ProviderSubscription ProviderContainer::listen(const ProviderBase &provider, std::function<void()> onChange)
{
    Batch batch(*this);
    auto element = this->element(provider);
    // Subscribing before building makes the element listened to, so rebuilds it later needs are
    // not left until a read.
    const quint64 id = element->addSubscriber(std::move(onChange));
    element->ensureBuilt();
    return {element, id};
}

void ProviderContainer::invalidate(const ProviderBase &provider)
{
    auto it = m_elements.find(&provider);
    if (it == m_elements.end())
        return;
    Batch batch(*this);
    it->second->markDirty(BuildReason::Refresh);
}

void ProviderContainer::invalidateFamily(const void *family)
{
    Batch batch(*this);
    std::vector<std::shared_ptr<ElementBase>> members;
    for (auto &[provider, element] : m_elements) {
        // Only elements that exist are marked; family members never created stay uncreated.
        if (provider->family() == family)
            members.push_back(element);
    }
    for (auto &element : members)
        element->markDirty(BuildReason::Refresh);
}

bool ProviderContainer::exists(const ProviderBase &provider) const
{
    auto it = m_elements.find(&provider);
    return it != m_elements.end() && !it->second->isDisposed();
}

void ProviderContainer::scheduleRebuild(ElementBase *element)
{
    m_rebuildQueue.push_back(element->weak_from_this());
    // Outside any batch, the queue drains at once.
    if (m_depth == 0)
        flush();
}

void ProviderContainer::scheduleDisposeCheck(ElementBase *element)
{
    m_disposeQueue.push_back(element->weak_from_this());
    if (m_depth == 0)
        flush();
}

void ProviderContainer::flush()
{
    // A nested call returns at once; whatever it queued is picked up by the running loop.
    if (m_flushing)
        return;
    m_flushing = true;
    while (!m_rebuildQueue.empty() || !m_disposeQueue.empty()) {
        while (!m_rebuildQueue.empty()) {
            auto element = m_rebuildQueue.front().lock();
            m_rebuildQueue.pop_front();
            // Unwatched providers rebuild lazily, on their next read.
            if (element && !element->isDisposed() && element->m_dirty && element->hasListeners())
                element->rebuild(element->m_pendingReason);
        }
        // Dispose checks wait until no rebuild is pending, since a rebuild can attach listeners
        // that keep an element alive. A dispose that queues rebuilds sends the loop back to them.
        while (!m_disposeQueue.empty() && m_rebuildQueue.empty()) {
            auto element = m_disposeQueue.front().lock();
            m_disposeQueue.pop_front();
            // Rechecked at drain time: a listener or link added since scheduling keeps the
            // element.
            if (element && !element->isDisposed() && !element->mustStayAlive())
                element->dispose();
        }
    }
    m_flushing = false;
}

bool ProviderContainer::isObserved() const
{
    return std::any_of(m_observers.cbegin(), m_observers.cend(),
                       [](const ProviderObserver *observer) { return observer->wantsUpdates(); });
}

void ProviderContainer::report(const ProviderBase &provider, const ValueText &previous, const ValueText &next)
{
    for (auto *observer : m_observers) {
        if (observer->wantsUpdates())
            observer->didUpdateProvider(provider, previous, next, *this);
    }
}

void ProviderContainer::forget(ElementBase *element)
{
    auto it = m_elements.find(&element->provider());
    // The pointer check keeps a newer element for the same provider from being erased.
    if (it != m_elements.end() && it->second.get() == element)
        m_elements.erase(it);
}

} // namespace solvanta::state
