#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Unions {

// Registered by the gameplay initializer; the alliances subsystem fills it (until then no item is an
// alliance boost and the player has no alliance member or request). The feature's lock is already real:
// available once the "Unions" entry of the client's online unlock conditions is met, never without one.
class UnionManager : public IUnionManager, public ::Core::Placeholder {
public:
    explicit UnionManager(std::optional<Progression::UnlockConditions::Config> unlock)
        : Placeholder(typeid(UnionManager), "the alliances are not built: no item is an alliance boost") {
        if (unlock) _unlockConditions = std::make_unique<Progression::UnlockConditions>(std::move(*unlock));
    }
    std::shared_ptr<const UnionBoostItem> TryFindUnionBoostItem(const std::string&) override {
        return nullptr;
    }
    Tasks::Task<bool> TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem>) override {
        co_return false;
    }
    std::int32_t TotalCount() const override { return 0; }
    std::uint32_t TotalOutgoing() const override { return 0; }
    bool IsAvailable() const override { return _unlockConditions && _unlockConditions->IsAvailable(); }
    void Dispose() override {
        if (_unlockConditions) _unlockConditions->Dispose();
        _unlockConditions.reset();
    }

private:
    // The lock's queries read the session's services on demand.
    mutable std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
};

}  // namespace Gameplay::Unions
