#pragma once

// The alliances of a player without any: no boost items, members or requests. Its blockers work as the
// interface's.

#include <cstdint>
#include <memory>
#include <string>

#include "Gameplay/Unions/IUnionManager.h"

namespace UnionsTest {

class UnionManagerDoubleBase : public Gameplay::Unions::IUnionManager {
public:
    std::shared_ptr<const Gameplay::Unions::UnionBoostItem> TryFindUnionBoostItem(
        const std::string&) override {
        return nullptr;
    }
    Tasks::Task<bool> TryApplyUnionBoostItemAsync(
        std::shared_ptr<const Gameplay::Unions::UnionBoostItem>) override {
        co_return false;
    }
    std::int32_t TotalCount() const override { return 0; }
    std::uint32_t TotalOutgoing() const override { return 0; }
};

}  // namespace UnionsTest
