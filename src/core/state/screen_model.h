#pragma once

#include "core/state/providers.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace solvanta {

// What AsyncDisplay shows for an asynchronous value.
namespace AsyncShown {
Q_NAMESPACE
QML_ELEMENT
enum Value { Loading = 0, Error = 1, Data = 2 };
Q_ENUM_NS(Value)
} // namespace AsyncShown

template<class T>
AsyncShown::Value shownOf(const state::AsyncValue<T> &value)
{
    switch (value.shown()) {
    case state::AsyncValue<T>::Shown::Loading:
        return AsyncShown::Loading;
    case state::AsyncValue<T>::Shown::Error:
        return AsyncShown::Error;
    case state::AsyncValue<T>::Shown::Data:
        break;
    }
    return AsyncShown::Data;
}

// Base of the C++ models that QML screens declare: the model watches providers while it exists
// and releases them when the screen is destroyed. Subclasses name it with its namespace
// (`public solvanta::ScreenModel`): Qt 6.4's type registration finds base classes by full name only.
class ScreenModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;
    // Tests attach a model to their own container without QML.
    void attachTo(state::ProviderContainer &container);

protected:
    virtual void attach(state::ProviderContainer &container) = 0;
    [[nodiscard]] state::ProviderContainer &container() const { return *m_container; }
    [[nodiscard]] bool isAttached() const { return m_container != nullptr; }
    // The screen item that declares this model: what its dialogs open over.
    [[nodiscard]] QQuickItem *screenItem() const;
    // Watches a provider for the model's life; `onChange` runs after every change.
    void watch(const state::ProviderBase &provider, std::function<void()> onChange);
    // Watches under a slot name, replacing what that slot watched before (a family member whose key changes).
    void watchAs(const QString &slot, const state::ProviderBase &provider, std::function<void()> onChange);

private:
    state::ProviderContainer *m_container = nullptr;
    std::vector<state::ProviderSubscription> m_subscriptions;
    std::map<QString, state::ProviderSubscription> m_slots;
};

} // namespace solvanta
