#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Tasks/Task.h"

namespace Gameplay::Unions {

// An item that boosts the player's alliances (more members, no delay); the alliances subsystem adds what
// the boost does.
struct UnionBoostItem {
    std::string Id;
};

// The alliances as the reward grant uses them, registered in the gameplay service locator. Implemented by
// the alliances subsystem (UnionManager). Main thread.
class IUnionManager : public Core::IDisposable {
public:
    // Most users hold nothing to release.
    void Dispose() override {}
    // The boost item of that id, or nullptr when the id is none of the alliance boost items.
    virtual std::shared_ptr<const UnionBoostItem> TryFindUnionBoostItem(const std::string& itemId) = 0;
    // Applies the boost through the server; true on success.
    virtual Tasks::Task<bool> TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem> item) = 0;
    // The player's alliance members and outgoing alliance requests.
    virtual std::int32_t TotalCount() const = 0;
    virtual std::uint32_t TotalOutgoing() const = 0;

    // While any blocker is registered no alliance popup is shown. A blocker added twice counts once.
    void AddBlocker(const ServiceBlocker* blocker) {
        for (const auto* held : _blockers)
            if (held == blocker) return;
        _blockers.push_back(blocker);
    }
    void RemoveBlocker(const ServiceBlocker* blocker) { std::erase(_blockers, blocker); }
    bool IsBlocked() const { return !_blockers.empty(); }

private:
    std::vector<const ServiceBlocker*> _blockers;
};

}  // namespace Gameplay::Unions
