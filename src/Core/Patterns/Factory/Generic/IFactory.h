#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Patterns::Factory::Generic {

// Makes a service by the interface type it is asked for. Create<M> completes with a new M, or fails with
// the factory's error (for example an interface it does not serve).
class IFactory {
public:
    virtual ~IFactory() = default;

    template <class M>
    Tasks::Task<std::shared_ptr<M>> Create(Tasks::CancellationToken token) {
        // The factory itself is not touched after the creation has started.
        auto creation = CreateProduct(typeid(M), std::move(token));
        std::shared_ptr<void> product = co_await std::move(creation);
        co_return std::static_pointer_cast<M>(std::move(product));
    }

protected:
    // The product for exactly the type `type`, as a pointer to its `type` part.
    virtual Tasks::Task<std::shared_ptr<void>> CreateProduct(const std::type_info& type,
                                                             Tasks::CancellationToken token) = 0;
};

}  // namespace Core::Patterns::Factory::Generic
