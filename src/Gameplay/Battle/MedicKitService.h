#pragma once

// The medic kits of PvE battles: the player heals their own fighter with "currency_aid_kit" items during a
// regular or dungeon battle, the kits used are counted per battle and taken from the inventory when the
// battle ends, and a kit product is offered when health runs low and no kit is left. One service for as
// long as the game world runs, made by the gameplay services table before the battle manager. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Battle/IMedicKitService.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Location {
class ILocationCompletion;
}
namespace Gameplay::NewBattle::Core {
class BattleCharacter;
class IBattleActor;
class BattleResult;
}  // namespace Gameplay::NewBattle::Core
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::Battle {

class UseMedicKitPopupViewModel;

// What the medic kits reach outside the battle: the screens, the shop's products and the sounds. The app's
// is AppMedicKitEnvironment; tests give their own.
class IMedicKitEnvironment {
public:
    virtual ~IMedicKitEnvironment() = default;
    // Shows "UseMedicKitPopupView" bound to the model; false when it cannot be shown.
    virtual bool ShowUsePopup(std::shared_ptr<UseMedicKitPopupViewModel> model) = 0;
    // The shop's product of that id; nullptr when there is none.
    virtual std::shared_ptr<const Shop::Configs::IProductConfig> GetProductConfig(const std::string& id) = 0;
    // Shows the product's purchase popup (button and window ids for analytics); onAfterHide runs once it
    // has hidden. False when it cannot be shown: onAfterHide is then never run.
    virtual bool ShowPurchasePopup(const Shop::Configs::IProductConfig& product, const std::string& buttonId,
                                   const std::string& windowId, std::function<void()> onAfterHide) = 0;
    // Hides the purchase popup last shown, when it is still on screen.
    virtual void HidePurchasePopup() = 0;
    virtual void PlaySound(::Core::Media::SoundId sound) = 0;
};

class MedicKitService final : public IMedicKitService, public std::enable_shared_from_this<MedicKitService> {
public:
    static constexpr const char* OfferButtonId = "BattleLowHP";
    static constexpr const char* OfferWindowId = "MedicKitOffer";

    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;                  // required
        std::shared_ptr<IMedicKitEnvironment> environment;               // required
        std::shared_ptr<Location::ILocationCompletion> locationManager;  // none: no location is complete
        GameShared::Static::Core::MedicKitConfig config;                 // "medic_kit"
        std::uint32_t restoreHpForAidKit = 0;  // the PvE static record's heal amount
    };

    explicit MedicKitService(Dependencies dependencies);
    ~MedicKitService() override;

    // Raised after a use, with the kits left for this battle.
    Engine::Event<std::int32_t> OnAmountChanged;

    std::uint32_t UsedCount() const override { return _usedCount; }
    void SetUsedCount(std::uint32_t value) { _usedCount = value; }
    bool HealthKitPopupOpened() const override { return _healthKitPopupOpened; }
    void SetHealthKitPopupOpened(bool value) { _healthKitPopupOpened = value; }
    // The player's kit item, fetched once.
    const std::shared_ptr<Inventory::InventoryItemModel>& MedicKitInventoryItem() const {
        return _medicKitInventoryItem;
    }
    const GameShared::Static::Core::MedicKitConfig& Config() const { return _config; }

    // The item count minus the kits used in this battle.
    std::int32_t Amount() const;
    std::int32_t GetMedicKitAmount() const { return Amount(); }
    bool IsAvailable() const { return _config.IsAvailable && _availableInThisBattle; }
    bool IsUseAvailable() const { return Amount() > 0; }
    std::uint32_t HealAmount() const { return _restoreHpForAidKit; }
    // The kit button shows: the feature on, a PvE battle, a wounded fighter at or below the button's limit,
    // and an enemy still standing.
    bool IsButtonAvailable() const;

    void BattleStarted(const std::shared_ptr<NewBattle::IBattleInstance>& instance) override;
    void OnBattleStarted();
    void OnBattleFinished(const NewBattle::Core::BattleResult& battleResult);
    Tasks::Task<void> TryShowMedicKit() override;
    // The button's click: a use popup while kits are left, else the purchase offer. Returns at once when the
    // use popup shows; onUsed runs after a use.
    Tasks::Task<void> ClickMedicKitButton(std::function<void()> onUsed);
    // One kit: heals up to the maximum; nothing without a kit left.
    void RequestMedicKitUse(NewBattle::Core::BattleCharacter& character);
    Tasks::Task<void> TryOfferPurchase();
    Tasks::Task<void> OfferPurchase();
    void ResetMedicKitUsedCount() override { _usedCount = 0; }
    void Dispose() override;

    // The current battle (none outside one) and the player's fighter in it.
    const std::shared_ptr<NewBattle::IBattleInstance>& CurrentBattleInstance() const { return _instance; }
    NewBattle::Core::BattleCharacter* PlayerBattleCharacter() const { return _playerBattleCharacter; }

private:
    bool AnyEnemyAlive() const;
    std::uint32_t PlayerHealth() const;
    // A popup of the service has hidden (or could not show): the view may go on.
    void PopupClosed();
    void DropBattleHandlers();

    std::uint32_t _usedCount = 0;
    bool _healthKitPopupOpened = false;
    std::shared_ptr<Inventory::InventoryItemModel> _medicKitInventoryItem;
    bool _isOfferedThisBattle = false;
    std::int32_t _battlesCount = 0;
    std::int32_t _lastBattleOffer = 0;
    bool _availableInThisBattle = false;
    std::vector<std::shared_ptr<NewBattle::Core::IBattleActor>> _playerTeam;
    std::vector<std::shared_ptr<NewBattle::Core::IBattleActor>> _enemyTeam;
    bool _purchaseViewShown = false;
    NewBattle::Core::BattleCharacter* _playerBattleCharacter = nullptr;
    GameShared::Static::Core::MedicKitConfig _config;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IMedicKitEnvironment> _environment;
    std::shared_ptr<Location::ILocationCompletion> _locationManager;
    std::uint32_t _restoreHpForAidKit = 0;
    Tasks::CancellationTokenSource _cancellationToken;
    std::uint32_t _lastPlayerHealth = 0;
    std::shared_ptr<NewBattle::IBattleInstance> _instance;
    Engine::Subscription _instanceStarted;
    Engine::Subscription _instanceFinished;
};

}  // namespace Gameplay::Battle
