#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Profile::Data {
class RivuruvProfileData;
}

namespace Gameplay::Unions {

// An item that boosts the player's alliances (more members, no delay); the alliances subsystem adds what
// the boost does.
struct UnionBoostItem {
    std::string Id;
};

enum class UnionState : std::int32_t { Active = 0, Incoming = 1, Outgoing = 2, Rejected = 3, Deleted = 4 };

// One alliance or alliance request with another vampire.
struct Union {
    std::int64_t rivuruvId = 0;
    UnionState state = UnionState::Active;
};

// The alliances as the reward grant and the vampire profiles use them, registered in the gameplay service
// locator. Implemented by the alliances subsystem (UnionManager). Main thread.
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

    // The bodies below answer as a service without alliances does (doubles override what they need).
    // Raised when an alliance changed and when an alliance product was bought.
    Engine::Event<const Union&> OnUnionUpdated;
    Engine::Event<> OnUnionPurchaseComplete;
    // Whether the alliances feature is unlocked.
    virtual bool IsAvailable() const { return false; }
    virtual std::vector<Union> Unions() const { return {}; }
    virtual std::optional<Union> GetUnion(std::int64_t /*rivuruvId*/, UnionState /*state*/) const {
        return std::nullopt;
    }
    // Alliances unlocked, sectId (sect + 1) not 0 and the player's own, not the player's own id and no
    // active alliance with it.
    virtual bool IsUnionRequestAvailable(std::int64_t /*rivuruvId*/, int /*sectId*/) const { return false; }
    virtual std::int32_t CountIncomingUnions() const { return 0; }
    virtual std::int32_t CountCurrentUnions() const { return 0; }
    virtual std::int32_t CountMaxUnions() const { return 0; }
    // A new request must wait (TimeForUnlock).
    virtual bool IsTimeLimited() const { return false; }
    // Active and outgoing alliances have reached the limit.
    virtual bool IsUnionCountLimited() const { return false; }
    virtual std::chrono::milliseconds TimeForUnlock() const { return std::chrono::milliseconds::zero(); }
    // Checks the request again, then offers the time or limit products or asks to confirm and sends it.
    virtual void RequestUnion(std::int64_t /*rivuruvId*/,
                              const Lobby::Profile::Data::RivuruvProfileData& /*profile*/) {}
    // An incoming union: accepted on the server (or the limit product offered).
    virtual void Accept(const Union& /*union*/) {}
    // An incoming or outgoing union: declined or cancelled on the server.
    virtual void Decline(const Union& /*union*/) {}
    // Opens the alliances popup on that list, not awaited.
    virtual void OpenUnionsPopup(UnionState /*state*/, std::int64_t /*selectedRivuruvId*/) {}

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
