#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Lootboxes/ILootboxScreensEnvironment.h"

namespace Gameplay::Shop::Lootboxes {

// The running client's side of the lootbox screens: App's game server interface, assets, screens, camera,
// message bus, analytics and global configuration, and the play session's purchasing manager, player and
// reward controller (asked at each use: the catalogue makes the screens once per app, before any session).
// Main thread.
class AppLootboxScreensEnvironment final : public ILootboxScreensEnvironment,
                                           public std::enable_shared_from_this<AppLootboxScreensEnvironment> {
public:
    Tasks::Task<std::vector<GameShared::Config::ItemPair>> OpenRandomReward(std::string rewardId) override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    // std::logic_error outside a play session.
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) override;
    std::shared_ptr<Inventory::InventoryItemModel> InventoryItem(const std::string& itemId) override;
    // None outside a play session.
    const std::vector<Configs::LootboxGroup>& GetLootboxGroups(const std::string& id) override;
    LootboxItems GetLootboxItems(const std::vector<GameShared::Config::ItemPair>& items) override;
    std::shared_ptr<PurchasingManager> Purchasing() override;
    std::shared_ptr<Player::PlayerInfo> PlayerInfo() override;
    void ShowLootboxPopup(std::shared_ptr<const Configs::LootboxProductConfig> product,
                          const std::string& buttonId, const std::string& windowId,
                          std::shared_ptr<Inventory::InventoryItemModel> inventoryItem, bool openForPurchase,
                          std::function<void()> closeCallback) override;
    void ShowRewardPopup(std::shared_ptr<const Configs::LootboxProductConfig> product,
                         LootboxItems items) override;
    bool IsRewardPopupVisible() override;
    Engine::Camera* UICamera() override;
    void PlaySound(::Core::Media::SoundId sound) override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) override;
    void DestroyObject(Engine::GameObject* object) override;
    std::shared_ptr<Engine::Sprite> ItemIcon(const std::string& itemId) override;
    const Utils::ValueChangers::ColorsPreset* EquipmentLevelColors(std::int32_t level) override;
    const Utils::ValueChangers::ColorsPreset* SkillRarityColors(std::uint32_t rarity) override;
    void ShowInfo(const Configs::LootboxItem& item, Engine::Button* at) override;
#if RV_DEVELOPER_COMMANDS
    void CheatPurchase(const std::string& productId) override;
#endif
};

}  // namespace Gameplay::Shop::Lootboxes
