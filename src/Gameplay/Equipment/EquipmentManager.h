#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Equipment/IEquipmentManager.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class PerkProgressStatic;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Equipment::UI {
class IEquipmentScreens;
}

namespace Gameplay::Equipment {

class IEquipmentEnvironment;

// The player's equipment mirrored from the server's progress record. Putting a piece on or off changes
// the local model first and then sends the whole worn set; a refusal resynchronises from a fresh record.
// Upgrades take the server's level. A gameplay service made with std::make_shared by the gameplay
// initializer (operations that wait hold it). Main thread.
class EquipmentManager final : public IEquipmentManager,
                               public std::enable_shared_from_this<EquipmentManager> {
public:
    static constexpr const char* EquipGhoulJacket = "equip_ghoul_jacket_a";
    static constexpr const char* EquipGhoulPants = "equip_ghoul_pants_a";
    static constexpr const char* EquipGhoulBoots = "equip_ghoul_boots_a";
    static constexpr const char* ClanSpecificGlasses = "clan_specific_glasses";
    static constexpr const char* ClanSpecificBelt = "clan_specific_belt";
    static constexpr const char* UpgradeEquipmentConstantPrice = "currency_perk_draft";

    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;                    // required: the inventory
        std::shared_ptr<const GameShared::Static::Statics> staticConfigs;  // required
        GameShared::Static::Core::EquipmentsClientConfig clientConfig;     // "equipment"
        // none: no category has visuals, so none is used
        std::shared_ptr<const Configuration::EquipmentModuleConfig> moduleConfig;
        std::shared_ptr<UI::IEquipmentScreens> screens;      // required
        std::shared_ptr<IEquipmentEnvironment> environment;  // required
    };

    // std::invalid_argument without a required dependency.
    explicit EquipmentManager(Dependencies dependencies);
    ~EquipmentManager() override;
    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;

    // Builds the maps and prices, then synchronises with the account's cached record. Two categories, two
    // visual configs or two records under one key fail it.
    Tasks::Task<void> Initialize() override;
    // Disposes the categories' unlock conditions.
    void Dispose() override;

    std::vector<std::shared_ptr<const CategoryClientConfig>> Categories() const override;
    std::vector<EquipmentPtr> ActiveEquipment() const override { return _activeEquipment; }
    std::vector<IdLevel> ActiveEquipmentLevels() const override { return _activeEquipmentLevels; }
    std::vector<EquipmentPtr> EquipmentInventory() const override { return _equipmentInventory; }
    std::vector<std::shared_ptr<Inventory::InventoryItemModel>> UpgradeEquipmentCurrency() const override {
        return _upgradeEquipmentCurrency;
    }
    std::shared_ptr<Inventory::InventoryItemModel> FuseEquipmentCurrency() const override {
        return _fuseEquipmentCurrency;
    }
    Items::InventoryItemPair FuseEquipmentPrice() const override { return {FuseItemId, 1}; }

    Tasks::Task<void> OpenEquipmentPopupView(std::string categoryId) override;
    EquipmentPtr ActiveEquipmentByCategory(const std::string& categoryId) const override;
    Tasks::Task<std::int32_t> TryUpgradeEquipment(EquipmentPtr equipment, bool useTutorial,
                                                  bool useFuse) override;
    Tasks::Task<void> CheckActiveEquipment() override;
    Tasks::Task<void> ChangeEquipmentStatus(EquipmentPtr equipment, bool active) override;
    void TryOpenEquipmentUpgradePopup(EquipmentPtr equipment) override;
    void OpenEquipmentDatabasePopup() override;
    void OpenEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) override;
    bool IsAvailableEquipment(const std::string& categoryId) const override;
    bool HasEquipmentForCategory(const std::string& categoryId) const override;
    bool HasEquipment(const std::string& staticId) const override;
    std::shared_ptr<EquipmentCategoryData> GetEquipmentCategory(const std::string& categoryId) const override;
    std::shared_ptr<const EquipmentConfig> GetEquipmentConfig(const std::string& staticId) const override;
    float GetUpgradeChanceByLevel(std::int32_t level) const override;
    std::vector<Items::InventoryItemPair> GetUpgradePriceByLevel(std::int32_t level) const override;
    EquipmentPtr TryGetEquipmentFromItem(const std::string& itemId) override;
    void GiveRewardEquipment(const EquipmentPtr& equipment) override;
    Tasks::Task<void> SynchronizeEquipment() override;
    Tasks::Task<void> UpdateEquipmentIds() override;

    // A piece of that static id and level (and server id); nullptr (logged) when the static id has no
    // record of that level or no visual config.
    EquipmentPtr MakeEquipment(const IdLevel& idLevel, std::optional<std::uint32_t> id = std::nullopt) const;
    // Pieces the server's record listed nothing for at the last synchronisation: UpdateEquipmentIds leaves
    // them to the next synchronisation instead of starting one for them.
    std::vector<EquipmentPtr> ParkedEquipment() const;

private:
    Tasks::Task<void> InitializeData(GameShared::User::Data::PlayerProgressDto progress);
    void InvokeEquipmentUpdated();
    void RecomputeActive();
    void CopyInventory() { _equipmentInventory = _pieces; }

    std::vector<EquipmentPtr> _pieces;
    std::vector<EquipmentPtr> _equipmentInventory;
    std::map<std::string, EquipmentPtr> _wornBySlot;
    std::vector<EquipmentPtr> _activeEquipment;
    std::vector<IdLevel> _activeEquipmentLevels;
    std::vector<std::shared_ptr<const CategoryClientConfig>> _categories;
    std::unordered_map<std::string, std::shared_ptr<EquipmentCategoryData>> _categoryMap;
    std::unordered_map<std::string, std::shared_ptr<const EquipmentConfig>> _visualMap;
    std::unordered_map<std::string, std::shared_ptr<const EquipmentData::EquipmentStatic>> _staticMap;
    std::shared_ptr<const GameShared::Static::Core::PerkProgressStatic> _perkProgress;
    std::vector<std::vector<Items::InventoryItemPair>> _upgradePrices;
    std::vector<std::shared_ptr<Inventory::InventoryItemModel>> _upgradeEquipmentCurrency;
    std::shared_ptr<Inventory::InventoryItemModel> _fuseEquipmentCurrency;
    std::set<EquipmentData*> _parked;
    int _synchronizing = 0;

    Dependencies _dependencies;

    // The developer operations (the tester menu and the tester's location skip).
#if RV_DEVELOPER_COMMANDS
public:
    Tasks::Task<void> CheatAddLocationEquipment(std::string locationId) override;
    Tasks::Task<void> CheatAddEquipment(IdLevel idLevel) override;
    Tasks::Task<void> CheatRemoveEquipment(std::uint32_t id) override;

private:
    Tasks::Task<void> TryAddUniqEquipment(std::string staticId);
    Tasks::Task<void> TryAddUniqClanEquipment(std::string rewardId);
#endif
};

}  // namespace Gameplay::Equipment
