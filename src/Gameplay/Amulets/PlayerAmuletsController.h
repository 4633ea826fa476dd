#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Engine/Event.h"
#include "Gameplay/Amulets/IPlayerAmuletsEnvironment.h"
#include "Gameplay/Amulets/ImpactProtectionAmulet.h"
#include "Gameplay/Amulets/ProtectionAmulet.h"
#include "Network/ClientEnums/ImpactType.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Amulets {

// The player's protection amulets against hazards: whether an impact type is blocked, the use of an amulet
// (spent on the server), the end of protections on the server clock and the amulet offers after repeated
// damage. A gameplay service registered by the gameplay initializer; refreshed once a frame by the gameplay
// manager. Made without dependencies it has no amulet and protects from nothing (the HUD's tests derive
// their doubles from it). Main thread.
class PlayerAmuletsController : public ::Core::Interfaces::IRefreshable, public ::Core::IDisposable {
public:
    using ImpactType = ::Core::Gameplay::ImpactType;
    using VipCategory = GameShared::User::Data::VipCategory;

    static constexpr const char* ButtonIdTakeImpact = "TakeImpact";
    static constexpr const char* WindowIdTakeImpact = "Location";
    static constexpr VipCategory CategoryVipFree = VipCategory::Platinum;
    static constexpr const char* TextProtectionActivated = "popup/amulet_protection_activated";
    static constexpr const char* TextProtectionDone = "popup/amulet_protection_done";
    static constexpr const char* TextProtectionAlreadyActivated = "popup/amulet_protection_already_activated";

    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // Optional: without it no damage leads to an offer.
        std::shared_ptr<::Core::Gameplay::Properties::PlayerPropertiesController> playerProperties;
        std::shared_ptr<IPlayerAmuletsEnvironment> environment;
        // Its toasts.
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
    };
    // How long its toasts stay.
    static constexpr float ToastSeconds = 3.0f;

    PlayerAmuletsController() = default;
    // One amulet per configured entry, in order, and the watch of their unlock. Throws
    // std::invalid_argument without a player model, an environment or the screen operations.
    explicit PlayerAmuletsController(Dependencies dependencies);
    ~PlayerAmuletsController() override;
    PlayerAmuletsController(const PlayerAmuletsController&) = delete;
    PlayerAmuletsController& operator=(const PlayerAmuletsController&) = delete;

    // Ends the Active amulets whose end time has passed on the server clock, each with its toast.
    void Refresh(float deltaTime) override;
    // Ends the subscriptions to the player properties and to the unlock.
    void Dispose() override;

    // True when an Active amulet (or the VIP category) protects against the type; never for Common.
    virtual bool HasDamageProtection(ImpactType impactType) const;

    // Raised when whether the amulets are unlocked may have changed.
    Engine::Event<> OnRefreshAvailable;

    const std::vector<std::shared_ptr<ProtectionAmulet>>& Amulets() const { return _amulets; }
    // The first amulet of that inventory currency; nullptr when there is none.
    virtual std::shared_ptr<ImpactProtectionAmulet> GetAmulet(const std::string& currencyId) const;
    // The first amulet of that item id, or nullptr.
    std::shared_ptr<ProtectionAmulet> IsAmulet(const std::string& itemId) const;
    // The amulets are free for the player's VIP category.
    virtual bool IsVipFree() const;
    // The amulets are unlocked for the player.
    virtual bool IsAvailable() const;
    // Uses a Passive amulet of this controller: spends one item on the server and starts the protection,
    // without waiting. Only a toast when every listed type is protected already; the purchase offer when
    // no item is held. buttonId and windowId name the button and screen in the purchase and analytics path.
    virtual void UseAmulet(const std::shared_ptr<ImpactProtectionAmulet>& amulet,
                           const std::shared_ptr<Inventory::InventoryItemModel>& currency,
                           const std::string& buttonId, const std::string& windowId);
    // The offer of the first amulet of the type: the VIP notice for a VIP-free player, the purchase popup
    // when the type is not protected, otherwise nothing.
    void ShowAmuletPurchase(ImpactType impactType, const std::string& buttonId, const std::string& windowId);
    // The purchase popup of the amulet of that currency, unconditionally.
    void ShowAmuletPurchase(const std::string& currencyId, const std::string& buttonId,
                            const std::string& windowId);

private:
    void OnTakeImpact(const ::Core::Gameplay::Properties::ImpactResult& result);
    std::shared_ptr<ProtectionAmulet> FindOwn(const std::shared_ptr<ImpactProtectionAmulet>& amulet) const;

    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<::Core::Gameplay::Properties::PlayerPropertiesController> _playerProperties;
    std::shared_ptr<IPlayerAmuletsEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    std::vector<std::shared_ptr<ProtectionAmulet>> _amulets;
    GameShared::Static::Core::HealthRestoreNotifyConfig _healthRestore;
    Engine::Subscription _takeImpact;
    bool _watchingUnlock = false;
};

}  // namespace Gameplay::Amulets
