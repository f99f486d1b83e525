/*
 * Builds three kinds of provider on top of the container: computed values, asynchronous fetches
 * and notifiers. Each kind pairs a stateless ProviderBase subclass with an ElementBase subclass,
 * which the container creates per provider and rebuilds through performBuild. Every element keeps
 * its value in an optional, so the first build fills it silently and only later builds call
 * notifyChanged with the previous text. Ref's template members add dependency edges while a build
 * runs. The container's read and notifier build on demand inside a Batch, then schedule a dispose
 * check. A value is reached through the provider's static valueOf, which casts the element to the
 * provider's own element type.
 */
#pragma once

#include "core/state/async_value.h"
#include "core/state/provider_container.h"

#include <QCoroTask>

#include <cassert>
#include <concepts>
#include <map>

namespace solvanta::state {

// Trait that tells valueTextOf whether to log a value as asynchronous, by its data.
template<class T>
struct IsAsyncValue : std::false_type {};
template<class T>
struct IsAsyncValue<AsyncValue<T>> : std::true_type {};

template<class T>
ValueText valueTextOf(const std::optional<T> &value)
{
    // An element that has never built logs as absent.
    if (!value)
        return {};
    if constexpr (IsAsyncValue<T>::value) {
        const auto *data = value->value();
        // An asynchronous value with no data yet, such as during the first load, logs its data as
        // "null".
        return {false, true, data ? textOf(*data) : QStringLiteral("null")};
    } else {
        return {false, false, textOf(*value)};
    }
}

// ---------------------------------------------------------------------------------------------
// Computed provider: a value built from other providers.

template<class T>
class Provider;

template<class T>
class ValueElement : public ElementBase
{
public:
    ValueElement(ProviderContainer &container, const ProviderBase &provider, std::function<T(Ref)> build)
        : ElementBase(container, provider),
          m_build(std::move(build))
    {}
    [[nodiscard]] const T &value() const { return *m_value; }

protected:
    // The first build has no old value, so changed is false and no one is told. A later build
    // notifies only when sameValue reports a difference, so rebuilding to an equal value stops the
    // change from spreading to dependents.
    void performBuild(BuildReason) override
    {
        T next = m_build(Ref(*this));
        const bool changed = m_value && !sameValue(*m_value, next);
        // Taken before the assignment, so it holds the old value's text, or nothing when no
        // observer wants updates.
        const ValueText previous = observedText();
        m_value = std::move(next);
        if (changed)
            notifyChanged(previous);
    }
    [[nodiscard]] ValueText valueText() const override { return valueTextOf(m_value); }

private:
    std::function<T(Ref)> m_build;
    std::optional<T> m_value;
};

template<class T>
class Provider : public ProviderBase
{
public:
    using Value = T;
    using Element = ValueElement<T>;
    using Build = std::function<T(Ref)>;

    Provider(QString name, Build build, bool autoDispose = true)
        : ProviderBase(std::move(name), autoDispose),
          m_build(std::move(build))
    {}
    [[nodiscard]] QString runtimeType() const override
    {
        // For example, with T = int and auto-dispose on, the result is "AutoDisposeProvider<int>";
        // typeName strips namespaces from longer types.
        return (isAutoDispose() ? QStringLiteral("AutoDisposeProvider<%1>") : QStringLiteral("Provider<%1>"))
            .arg(typeName<T>());
    }
    [[nodiscard]] std::shared_ptr<ElementBase> createElement(ProviderContainer &container) const override
    {
        return std::make_shared<Element>(container, *this, m_build);
    }
    // The cast holds because every element this provider makes, including the one from
    // elementWithValue, is a ValueElement<T>.
    static const T &valueOf(ElementBase &element) { return static_cast<Element &>(element).value(); }

    // An element that always builds `value` (for container overrides).
    std::shared_ptr<ElementBase> elementWithValue(ProviderContainer &container, T value) const
    {
        // The value is captured by copy, so every rebuild of this element yields that same value
        // whatever else changes.
        return std::make_shared<Element>(container, *this, [value](const Ref &) { return value; });
    }

private:
    Build m_build;
};

// ---------------------------------------------------------------------------------------------
// Asynchronous provider: fetches a value; loading, data or error.

template<class T>
class FutureElement : public ElementBase
{
public:
    using Build = std::function<QCoro::Task<Outcome<T>>(Ref)>;

    FutureElement(ProviderContainer &container, const ProviderBase &provider, Build build)
        : ElementBase(container, provider),
          m_build(std::move(build))
    {}
    [[nodiscard]] const AsyncValue<T> &value() const { return *m_state; }

protected:
    void performBuild(BuildReason reason) override
    {
        // The first build shows loading. Later builds keep the last state and mark it reloading
        // for Reload, or refreshing for any other reason, so data already shown stays visible
        // while the new fetch runs.
        if (!m_state)
            setState(AsyncValue<T>::loading());
        else
            setState(reason == BuildReason::Reload ? m_state->asReloading() : m_state->asRefreshing());
        // Only the newest fetch may deliver; older ones are dropped when they finish.
        const quint64 fetch = ++m_fetch;
        fetchStarted();
        // The element is passed as a weak pointer, so a pending fetch does not keep a disposed
        // element alive; the build gets a Ref tied to this build.
        deliver(m_build(Ref(*this)), std::static_pointer_cast<FutureElement>(shared_from_this()), fetch);
    }
    [[nodiscard]] ValueText valueText() const override { return valueTextOf(m_state); }

private:
    static QCoro::Task<> deliver(QCoro::Task<Outcome<T>> task, std::weak_ptr<FutureElement> weak, quint64 fetch)
    {
        Outcome<T> outcome = co_await std::move(task);
        auto self = weak.lock();
        // Example: fetch 1 is out when a refresh starts fetch 2. When fetch 1 finishes, m_fetch is
        // 2, so its outcome is dropped and only fetch 2's outcome is shown.
        if (!self || self->isDisposed() || self->m_fetch != fetch)
            co_return;
        // Defers rebuilds of dependents and dispose checks until the new state is in place and
        // this delivery has ended.
        ProviderContainer::Batch batch(self->container());
        // Settled before the new state is told, so that its listeners read when it arrived.
        self->fetchSettled(outcome.isOk());
        if (outcome.isOk())
            self->setState(self->m_state->withData(outcome.takeValue()));
        else
            self->setState(self->m_state->withError(outcome.error()));
    }

    void setState(AsyncValue<T> next)
    {
        // Only a change from an existing state is announced; the initial loading state is set
        // silently during the first build.
        const bool had = m_state.has_value();
        const ValueText previous = observedText();
        m_state = std::move(next);
        if (had)
            notifyChanged(previous);
    }

    Build m_build;
    std::optional<AsyncValue<T>> m_state;
    quint64 m_fetch = 0;
};

template<class T>
class FutureProvider : public ProviderBase
{
public:
    using Value = AsyncValue<T>;
    using Element = FutureElement<T>;
    using Build = typename Element::Build;

    FutureProvider(QString name, Build build, bool autoDispose = true)
        : ProviderBase(std::move(name), autoDispose),
          m_build(std::move(build))
    {}
    [[nodiscard]] QString runtimeType() const override
    {
        return (isAutoDispose() ? QStringLiteral("AutoDisposeFutureProvider<%1>")
                                : QStringLiteral("FutureProvider<%1>"))
            .arg(typeName<T>());
    }
    [[nodiscard]] std::shared_ptr<ElementBase> createElement(ProviderContainer &container) const override
    {
        return std::make_shared<Element>(container, *this, m_build);
    }
    static const AsyncValue<T> &valueOf(ElementBase &element) { return static_cast<Element &>(element).value(); }

private:
    Build m_build;
};

// A family of asynchronous providers keyed by a value; equal keys give the same member.
template<class T, class Arg>
class FutureFamily
{
public:
    using Build = std::function<QCoro::Task<Outcome<T>>(Ref, Arg)>;

    FutureFamily(QString name, Build build, bool autoDispose = true)
        : m_name(std::move(name)),
          m_build(std::move(build)),
          m_autoDispose(autoDispose)
    {}
    FutureFamily(const FutureFamily &) = delete;
    FutureFamily &operator=(const FutureFamily &) = delete;

    // Members are created on first use and kept for the family's life, keyed by Arg in a std::map,
    // so Arg must be ordered by <. The same key returns the same provider object, and since the
    // container keys elements by provider address, it also gets the same element.
    const FutureProvider<T> &operator()(const Arg &arg) const
    {
        auto it = m_members.find(arg);
        if (it == m_members.end()) {
            // The member's build copies both the family's build and the key, so it holds no
            // reference back to the family object.
            auto build = m_build;
            auto member = std::make_unique<FutureProvider<T>>(
                m_name, [build, arg](Ref ref) { return build(std::move(ref), arg); }, m_autoDispose);
            // Tags the member with this family's address, the value that ProviderBase::family()
            // returns and that invalidateFamily takes.
            member->setFamily(this);
            it = m_members.emplace(arg, std::move(member)).first;
        }
        return *it->second;
    }

private:
    QString m_name;
    Build m_build;
    bool m_autoDispose;
    // Mutable so the const call operator can add members; unique_ptr is used because a
    // FutureProvider cannot be copied and its address must stay fixed.
    mutable std::map<Arg, std::unique_ptr<FutureProvider<T>>> m_members;
};

// ---------------------------------------------------------------------------------------------
// Notifiers: objects that hold a state and change it through their methods.

class NotifierBase : public std::enable_shared_from_this<NotifierBase>
{
public:
    virtual ~NotifierBase() = default;

    // False once the provider that made this notifier was disposed; late results are then dropped.
    [[nodiscard]] bool mounted() const
    {
        // A notifier is shared and can outlive its element; the weak pointer lets it check for the
        // element without keeping it alive.
        auto element = m_element.lock();
        return element && !element->isDisposed();
    }

protected:
    [[nodiscard]] const Ref &ref() const { return m_ref; }
    template<class N>
    std::shared_ptr<N> keepSelf(N *self)
    {
        // Gives a strong pointer to the notifier from inside its own methods. This needs the
        // notifier to be owned by a shared_ptr, which NotifierElement's factory provides.
        return std::static_pointer_cast<N>(self->shared_from_this());
    }

private:
    template<class N>
    friend class NotifierElement;
    // Replaced on every build, so it always belongs to the current build.
    Ref m_ref;

protected:
    std::weak_ptr<ElementBase> m_element;
};

template<class S>
class Notifier : public NotifierBase
{
public:
    using State = S;

    [[nodiscard]] const S &state() const { return *m_state; }
    [[nodiscard]] ValueText stateText() const { return valueTextOf(m_state); }

    void setState(S next)
    {
        const auto element = m_element.lock();
        // The old text is written only when the container is observed, because writing it can be
        // costly.
        const ValueText previous = element && element->container().isObserved() ? stateText() : ValueText{};
        m_state = std::move(next);
        // A notifier whose element is gone or disposed still stores the new state but tells no
        // one.
        if (element && !element->isDisposed())
            publish(*element, previous);
    }

protected:
    virtual S build() = 0;

private:
    template<class N>
    friend class NotifierElement;
    virtual void publish(ElementBase &element, const ValueText &previous) = 0;
    std::optional<S> m_state;
};

template<class N>
class NotifierElement : public ElementBase
{
public:
    NotifierElement(ProviderContainer &container, const ProviderBase &provider,
                    std::function<std::shared_ptr<N>()> create)
        : ElementBase(container, provider),
          m_create(std::move(create))
    {}
    [[nodiscard]] const typename N::State &value() const { return m_notifier->state(); }
    [[nodiscard]] std::shared_ptr<N> notifier() const { return m_notifier; }
    void publishChange(const ValueText &previous)
    {
        ProviderContainer::Batch batch(container());
        notifyChanged(previous);
    }

protected:
    void performBuild(BuildReason) override
    {
        // The notifier is created once and kept across rebuilds; a later build reuses it and only
        // calls build() again.
        if (!m_notifier) {
            m_notifier = m_create();
            // Lets mounted() and setState() find the element without owning it.
            m_notifier->m_element = weak_from_this();
        }
        m_notifier->m_ref = Ref(*this);
        const bool had = m_notifier->m_state.has_value();
        const ValueText previous = observedText();
        Notifier<typename N::State> &base = *m_notifier;
        // Called through the Notifier base, whose friend declaration gives this element access to
        // the protected build() and the private m_state. It runs after m_ref is set, so build()
        // can use ref().
        base.m_state = base.build();
        if (had)
            notifyChanged(previous);
    }
    [[nodiscard]] ValueText valueText() const override { return m_notifier ? m_notifier->stateText() : ValueText{}; }

private:
    std::function<std::shared_ptr<N>()> m_create;
    std::shared_ptr<N> m_notifier;
};

// Base for concrete notifiers: `class SigninNotifier : public NotifierOf<SigninNotifier, AsyncValue<SigninState>>`.
template<class Self, class S>
class NotifierOf : public Notifier<S>
{
private:
    void publish(ElementBase &element, const ValueText &previous) override
    {
        // The cast is right only because NotifierProvider<Self> makes a NotifierElement<Self> for
        // this notifier.
        static_cast<NotifierElement<Self> &>(element).publishChange(previous);
    }
};

template<class N>
class NotifierProvider : public ProviderBase
{
public:
    using Value = typename N::State;
    using Element = NotifierElement<N>;

    NotifierProvider(QString name, std::function<std::shared_ptr<N>()> create, bool autoDispose = true)
        : ProviderBase(std::move(name), autoDispose),
          m_create(std::move(create))
    {}
    explicit NotifierProvider(QString name, bool autoDispose = true)
        : NotifierProvider(
              std::move(name), [] { return std::make_shared<N>(); }, autoDispose)
    {}
    [[nodiscard]] QString runtimeType() const override
    {
        return (isAutoDispose() ? QStringLiteral("AutoDisposeNotifierProvider<%1>")
                                : QStringLiteral("NotifierProvider<%1>"))
            .arg(typeName<N>());
    }
    [[nodiscard]] std::shared_ptr<ElementBase> createElement(ProviderContainer &container) const override
    {
        return std::make_shared<Element>(container, *this, m_create);
    }
    static const Value &valueOf(ElementBase &element) { return static_cast<Element &>(element).value(); }
    static std::shared_ptr<N> notifierOf(ElementBase &element) { return static_cast<Element &>(element).notifier(); }

private:
    std::function<std::shared_ptr<N>()> m_create;
};

// ---------------------------------------------------------------------------------------------
// Template members of Ref and ProviderContainer.

template<class P>
auto Ref::watch(const P &provider) const
{
    auto self = current();
    // The assert and the check below both require a build in progress. In a release build, a watch
    // outside a build still returns the value but adds no edge.
    assert(self && self->isBuilding() && "watch() is only allowed while building");
    auto element = m_container->element(provider);
    if (self && self->isBuilding())
        self->watchDependency(element, [] { return true; });
    element->ensureBuilt();
    return P::valueOf(*element);
}

template<class P, class F>
auto Ref::select(const P &provider, F selector) const
{
    auto self = current();
    assert(self && self->isBuilding() && "select() is only allowed while building");
    auto element = m_container->element(provider);
    element->ensureBuilt();
    auto selected = selector(P::valueOf(*element));
    if (self && self->isBuilding()) {
        std::weak_ptr<ElementBase> weak = element;
        // Example: a selector picks a list's size, 3. If the list rebuilds with 3 other items, now
        // equals last and the watcher is not rebuilt; at 4 items last becomes 4 and it is rebuilt.
        // A dependency that is gone counts as changed.
        self->watchDependency(element, [weak, selector, last = selected]() mutable {
            auto dependency = weak.lock();
            if (!dependency)
                return true;
            auto now = selector(P::valueOf(*dependency));
            if (now == last)
                return false;
            last = now;
            return true;
        });
    }
    return selected;
}

template<class P>
auto Ref::read(const P &provider) const
{
    // Reads without adding an edge, so the caller is not rebuilt when the provider changes.
    return m_container->read(provider);
}

template<class P>
auto Ref::notifier(const P &provider) const
{
    return m_container->notifier(provider);
}

template<class P>
auto ProviderContainer::read(const P &provider)
{
    Batch batch(*this);
    auto element = this->element(provider);
    element->ensureBuilt();
    // An auto-dispose provider that is read with no one listening is checked for disposal once the
    // batch ends, so a one-off read does not keep it alive.
    scheduleDisposeCheck(element.get());
    // Returns a copy, because the element may be disposed when the batch ends.
    return typename P::Value(P::valueOf(*element));
}

template<class P>
auto ProviderContainer::notifier(const P &provider)
{
    Batch batch(*this);
    auto element = this->element(provider);
    element->ensureBuilt();
    scheduleDisposeCheck(element.get());
    return P::notifierOf(*element);
}

template<class P, class V>
void ProviderContainer::overrideWithValue(const P &provider, V value)
{
    // The provider is captured by reference, so it must outlive the container's use of the
    // override; the value is copied into each element made.
    overrideElement(provider, [&provider, value](ProviderContainer &container) {
        return provider.elementWithValue(container, value);
    });
}

} // namespace solvanta::state
