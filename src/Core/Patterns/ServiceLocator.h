#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/IDisposable.h"

namespace Core::Patterns {

// Runs one step of a teardown under its own guard: an exception is logged as the error line
// "<context> <part> catch exception <message>\n<stack trace>" and goes no further, so that the owner still
// tears down the parts after it.
void DisposeGuarded(const char* context, const std::string& part, const std::function<void()>& dispose);

// Services found by the interface type under which they were registered. The locator owns what it holds:
// Register replaces (and disposes) an earlier service of the same type, Dispose disposes them all in the
// order their types were first registered. Main thread only; no lock.
class ServiceLocator : public IDisposable {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator() override = default;

    // Stores serviceInstance under M. A service already registered under M is reported as an error line,
    // disposed, and replaced; the type keeps its first place in the disposal order.
    template <class M>
    requires std::derived_from<M, IDisposable>
    void Register(std::shared_ptr<M> serviceInstance) {
        std::shared_ptr<IDisposable> disposable = serviceInstance;
        RegisterEntry(typeid(M), std::static_pointer_cast<void>(std::move(serviceInstance)),
                      std::move(disposable));
    }

    // The service registered under M. A type never registered throws std::out_of_range naming the type;
    // an entry registered without an object gives nullptr.
    template <class M>
    std::shared_ptr<M> GetService() const {
        return std::static_pointer_cast<M>(Find(typeid(M)));
    }
    // The same lookup without failing: nullptr for a type never registered.
    template <class M>
    std::shared_ptr<M> TryGetService() const {
        return std::static_pointer_cast<M>(TryFind(typeid(M)));
    }

    // Disposes every service in first-registration order, each under its own guard (a failure is logged and
    // the rest are still disposed), then empties the registry. A second call finds nothing to dispose.
    void Dispose() override;
    // The same teardown for services that rely on those registered before them: the last registered
    // first, and an object registered under several types disposed once.
    void DisposeInReverseOrder();

    std::size_t Count() const { return _registry.size(); }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> service;  // points at the M part of the object
        std::shared_ptr<IDisposable> disposable;
    };

    void RegisterEntry(const std::type_info& type, std::shared_ptr<void> service,
                       std::shared_ptr<IDisposable> disposable);
    std::shared_ptr<void> Find(const std::type_info& type) const;
    std::shared_ptr<void> TryFind(const std::type_info& type) const;
    const Entry* EntryOf(const std::type_info& type) const;

    std::vector<Entry> _registry;  // in first-registration order
};

}  // namespace Core::Patterns
