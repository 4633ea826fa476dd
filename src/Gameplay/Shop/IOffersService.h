#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
class ClientGiftStatic;
}
namespace Gameplay::Shop::Configs {
class StarterPackConfig;
}

namespace Gameplay::Shop {

// The pop-up offers of the play session as the other subsystems reach them (the location flow, the battle
// view, the world map, the alliances, the purchasing manager and the gift popup). A gameplay service made
// by the gameplay services table; implemented by the shop subsystem (`OffersService`). Main thread.
class IOffersService : public ::Core::IDisposable {
public:
    // An offer is being handled: its popup is open or about to open.
    virtual bool IsShowingOffer() const = 0;
    // The player has VIP: gifts come multiplied without an ad.
    virtual bool IsVipFree() const = 0;
    // Every offer, enabled or not, completes when all its conditions hold now (the location flow asks after
    // each entry into a location or the lobby).
    virtual void ForceCheckConditions() = 0;
    // Shows the starter pack of that purchase id on demand, unless it was bought, is listed in the shop or
    // was shown before; true when it is being shown (the caller then shows nothing of its own).
    virtual bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) = 0;
    // The purchase ids of the starter packs listed in the shop, in the order they were added.
    virtual std::vector<std::string> StarterPacksToShow() const = 0;
    // Records a starter pack whose purchase the game server granted: shown first when it never was, then
    // bought; shows "StarterPackPurchasedPopupView".
    virtual Tasks::Task<void> UseOffer(
        std::shared_ptr<const Configs::StarterPackConfig> starterPackConfig) = 0;
    virtual bool IsGiftReceived(const GameShared::Static::Core::ClientGiftStatic& clientGiftStatic) const = 0;
    // Claims a gift (with a rewarded ad when watchAd): true when it is received now or was before; false
    // when the ad was not watched or the server refused for another reason than NotAllowed, whose
    // ExceptionWithCode reaches the caller after the progress was refreshed.
    virtual Tasks::Task<bool> TryGiveClientGift(
        std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> clientGiftStatic, bool watchAd) = 0;
};

}  // namespace Gameplay::Shop
