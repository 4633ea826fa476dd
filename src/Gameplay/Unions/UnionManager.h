#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Unions {

// Registered by the gameplay initializer; the alliances subsystem fills it (until then no item is an
// alliance boost and the player has no alliance member or request).
class UnionManager : public IUnionManager, public ::Core::Placeholder {
public:
    UnionManager()
        : Placeholder(typeid(UnionManager), "the alliances are not built: no item is an alliance boost") {}
    std::shared_ptr<const UnionBoostItem> TryFindUnionBoostItem(const std::string&) override {
        return nullptr;
    }
    Tasks::Task<bool> TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem>) override {
        co_return false;
    }
    std::int32_t TotalCount() const override { return 0; }
    std::uint32_t TotalOutgoing() const override { return 0; }
};

}  // namespace Gameplay::Unions
