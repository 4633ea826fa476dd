/*
 * SetUp turns a small config into static data, fills the manager double with categories,
 * currencies and prices, and registers it in the global gameplay services along with the player
 * and the progression doubles. Screens made afterwards work against those services, and their
 * requests end up as strings in the double's call list. Tests make pieces with Piece, put them
 * into the double's inventory where a screen needs them there, and change currencies through Hold.
 * A separate message bus double writes down upgrade results. TearDown removes the services before
 * the categories and the UI.
 */
#pragma once

// The equipment screens on the client's own layouts, over a small static data set (a sword of three
// levels, boots of two, a ring of one without skill) and an equipment service double that records what the
// screens ask of it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/EquipmentUpgradeMessages.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Task.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace EquipmentUITests {

using Gameplay::Equipment::EquipmentCategoryData;
using Gameplay::Equipment::EquipmentData;
using EquipmentPtr = std::shared_ptr<EquipmentData>;
using Gameplay::Items::InventoryItemPair;
using CategoryClientConfig = GameShared::Static::Core::EquipmentCategoryClientConfig;

// The equipment service as the screens see it: fixed categories, inventory, prices and chances; every
// request is written into calls.
class EquipmentManagerDouble final : public Gameplay::Equipment::IEquipmentManager {
public:
    // The order counts: the popup draws its tabs in it, and the first entry is the one selected
    // for an unknown id.
    std::vector<std::shared_ptr<const CategoryClientConfig>> categories;
    std::map<std::string, std::shared_ptr<EquipmentCategoryData>> categoryData;
    std::vector<EquipmentPtr> inventory;
    // Keyed by level alone, so pieces of different kinds at the same level cost the same.
    std::map<std::int32_t, std::vector<InventoryItemPair>> prices;
    std::map<std::int32_t, float> chances;
    std::vector<std::shared_ptr<Gameplay::Inventory::InventoryItemModel>> currencies;
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> fuse;
    // Set by the tests and independent of the player's level. Raising the level fires the unlock
    // condition, but IsAvailableEquipment keeps its answer until this set changes.
    std::set<std::string> available;
    // Filled by the fixture's Piece, one entry for each id at its first use. Before that,
    // GetEquipmentConfig returns null for the id.
    std::map<std::string, std::shared_ptr<const Gameplay::Equipment::EquipmentConfig>> configs;
    // The level the server gives the next upgrade; std::nullopt refuses it.
    std::optional<std::int32_t> upgradeTo;
    // Requests in the order they were made. Tests compare the complete list, so a new or reworded
    // entry here changes their expectations.
    std::vector<std::string> calls;

    std::vector<std::shared_ptr<const CategoryClientConfig>> Categories() const override {
        return categories;
    }
    std::vector<EquipmentPtr> EquipmentInventory() const override { return inventory; }
    std::vector<std::shared_ptr<Gameplay::Inventory::InventoryItemModel>> UpgradeEquipmentCurrency()
        const override {
        return currencies;
    }
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> FuseEquipmentCurrency() const override {
        return fuse;
    }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    // If several pieces of one slot are marked as worn, the first in inventory order is returned.
    // The result is null when none is.
    EquipmentPtr ActiveEquipmentByCategory(const std::string& categoryId) const override {
        for (const auto& piece : inventory)
            if (piece->IsActive.Value() && piece->Static().Slot == categoryId) return piece;
        return nullptr;
    }
    bool IsAvailableEquipment(const std::string& categoryId) const override {
        return available.contains(categoryId);
    }
    // Counts every piece of the slot, worn or not.
    bool HasEquipmentForCategory(const std::string& categoryId) const override {
        for (const auto& piece : inventory)
            if (piece->Static().Slot == categoryId) return true;
        return false;
    }
    std::shared_ptr<EquipmentCategoryData> GetEquipmentCategory(
        const std::string& categoryId) const override {
        const auto found = categoryData.find(categoryId);
        return found == categoryData.end() ? nullptr : found->second;
    }
    std::shared_ptr<const Gameplay::Equipment::EquipmentConfig> GetEquipmentConfig(
        const std::string& staticId) const override {
        const auto found = configs.find(staticId);
        return found == configs.end() ? nullptr : found->second;
    }
    // A level without an entry has chance 0. The fixture's SetUp adds no chances, so a test that
    // needs another value must fill the map.
    float GetUpgradeChanceByLevel(std::int32_t level) const override {
        const auto found = chances.find(level);
        return found == chances.end() ? 0.0f : found->second;
    }
    // A level without an entry gives an empty list, which is a price with no items in it.
    std::vector<InventoryItemPair> GetUpgradePriceByLevel(std::int32_t level) const override {
        const auto found = prices.find(level);
        return found == prices.end() ? std::vector<InventoryItemPair>{} : found->second;
    }
    // The id is taken by value, so the coroutine holds its own copy and does not depend on the
    // caller's string.
    Tasks::Task<void> OpenEquipmentPopupView(std::string categoryId) override {
        calls.push_back("open " + categoryId);
        co_return;
    }
    Tasks::Task<std::int32_t> TryUpgradeEquipment(EquipmentPtr equipment, bool useTutorial,
                                                  bool useFuse) override {
        // The request is recorded before the refusal check, so a refused upgrade appears in calls
        // as well. An entry reads like "upgrade sword tutorial=0 fuse=1".
        calls.push_back("upgrade " + equipment->StaticId() + " tutorial=" + (useTutorial ? "1" : "0") +
                        " fuse=" + (useFuse ? "1" : "0"));
        if (!upgradeTo) throw std::runtime_error("refused");
        // The piece gets its new level before the result is returned, so whatever follows its
        // level has been notified by the time the caller continues.
        equipment->Level.SetValue(*upgradeTo);
        co_return *upgradeTo;
    }
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    // Records the request and leaves IsActive alone. A test that needs the piece to be worn
    // afterwards sets the flag itself.
    Tasks::Task<void> ChangeEquipmentStatus(EquipmentPtr equipment, bool active) override {
        calls.push_back("status " + equipment->StaticId() + " " + (active ? "on" : "off"));
        co_return;
    }
    void TryOpenEquipmentUpgradePopup(EquipmentPtr equipment) override {
        calls.push_back("upgrade popup " + equipment->StaticId());
    }
    void OpenEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) override {
        calls.push_back("info " + equipment->StaticId() + (interactable ? " interactable" : " display"));
    }
    EquipmentPtr TryGetEquipmentFromItem(const std::string&) override { return nullptr; }
    // Rewards leave no entry in calls, and neither do the id update and the check of the active
    // equipment.
    void GiveRewardEquipment(const EquipmentPtr&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }
    void Dispose() override {}
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatAddEquipment(IdLevel idLevel) override {
        // The piece is written as id and level, for example "sword:2".
        calls.push_back("cheat add " + idLevel.ToString());
        co_return;
    }
    Tasks::Task<void> CheatRemoveEquipment(std::uint32_t id) override {
        calls.push_back("cheat remove " + std::to_string(id));
        co_return;
    }
#endif
};

// Writes the equipment upgrade messages sent.
class UpgradeMessages final : public Core::MessageSystem::IMessageBus {
public:
    std::vector<std::string> sent;
    // Listeners are dropped, so a message sent here reaches nobody and is only written down.
    void Subscribe(Core::MessageSystem::IMessageListener<>*) override {}
    void Unsubscribe(Core::MessageSystem::IMessageListener<>*) override {}

protected:
    void SendMessageOfType(const std::type_info& type,
                           const Core::MessageSystem::IMessage& message) override {
        using namespace Gameplay::Equipment::Messages;
        // The type is compared before the cast, which is what makes the static_cast valid. The
        // comparison is exact, and messages of other types are ignored without an entry. A success
        // from level 1 to 2 is stored as "success 1->2".
        if (type == typeid(EquipmentUpgradeSuccessMessage)) {
            const auto& success = static_cast<const EquipmentUpgradeSuccessMessage&>(message);
            sent.push_back("success " + std::to_string(success.LevelBefore) + "->" +
                           std::to_string(success.LevelAfter));
        } else if (type == typeid(EquipmentUpgradeFailedMessage)) {
            const auto& failed = static_cast<const EquipmentUpgradeFailedMessage&>(message);
            sent.push_back("failed " + std::to_string(failed.LevelBefore) + "->" +
                           std::to_string(failed.LevelAfter));
        }
    }
};

class EquipmentUIFixture : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        // The equipment records below refer to "fang" at their own level, and the sword goes up to
        // 3, so the skill needs a record for each of these levels.
        for (int level = 1; level <= 3; ++level) {
            GameShared::Config::SkillConfig skill;
            skill.StaticId = "fang";
            skill.Level = level;
            root.Skills.push_back(skill);
        }
        // Adds one record per level, so the number of records also sets the last level: "sword"
        // with 3 yields levels 1, 2 and 3. Without the skill flag PvePerk stays unset, which is
        // how the ring becomes a piece without a battle skill.
        auto add = [&](const std::string& id, int levels, const std::string& slot, bool skill) {
            for (int level = 1; level <= levels; ++level) {
                GameShared::Config::EquipmentConfig record;
                record.StaticId.StaticId = id;
                record.StaticId.Level = level;
                if (skill) record.PvePerk = GameShared::Config::SkillId("fang", level);
                record.Slot = slot;
                root.Equipment.push_back(record);
            }
        };
        add("sword", 3, "weapon", true);
        add("boots", 2, "feet", true);
        add("iron_boots", 1, "feet", true);
        // The capital letter is needed by the search test, which expects "boots" not to match this
        // id.
        add("Boots_old", 1, "feet", true);
        add("ring", 1, "ring", false);
        statics = std::make_shared<GameShared::Static::Statics>();
        // All records must be in the root before this call, since the static data is built from it
        // here.
        statics->Initialize(root);

        for (const char* id : {"weapon", "feet", "ring"}) {
            auto config = std::make_shared<CategoryClientConfig>();
            config->Id = id;
            // Level 2 is the unlock condition that the progress double can meet, so tests start
            // with it unmet and fire it by raising the level.
            config->Unlock.Level = 2;
            config->Title = std::string("equipment/category_") + id;
            manager->categories.push_back(config);
            manager->categoryData[id] = std::make_shared<EquipmentCategoryData>(config, nullptr);
        }
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        // These are the player's own inventory items, so a count changed through Hold is visible
        // in the double's lists too.
        manager->currencies = {player->Inventory().GetItemOrCreate("currency_perk_draft"),
                               player->Inventory().GetItemOrCreate("currency_glory_fragments")};
        manager->fuse =
            player->Inventory().GetItemOrCreate(Gameplay::Equipment::IEquipmentManager::FuseItemId);
        // The price grows with the level: level 2 costs 20 drafts and 2 fragments. Level 3 has a
        // price as well, although it is the sword's last, so a card has to hide it because of the
        // level and not for lack of a price.
        for (int level = 1; level <= 3; ++level)
            manager->prices[level] = {{"currency_perk_draft", 10 * level},
                                      {"currency_glory_fragments", level}};

        // The services must exist before Instance is used, and the registrations must be in place
        // before a test creates a screen that looks them up.
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::Equipment::IEquipmentManager>(manager);
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Progression::IPlayerProgressModel>(progress);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(quests);
    }

    // The categories are disposed while the progression doubles behind their unlock conditions
    // still exist, because the fixture's members are destroyed only after TearDown. The base class
    // is torn down last, mirroring SetUp.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        for (auto& [id, category] : manager->categoryData) category->Dispose();
        ShippedUIFixture::TearDown();
    }

    // A piece of the static data at that level, as the service makes it.
    EquipmentPtr Piece(const std::string& id, std::int32_t level) {
        EquipmentData::Sources sources;
        // The piece receives the records of all its levels, not just the requested one, so it can
        // tell whether a higher level exists. The id must be in the static data: with no record
        // found, the front() call below would read an empty vector. The requested level is not
        // checked against the records.
        for (const auto& record : statics->GetAll<GameShared::Static::Core::EquipmentStatic>())
            if (record->StaticId.StaticId == id) sources.levelStatics.push_back(record);
        // Indexing adds a null entry for a new id, which the block below fills through the
        // reference. Later pieces with the same id share that config.
        auto& config = manager->configs[id];
        if (!config) {
            auto made = std::make_shared<Gameplay::Equipment::EquipmentConfig>();
            made->Id = id;
            made->Name = "equipment/" + id + "_name";
            made->NarrativeDescription = "equipment/" + id + "_story";
            config = made;
        }
        sources.config = config;
        const auto& slot = sources.levelStatics.front()->Slot;
        // The contains check keeps the lookup from inserting a null category into the map that
        // TearDown walks and dereferences.
        sources.category = manager->categoryData.contains(slot) ? manager->categoryData[slot] : nullptr;
        // Each call returns a new piece, even for the same id and level, and does not put it into
        // the inventory.
        return std::make_shared<EquipmentData>(id, level, std::move(sources));
    }

    // The title of the slot tooltip that shows, "" when none does; and its close.
    std::string TooltipTitle() {
        auto* tooltip = Tooltip();
        // A tooltip view can exist while hidden or without a view model, so all three conditions
        // must hold before its title is read.
        return tooltip && tooltip->IsVisible() && tooltip->Target() ? tooltip->Target()->Title
                                                                    : std::string();
    }
    void CloseTooltip() {
        if (auto* tooltip = Tooltip(); tooltip && tooltip->Target()) tooltip->Target()->ProcessClickClose();
    }
    ::UI::UIElements::Popups::InfoTooltipPopupView* Tooltip() {
        // The result can be null, so both callers check it before use.
        return shipped->ui->GetUiElement<::UI::UIElements::Popups::InfoTooltipPopupView>(
            "InfoTooltipPopupView", false);
    }

    // Sets the count and does not add to it: 9 after an earlier 10 leaves 9.
    void Hold(const std::string& item, std::int32_t count) {
        player->Inventory().GetItemOrCreate(item)->SetCount(count);
    }

    // This and the player are null until SetUp has run, whereas the manager and the progression
    // doubles exist as soon as the fixture is constructed, which lets SetUp fill and register
    // them.
    std::shared_ptr<GameShared::Static::Statics> statics;
    std::shared_ptr<EquipmentManagerDouble> manager = std::make_shared<EquipmentManagerDouble>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    // The sources of the categories' unlock conditions (the player's level unlocks them at 2).
    std::shared_ptr<ProgressionTests::FakePlayer> progress = std::make_shared<ProgressionTests::FakePlayer>();
    // Constructed from progress, so it must stay declared after it: members are initialized in the
    // order of their declaration.
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(progress);
    std::shared_ptr<ProgressionTests::FakeQuestService> quests =
        std::make_shared<ProgressionTests::FakeQuestService>();
};

}  // namespace EquipmentUITests
