/*
 * Builds an equipment manager on request and turns what it does into strings a test can compare.
 * SetUp prepares the configs and the global services, but the manager exists only after
 * MakeEquipment, so a test fills the cached record first. Calls to the server double suspend for a
 * frame and are driven to their end with Run. Server calls then stand in the environment's
 * `calls`, popups in the screens' `shown`, and pieces put on or taken off in `events`.
 */
#pragma once
// The equipment manager over in-memory doubles: static data with a few pieces, the "equipment" categories
// and their visuals, a cached progress record the test writes and the server's record a synchronisation
// fetches, recorded server calls and screens.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Equipment/EquipmentManager.h"
#include "Gameplay/Equipment/IEquipmentEnvironment.h"
#include "Gameplay/Equipment/UI/IEquipmentScreens.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Lobby/Skills/SkillsFixture.h"
#include "Gameplay/Player/PlayerProgressModel.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace EquipmentTests {

using Gameplay::Equipment::EquipmentData;
using Gameplay::Equipment::EquipmentManager;
using GameShared::Config::IdLevel;
using Piece = std::shared_ptr<EquipmentData>;

// Server calls as lines ("deck 1,2", "upgrade 7 fuse", "progress", ...), in call order. Each call waits
// a frame, as a server answer would.
class Environment final : public Gameplay::Equipment::IEquipmentEnvironment {
public:
    // Hands out the very object the test holds, so a change to `record` is visible at once.
    // `serverRecord` is separate and is reached only through GetProgressAsync.
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override {
        return record;
    }
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() override {
        calls.push_back("progress");
        co_await Tasks::NextFrame();
        // The call is logged before the wait, so a refused one still shows in the list. This
        // refusal has its own flag and carries no error code, unlike the two below.
        if (refuseProgress) throw std::runtime_error("no progress");
        co_return serverRecord;
    }
    Tasks::Task<void> SelectEquipmentDeckAsync(std::vector<std::uint32_t> ids) override {
        std::string text;
        // The comma goes before every id but the first: 1 and 2 give "deck 1,2". An empty deck
        // gives "deck " with the space kept.
        for (auto id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
        calls.push_back("deck " + text);
        co_await Tasks::NextFrame();
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::DeckMismatch);
    }
    Tasks::Task<std::int32_t> TryUpgradeEquipmentAsync(std::uint32_t id, bool useTutorial,
                                                       bool useFuse) override {
        // Both flags can show, tutorial first: "upgrade 7 tutorial fuse".
        calls.push_back("upgrade " + std::to_string(id) + (useTutorial ? " tutorial" : "") +
                        (useFuse ? " fuse" : ""));
        co_await Tasks::NextFrame();
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
        // The level is whatever the test set, 0 by default. Neither record is changed by the
        // upgrade, so a test that wants the new level in a later synchronisation writes it to
        // `serverRecord` itself.
        co_return upgradedLevel;
    }
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<std::optional<std::uint32_t>> CheatAddEquipmentAsync(IdLevel idLevel) override {
        calls.push_back("cheat add " + idLevel.ToString());
        co_await Tasks::NextFrame();
        // Each call uses up one id from the front of the queue; an empty queue answers with no id.
        if (!addedIds.empty()) {
            auto id = addedIds.front();
            addedIds.pop_front();
            co_return id;
        }
        co_return std::nullopt;
    }
    Tasks::Task<void> CheatRemoveEquipmentAsync(std::uint32_t id) override {
        // Only logged: the piece stays in both records unless the test takes it out.
        calls.push_back("cheat remove " + std::to_string(id));
        co_await Tasks::NextFrame();
    }
#endif
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) override {
        calls.push_back("loading shown");
        // The two lines enclose whatever the task logs, which lets a test check that a call ran
        // under the loading screen. A task that throws leaves from here, so "loading hidden" is
        // then not written.
        co_await std::move(task);
        calls.push_back("loading hidden");
    }
#if RV_DEVELOPER_COMMANDS
    std::optional<std::vector<Gameplay::Items::InventoryItemPair>> TryGetSpecificReward(
        const Gameplay::Items::InventoryItemPair& item) const override {
        // For this one id the list is returned even when it is empty; any other item gets no value
        // at all.
        if (item.Id() == EquipmentManager::ClanSpecificGlasses) return clanGlasses;
        return std::nullopt;
    }
#endif

    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> record =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    GameShared::User::Data::PlayerProgressDto serverRecord;
    // Shared by the deck and the upgrade call, each of which throws its own error code. It is read
    // after the frame's wait, so a test may still set it while the call is pending.
    bool refuse = false;
    bool refuseProgress = false;
    std::int32_t upgradedLevel = 0;
    std::deque<std::uint32_t> addedIds;
    std::vector<Gameplay::Items::InventoryItemPair> clanGlasses;
    std::vector<std::string> calls;
};

class Screens final : public Gameplay::Equipment::UI::IEquipmentScreens {
public:
    void ShowEquipmentPopup(Gameplay::Equipment::IEquipmentManager&, const std::string& categoryId) override {
        shown.push_back("equipment " + categoryId);
    }
    void ShowEquipmentUpgradePopup(EquipmentPtr equipment) override {
        shown.push_back("upgrade " + equipment->CurrentIdLevel().ToString());
    }
    void ShowEquipmentDatabasePopup(std::vector<EquipmentPtr> equipments) override {
        // Each piece brings its own leading space, so an empty list reads just "database".
        std::string text;
        for (const auto& piece : equipments) text += " " + piece->CurrentIdLevel().ToString();
        shown.push_back("database" + text);
    }
    void ShowEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) override {
        // Names the piece without its level, where the upgrade and database lines include it.
        shown.push_back("info " + equipment->StaticId() + (interactable ? " interactable" : ""));
    }
    std::vector<std::string> shown;
};

// Pieces: the ghoul jacket (body, levels 1-3, level 3 without a skill, a level-4 record too), the ghoul
// trousers (legs, one level), the ghoul boots (feet, which always wear a piece; two levels). Categories
// body, legs and feet have visuals; "tail" has none.
class EquipmentFixture : public SkillsTests::SkillsFixture {
protected:
    static constexpr const char* Jacket = EquipmentManager::EquipGhoulJacket;
    static constexpr const char* Pants = EquipmentManager::EquipGhoulPants;
    static constexpr const char* Boots = EquipmentManager::EquipGhoulBoots;

    void SetUp() override {
        // Comes first: the statics, player, locations and quests used below belong to the base
        // fixture.
        SkillsFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        // Levels 1 to 4 cover each perk level the pieces below refer to.
        for (int level = 1; level <= 4; ++level) root.Skills.push_back(Skill("fang", level, 3, 2, 25));
        const auto piece = [&](const char* id, int level, const char* slot, std::optional<int> perk) {
            GameShared::Config::EquipmentConfig config;
            config.StaticId = IdLevel(id, level);
            config.Slot = slot;
            // Without a perk level the field stays unset, which is how the level 3 jacket comes to
            // have no skill.
            if (perk) config.PvePerk = GameShared::Config::SkillId("fang", *perk);
            root.Equipment.push_back(config);
        };
        piece(Jacket, 1, "body", 1);
        piece(Jacket, 2, "body", 2);
        piece(Jacket, 3, "body", std::nullopt);
        piece(Jacket, 4, "body", 4);
        piece(Pants, 1, "legs", 1);
        piece(Boots, 1, "feet", 1);
        piece(Boots, 2, "feet", 2);
        root.PerkProgress.ChancesByLevel = std::vector<float>{0.95f, 0.8f, 0.5f, 0.25f};
        // The second price asks for two resources at once, 20 gold and 2 blood; the other two ask
        // for gold alone.
        root.PerkProgress.UpgradePriceByLevel = std::vector<GameShared::Config::PriceConfig>{
            GameShared::Config::PriceConfig({{"gold", 10}}),
            GameShared::Config::PriceConfig({{"gold", 20}, {"blood", 2}}),
            GameShared::Config::PriceConfig({{"gold", 40}})};
        // Runs once the root is complete, so additions to it belong above this line.
        statics->Initialize(root);

        // These are the client's categories. "tail" is listed here but not in the module config
        // below, which is what leaves it without visuals; only "feet" may not be emptied.
        for (const auto& [id, nonRemovable] : std::vector<std::pair<std::string, bool>>{
                 {"body", false}, {"legs", false}, {"feet", true}, {"tail", false}}) {
            auto category = std::make_shared<GameShared::Static::Core::EquipmentCategoryClientConfig>();
            category->Id = id;
            category->NonRemovable = nonRemovable;
            clientConfig.Categories.push_back(category);
        }
        module = std::make_shared<Gameplay::Equipment::Configuration::EquipmentModuleConfig>();
        // For the body slot this makes a default view "body_default", whose icon is the jacket's
        // id with "_icon" added, and one visual carrying the jacket's id.
        for (const auto& [slot, id] : std::vector<std::pair<std::string, std::string>>{
                 {"body", Jacket}, {"legs", Pants}, {"feet", Boots}}) {
            auto category = std::make_shared<Gameplay::Equipment::Configuration::EquipmentCategoryConfig>();
            category->Id = slot;
            category->defaultViewId = slot + "_default";
            auto view = std::make_shared<Gameplay::Equipment::Configuration::EquipmentViewConfig>();
            view->Id = category->defaultViewId;
            view->icon = id + "_icon";
            // Called by hand, as these configs are built in memory and no loading step does it for
            // them.
            view->OnAfterLoad();
            category->EquipmentsViews.push_back(view);
            auto visual = std::make_shared<Gameplay::Equipment::Configuration::EquipmentVisualConfig>();
            visual->Id = id;
            visual->Name = "equipment/" + id;
            category->AddEquipment(visual);
            module->Categories.push_back(category);
        }
        // Follows the loop so that the module's own step sees all three categories.
        module->OnAfterLoad();

        // The categories' unlock conditions read the session's player and story progress.
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        // The services are one global instance, so what is registered here would outlast the test
        // if TearDown did not deinitialise it.
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::IPlayerProgressModel>(
            std::make_shared<Gameplay::Player::PlayerProgressModel>(player));
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(quests);
    }

    void TearDown() override {
        // The manager is disposed and released while the services and the base fixture's objects
        // are still there. A test that never called MakeEquipment has none.
        if (equipment) equipment->Dispose();
        equipment.reset();
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        SkillsFixture::TearDown();
    }

    static GameShared::User::Data::EquipmentDynamicDto Owned(std::uint32_t id, const char* staticId,
                                                             int level) {
        return {id, IdLevel(staticId, level)};
    }
    static void Fill(GameShared::User::Data::PlayerProgressDto& record,
                     std::vector<GameShared::User::Data::EquipmentDynamicDto> owned,
                     std::vector<std::uint32_t> deck) {
        // Both lists are replaced, not added to. The deck holds ids of owned pieces, and nothing
        // here checks that they match, so a test can also write a deck with an unknown id. Works
        // on the cached record and on the server's alike.
        record.Inventory.Equipment = std::move(owned);
        record.Inventory.EquipmentDeck = std::move(deck);
    }

    // Made and initialised from the cached record; the initialisation finished.
    EquipmentManager& MakeEquipment() {
        EquipmentManager::Dependencies dependencies;
        dependencies.playerInfo = player;
        dependencies.staticConfigs = statics;
        dependencies.clientConfig = clientConfig;
        dependencies.moduleConfig = module;
        dependencies.screens = equipmentScreens;
        dependencies.environment = equipmentEnvironment;
        equipment = std::make_shared<EquipmentManager>(std::move(dependencies));
        // Subscribed before Initialize, so signals sent during the start are recorded as well. A
        // test interested only in later ones clears `events` and `updatedCount` after this method.
        updated = equipment->OnEquipmentUpdated.Subscribe([this] { ++updatedCount; });
        activated = equipment->OnEquipmentActivated.Subscribe(
            [this](const Piece& piece) { events.push_back("on " + piece->StaticId()); });
        deactivated = equipment->OnEquipmentDeactivated.Subscribe(
            [this](const Piece& piece) { events.push_back("off " + piece->StaticId()); });
        auto start = equipment->Initialize();
        Finish(start);
        // Read after the task has finished, so an initialisation that failed surfaces here instead
        // of going unnoticed.
        start.Result();
        return *equipment;
    }

    Piece Find(const std::string& staticId, std::size_t nth = 0) const {
        // The count drops only on a matching id, because the comparison before it short-circuits.
        // With two jackets and nth = 1 the first match takes it to 0 and the second is returned;
        // too few matches give null.
        for (const auto& piece : equipment->EquipmentInventory())
            if (piece->StaticId() == staticId && nth-- == 0) return piece;
        return nullptr;
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> ids;
        // Keeps the manager's order, so a comparison with a list also checks the order of the
        // pieces.
        for (const auto& level : equipment->ActiveEquipmentLevels()) ids.push_back(level.ToString());
        return ids;
    }
    // Steps the task to its end, then reads the result so that a failure reaches the test; a value
    // is discarded. A test that needs the value or expects an error has to keep the task and call
    // Finish itself.
    template <class T>
    void Run(Tasks::Task<T> task) {
        Finish(task);
        task.Result();
    }

    GameShared::Static::Core::EquipmentsClientConfig clientConfig;
    std::shared_ptr<Gameplay::Equipment::Configuration::EquipmentModuleConfig> module;
    std::shared_ptr<Screens> equipmentScreens = std::make_shared<Screens>();
    std::shared_ptr<Environment> equipmentEnvironment = std::make_shared<Environment>();
    std::shared_ptr<EquipmentManager> equipment;
    // Kept as members so that they outlive MakeEquipment; their callbacks write to this fixture.
    Engine::Subscription updated, activated, deactivated;
    int updatedCount = 0;
    // "on" or "off" followed by the piece's id without its level, in the order the signals came.
    std::vector<std::string> events;
};

}  // namespace EquipmentTests
