#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Interfaces/IUnionBoostItems.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Gameplay/Unions/Union.h"
#include "Tasks/Task.h"

namespace Gameplay::Unions {

class ShareBloodService;
class UnionModuleConfig;

// What the other player's profile tells of him when the player asks him for an alliance.
struct UnionProfile {
    std::int64_t RivuruvId = 0;
    std::string Name;
    std::string AvatarId;
    std::optional<GameShared::User::Data::RivuruvSect> Sect;
};

// The player's alliances, registered in the gameplay service locator. Implemented by UnionManager; the
// bodies below answer as a service without alliances does (doubles override what they need). Main thread.
class IUnionManager : public Core::IDisposable, public IUnionBoostItems {
public:
    // Most users hold nothing to release.
    void Dispose() override {}
    // The player's alliance members and outgoing alliance requests, as the progress counts them.
    virtual std::int32_t TotalCount() const = 0;
    virtual std::uint32_t TotalOutgoing() const = 0;

    // A union was created, replaced or changed.
    Engine::Event<const Union&> OnUnionUpdated;
    // A pushed blood amount was stored on an ally.
    Engine::Event<const Union&> OnBloodIncoming;
    // A boost item was applied locally.
    Engine::Event<> OnUnionPurchaseComplete;
    // The active list was rebuilt: its old and new length.
    Engine::Event<int, int> OnActiveUnionsUpdated;

    // The blood sharing of the allies; none without alliances.
    virtual ShareBloodService* ShareBlood() { return nullptr; }
    virtual const UnionModuleConfig* ModuleConfig() const { return nullptr; }
    // Whether the alliances feature is unlocked.
    virtual bool IsAvailable() const { return false; }
    virtual bool IsLockedByLevel() const { return true; }
    // Every union the client knows, in any state, and the active ones in the same order.
    virtual std::vector<Union> Unions() const { return {}; }
    virtual std::vector<Union> ActiveUnions() const { return {}; }
    virtual std::optional<Union> GetUnion(std::int64_t /*rivuruvId*/, UnionState /*state*/) const {
        return std::nullopt;
    }
    // Alliances unlocked, sectId (sect + 1) not 0 and the player's own, not the player's own id and no
    // active, incoming or outgoing alliance with it.
    virtual bool IsUnionRequestAvailable(std::int64_t /*rivuruvId*/, int /*sectId*/) const { return false; }
    virtual std::int32_t CountIncomingUnions() const { return 0; }
    virtual std::int32_t CountOutgoingUnions() const { return 0; }
    virtual std::int32_t CountCurrentUnions() const { return 0; }
    virtual std::int32_t CountMaxUnions() const { return 0; }
    // A new request must wait (TimeForUnlock).
    virtual bool IsTimeLimited() const { return false; }
    // Active alliances and outgoing requests have reached the limit.
    virtual bool IsUnionCountLimited() const { return false; }
    // Until the wait between requests ends; negative once it is over.
    virtual std::chrono::milliseconds TimeForUnlock() const { return std::chrono::milliseconds::zero(); }
    // The start of the current blood period and the blood to give in it, from the progress.
    virtual Wire::DateTime LastBloodToGiveReset() const { return {}; }
    virtual std::uint32_t BloodToGive() const { return 0; }
    // Checks the request again, then offers the time or limit products or asks to confirm and sends it.
    virtual void RequestUnion(std::int64_t /*rivuruvId*/, const UnionProfile& /*profile*/) {}
    // An incoming union: accepted on the server (or the limit product offered).
    virtual void Accept(const Union& /*union*/) {}
    // An incoming or outgoing union: declined or cancelled on the server.
    virtual void Decline(const Union& /*union*/) {}
    // An active union: ended on the server once the player confirms.
    virtual void Unlink(const Union& /*union*/) {}
    // Takes the player to the online room of the sect, not awaited.
    virtual void OpenUnionsRoom() {}
    // Opens the alliances popup on that list, not awaited.
    virtual void OpenUnionsPopup(UnionState /*state*/, std::int64_t /*selectedRivuruvId*/) {}
    // The purchase popups of the no-delay and the increased-limit products.
    virtual void OpenUnionsDelayProduct(const std::string& /*buttonId*/, const std::string& /*windowId*/) {}
    virtual void OpenUnionsLimitProduct(const std::string& /*buttonId*/, const std::string& /*windowId*/) {}

    // While any blocker is registered alliance announcements are toasts and no blood popup is offered. A
    // blocker added twice needs two removals.
    void AddBlocker(const ServiceBlocker* blocker) { _blockers.push_back(blocker); }
    void RemoveBlocker(const ServiceBlocker* blocker) {
        for (auto it = _blockers.begin(); it != _blockers.end(); ++it)
            if (*it == blocker) {
                _blockers.erase(it);
                return;
            }
    }
    bool IsBlocked() const { return !_blockers.empty(); }

private:
    std::vector<const ServiceBlocker*> _blockers;
};

}  // namespace Gameplay::Unions
