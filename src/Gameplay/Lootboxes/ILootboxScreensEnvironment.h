#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/ClientEnums/SoundId.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine
namespace GameShared::Config {
struct ItemPair;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Utils::ValueChangers {
class ColorsPreset;
}
namespace Gameplay::Shop {
class PurchasingManager;
}
namespace Gameplay::Shop::Configs {
class LootboxGroup;
class LootboxItem;
class LootboxProductConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop::Lootboxes {

// What the lootbox screens reach outside themselves: the game server, the reward grant, the player's
// inventory, the lootbox contents of the purchasing manager, the screens, the UI camera, the assets, the
// item visuals and analytics. The running client's is AppLootboxScreensEnvironment; tests use a double.
// Main thread.
class ILootboxScreensEnvironment {
public:
    using LootboxItems = std::vector<std::shared_ptr<const Configs::LootboxItem>>;

    virtual ~ILootboxScreensEnvironment() = default;

    // ---- the game server (a refusal is thrown) ----
    // OpenRandomRewardCommand for the lootbox's inventory item: the items of the drawn reward.
    virtual Tasks::Task<std::vector<GameShared::Config::ItemPair>> OpenRandomReward(std::string rewardId) = 0;
    // The progress again, and the player model from it.
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    // RewardController.GiveReward(items, notify, no healing, no equipment step).
    virtual Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) = 0;

    // ---- the player and the shop ----
    // The player's inventory entry of the item, made when missing; nullptr without a player.
    virtual std::shared_ptr<Inventory::InventoryItemModel> InventoryItem(const std::string& itemId) = 0;
    virtual const std::vector<Configs::LootboxGroup>& GetLootboxGroups(const std::string& id) = 0;
    virtual LootboxItems GetLootboxItems(const std::vector<GameShared::Config::ItemPair>& items) = 0;
    // For the buy button; nullptr outside a play session.
    virtual std::shared_ptr<PurchasingManager> Purchasing() = 0;
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() = 0;

    // ---- screens ----
    // "LootboxPurchasePopupView" of the product in either mode.
    virtual void ShowLootboxPopup(std::shared_ptr<const Configs::LootboxProductConfig> product,
                                  const std::string& buttonId, const std::string& windowId,
                                  std::shared_ptr<Inventory::InventoryItemModel> inventoryItem,
                                  bool openForPurchase, std::function<void()> closeCallback) = 0;
    // "LootboxRewardPopupView" with what came out.
    virtual void ShowRewardPopup(std::shared_ptr<const Configs::LootboxProductConfig> product,
                                 LootboxItems items) = 0;
    // The view "LootboxRewardPopupView" exists and is visible.
    virtual bool IsRewardPopupVisible() = 0;
    // The camera that renders the screens; nullptr without one.
    virtual Engine::Camera* UICamera() = 0;
    virtual void PlaySound(::Core::Media::SoundId sound) = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;

    // ---- the card's model and the items' looks ----
    // AssetsManager.CreateObject / DestroyObject; nullptr when the asset cannot be made.
    virtual Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) = 0;
    virtual void DestroyObject(Engine::GameObject* object) = 0;
    // The icon of the item's visual configuration in the app's item storages; nullptr for an unknown one.
    virtual std::shared_ptr<Engine::Sprite> ItemIcon(const std::string& itemId) = 0;
    // The colours preset of the equipment level's visual, of the skill rarity; nullptr when there is none.
    virtual const Utils::ValueChangers::ColorsPreset* EquipmentLevelColors(std::int32_t level) = 0;
    virtual const Utils::ValueChangers::ColorsPreset* SkillRarityColors(std::uint32_t rarity) = 0;
    // The item's information tooltip at the button.
    virtual void ShowInfo(const Configs::LootboxItem& item, Engine::Button* at) = 0;

#if RV_DEVELOPER_COMMANDS
    // CheatPurchaseCommand of the product, not awaited; once the server has granted it, its items granted
    // locally with notification (nothing when it refuses).
    virtual void CheatPurchase(const std::string& productId) = 0;
#endif
};

}  // namespace Gameplay::Shop::Lootboxes
