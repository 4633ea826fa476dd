#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Core/Patterns/Factory/Generic/IFactory.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Services::Wallets {
class WalletManager;
}

namespace Meta {

// The one place that knows, for each service interface, which class serves it, how it is constructed and
// how it is initialised before anyone may use it. App asks it for the six app services, the gameplay
// initializer for the gameplay services; each owner registers every product in its own ServiceLocator.
//
// The rows (interface -> creation) form one process-wide table. Each subsystem adds the rows of its
// services with the helper that matches the row's kind of initialisation; tests put doubles in their
// place. Create<T> matches T by exact type identity: an implementing class, a base or a derived interface
// of a served interface matches nothing and fails with "Unknown type of service {0}" (T's full name).
// Every call makes a new instance. Main thread.
class ServicesFactory final : public Core::Patterns::Factory::Generic::IFactory {
public:
    template <class I>
    using Creation = std::function<Tasks::Task<std::shared_ptr<I>>(Tasks::CancellationToken)>;

    ServicesFactory() = default;

    // Sets (or replaces) the row of interface I.
    template <class I>
    static void SetCreation(Creation<I> creation) {
        SetRow(typeid(I), [creation = std::move(creation)](Tasks::CancellationToken token) {
            return Run<I>(creation, std::move(token));
        });
    }
    template <class I>
    static void RemoveCreation() {
        RemoveRow(typeid(I));
    }
    static bool Serves(const std::type_info& type);
    // The table as the built subsystems give it, every row set or removed since then undone (tests).
    static void RestoreDefaultRows();
    // The wallet manager of the running client, as its row makes it.
    static std::shared_ptr<Services::Wallets::WalletManager> MakeAppWalletManager();

    // Rows by kind of initialisation, for a class Impl serving I, constructed without arguments.
    // Initialisation none: the user or another part calls Initialize later.
    template <class I, class Impl>
    static void SetConstructed() {
        SetCreation<I>([](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            co_return std::make_shared<Impl>();
        });
    }
    // The same for a class that gets its dependencies in its constructor: make builds it.
    template <class I, class Impl>
    static void SetConstructed(std::function<std::shared_ptr<Impl>()> make) {
        SetCreation<I>([make = std::move(make)](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            co_return make();
        });
    }
    // Initialize() runs to its end before Create completes.
    template <class I, class Impl>
    static void SetInitializedSync() {
        SetCreation<I>([](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = std::make_shared<Impl>();
            product->Initialize();
            co_return product;
        });
    }
    template <class I, class Impl>
    static void SetInitializedSync(std::function<std::shared_ptr<Impl>()> make) {
        SetCreation<I>([make = std::move(make)](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = make();
            product->Initialize();
            co_return product;
        });
    }
    // Create completes when the awaitable Initialize() has, and fails with its failure.
    template <class I, class Impl>
    static void SetInitializedAwaited() {
        SetCreation<I>([](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = std::make_shared<Impl>();
            co_await product->Initialize();
            co_return product;
        });
    }
    template <class I, class Impl>
    static void SetInitializedAwaited(std::function<std::shared_ptr<Impl>()> make) {
        SetCreation<I>([make = std::move(make)](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = make();
            co_await product->Initialize();
            co_return product;
        });
    }
    // As SetInitializedAwaited, with the token given to Create handed to Initialize(token).
    template <class I, class Impl>
    static void SetInitializedAwaitedWithToken() {
        SetCreation<I>([](Tasks::CancellationToken token) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = std::make_shared<Impl>();
            co_await product->Initialize(std::move(token));
            co_return product;
        });
    }
    template <class I, class Impl>
    static void SetInitializedAwaitedWithToken(std::function<std::shared_ptr<Impl>()> make) {
        SetCreation<I>(
            [make = std::move(make)](Tasks::CancellationToken token) -> Tasks::Task<std::shared_ptr<I>> {
                auto product = make();
                co_await product->Initialize(std::move(token));
                co_return product;
            });
    }
    // Initialize() is called and its awaitable dropped: nothing still pending in it is waited for, and its
    // failure never reaches the caller of Create.
    template <class I, class Impl>
    static void SetInitializeStarted() {
        SetCreation<I>([](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            auto product = std::make_shared<Impl>();
            product->Initialize().Forget();
            co_return product;
        });
    }

protected:
    Tasks::Task<std::shared_ptr<void>> CreateProduct(const std::type_info& type,
                                                     Tasks::CancellationToken token) override;

private:
    using Row = std::function<Tasks::Task<std::shared_ptr<void>>(Tasks::CancellationToken)>;

    // The creation callable is a parameter of this frame, so it outlives the creation it runs.
    template <class I>
    static Tasks::Task<std::shared_ptr<void>> Run(Creation<I> creation, Tasks::CancellationToken token) {
        std::shared_ptr<I> product = co_await creation(std::move(token));
        co_return std::shared_ptr<void>(std::move(product));
    }

    static void SetRow(const std::type_info& type, Row row);
    static void RemoveRow(const std::type_info& type);
};

}  // namespace Meta
