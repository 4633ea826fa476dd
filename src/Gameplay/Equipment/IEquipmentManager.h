#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/Task.h"

namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Equipment {

// The player's equipment, kept in step with the server's progress record: the owned pieces (server id,
// static id, level 1 to 5), the worn set (at most one piece per category) and the upgrade whose outcome
// the server decides. Registered in the gameplay service locator; EquipmentManager is the one
// implementation and the only writer of the equipment model; it overrides every member (the defaults, a
// player without equipment, let a test's double give only what it needs). Async operations complete on
// the main thread's frame loop or fail with an error. Main thread.
class IEquipmentManager : public Core::IDisposable {
public:
    using EquipmentPtr = std::shared_ptr<EquipmentData>;
    using CategoryClientConfig = GameShared::Static::Core::EquipmentCategoryClientConfig;
    using IdLevel = GameShared::Config::IdLevel;

    static constexpr const char* FuseItemId = "currency_equipment_fuse";

    // Raised after every change of the owned pieces, their levels or the worn set.
    Engine::Event<> OnEquipmentUpdated;
    // A piece was put on.
    Engine::Event<const std::shared_ptr<EquipmentData>&> OnEquipmentActivated;
    // A piece was taken off, also when another piece of its category replaced it.
    Engine::Event<const std::shared_ptr<EquipmentData>&> OnEquipmentDeactivated;

    // The categories of the "equipment" configuration, in its order.
    virtual std::vector<std::shared_ptr<const CategoryClientConfig>> Categories() const { return {}; }
    // The worn pieces, in inventory order.
    virtual std::vector<std::shared_ptr<EquipmentData>> ActiveEquipment() const { return {}; }
    // The static id and level of every worn piece, in the manager's order.
    virtual std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const = 0;
    // The owned pieces, in order of arrival (a copy).
    virtual std::vector<EquipmentPtr> EquipmentInventory() const { return {}; }
    // The held items that upgrade prices consist of (each distinct item once, the perk draft among them).
    virtual std::vector<std::shared_ptr<Inventory::InventoryItemModel>> UpgradeEquipmentCurrency() const {
        return {};
    }
    // The fuse items held, and the price of one fuse ("currency_equipment_fuse", 1).
    virtual std::shared_ptr<Inventory::InventoryItemModel> FuseEquipmentCurrency() const { return nullptr; }
    virtual Items::InventoryItemPair FuseEquipmentPrice() const { return {FuseItemId, 1}; }

    virtual Tasks::Task<void> Initialize() { co_return; }

    // Opens "EquipmentPopupView" on that category (the first one when no category has the id), after the
    // ids are brought up to date under the loading overlay.
    virtual Tasks::Task<void> OpenEquipmentPopupView(std::string /*categoryId*/) { co_return; }
    // The worn piece of the category, or nullptr.
    virtual EquipmentPtr ActiveEquipmentByCategory(const std::string& /*categoryId*/) const {
        return nullptr;
    }
    // The first worn piece with that static id, or nullptr.
    virtual std::shared_ptr<EquipmentData> ActiveEquipmentById(const std::string& staticId) const {
        for (auto& equipment : ActiveEquipment())
            if (equipment && equipment->StaticId() == staticId) return equipment;
        return nullptr;
    }
    // Sends the upgrade; the result is the piece's level as the server decided it (higher, equal or lower).
    // The price (and one fuse with useFuse) is taken whatever the outcome. A server error resynchronises
    // and reaches the caller, nothing taken.
    virtual Tasks::Task<std::int32_t> TryUpgradeEquipment(EquipmentPtr equipment, bool /*useTutorial*/,
                                                          bool /*useFuse*/) {
        co_return equipment ? equipment->Level.Value() : 0;
    }

    // Puts on the first owned piece of each non-removable category that wears nothing.
    virtual Tasks::Task<void> CheckActiveEquipment() = 0;
    // Puts the piece on (active) or takes it off, and sends the whole worn set to the server. A refusal is
    // logged and followed by a resynchronisation; the operation itself does not fail.
    virtual Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<EquipmentData> equipment,
                                                    bool active) = 0;

    // "EquipmentUpgradePopupView" of the piece; nothing when it is at its last level.
    virtual void TryOpenEquipmentUpgradePopup(EquipmentPtr /*equipment*/) {}
    // "EquipmentDatabasePopupView": one display piece for every level of every piece.
    virtual void OpenEquipmentDatabasePopup() {}
    // "EquipmentInfoPopupView" of the piece.
    virtual void OpenEquipmentInfoPopup(EquipmentPtr /*equipment*/, bool /*interactable*/) {}

    // The category's unlock conditions are met; an unknown category is locked (logged).
    virtual bool IsAvailableEquipment(const std::string& /*categoryId*/) const { return false; }
    virtual bool HasEquipmentForCategory(const std::string& /*categoryId*/) const { return false; }
    virtual bool HasEquipment(const std::string& /*staticId*/) const { return false; }
    // nullptr (logged) when unknown.
    virtual std::shared_ptr<EquipmentCategoryData> GetEquipmentCategory(
        const std::string& /*categoryId*/) const {
        return nullptr;
    }
    virtual std::shared_ptr<const EquipmentConfig> GetEquipmentConfig(const std::string& /*staticId*/) const {
        return nullptr;
    }
    // The chance (0 to 1) of the upgrade from that level; std::out_of_range outside the configuration.
    virtual float GetUpgradeChanceByLevel(std::int32_t /*level*/) const { return 0; }
    // The price of the upgrade from that level; empty (logged) outside 1 to the number of prices.
    virtual std::vector<Items::InventoryItemPair> GetUpgradePriceByLevel(std::int32_t /*level*/) const {
        return {};
    }

    // A new piece (without server id) of that id and level when the item id is the text form of an
    // equipment record's IdLevel; nullptr otherwise.
    virtual std::shared_ptr<EquipmentData> TryGetEquipmentFromItem(const std::string& itemId) = 0;
    // Adds a granted piece locally and raises the equipment update; it gets its server id at the next
    // synchronisation.
    virtual void GiveRewardEquipment(const std::shared_ptr<EquipmentData>& equipment) = 0;
    // Reloads the progress record and synchronises with it.
    virtual Tasks::Task<void> SynchronizeEquipment() { co_return; }
    // Synchronises when some owned piece has no server id.
    virtual Tasks::Task<void> UpdateEquipmentIds() = 0;

#if RV_DEVELOPER_COMMANDS
    // Developer operations (the tester menu and the tester's location skip).
    virtual Tasks::Task<void> CheatAddLocationEquipment(std::string /*locationId*/) {
        co_return;
    }
    virtual Tasks::Task<void> CheatAddEquipment(IdLevel /*idLevel*/) {
        co_return;
    }
    virtual Tasks::Task<void> CheatRemoveEquipment(std::uint32_t /*id*/) {
        co_return;
    }
#endif
};

}  // namespace Gameplay::Equipment
