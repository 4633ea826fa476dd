/*
 * Sets up a real dungeon service over recorded doubles and a small fixed set of game data. The
 * fixture passes the environment, the screens and the configs to the service. A test then changes
 * the environment's fields to choose what the server answers, steps the engine, and reads back the
 * calls, tabs, popups and events. The statics, the client config and the module links describe the
 * same stations by id, so a station added or renamed in one has to be changed in the others.
 */
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Format.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"

namespace DungeonTests {

using Gameplay::Dungeons::DungeonNavigationScreen;
using GameShared::Dungeon::Data::DungeonDto;

// Both durations are written into the statics below, so a test can set the clock relative to
// Created with the same values the service reads.
constexpr auto Lifetime = std::chrono::hours(10);
constexpr auto WaitPeriod = std::chrono::hours(2);
inline const Wire::DateTime Created = Wire::DateTime(std::chrono::hours(480000));

// The server, the clock and the lobby as the dungeon service sees them; each call is written to calls.
class FakeDungeonEnvironment final : public Gameplay::Dungeons::IDungeonEnvironment {
public:
    // The clock moves only when a test assigns now. Stepping the engine does not advance it, so a
    // test about expiry has to change both.
    Wire::DateTime ServerNow() const override { return now; }
    Tasks::CancellationToken AppToken() const override { return {}; }
    // One flag answers for any location, except that an empty id is never complete.
    bool IsCompleteLocation(const std::string& id) const override { return !id.empty() && unlocked; }

    Tasks::Task<std::optional<DungeonDto>> ResolveDungeonAsync() override {
        // The command is recorded before a refusal is thrown, so a test can count attempts that
        // failed. The reward commands below do the same.
        calls.push_back("ResolveDungeonCommand");
        // The exception is raised inside the coroutine, so it reaches the service through the
        // task, as a refused server call would.
        if (resolveFailure) throw GameShared::ExceptionWithCode(*resolveFailure, "resolve refused");
        co_return dungeon;
    }
    Tasks::Task<void> SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                   std::string stationId, std::uint32_t enemiesKilled,
                                                   std::uint32_t aidKitsUsed) override {
        // The numbers are written in parameter order, with the station between them: a win with 20
        // health left at st_hall, 2 kills and 1 aid kit reads "SetDungeonStationResultCommand win
        // 20 st_hall 2 1".
        calls.push_back(Engine::Format("SetDungeonStationResultCommand {0} {1} {2} {3} {4}",
                                       isSuccess ? "win" : "loss", healthLeft, stationId, enemiesKilled,
                                       aidKitsUsed));
        co_return;
    }
    Tasks::Task<void> TakeDungeonStationRewardAsync(std::string stationId) override {
        calls.push_back("TakeDungeonStationRewardCommand " + stationId);
        if (rewardFailure) throw GameShared::ExceptionWithCode(*rewardFailure, "reward refused");
        co_return;
    }
    Tasks::Task<void> TakeDungeonStationAdRewardAsync(std::string dungeonId, std::string stationId,
                                                      GameShared::User::Data::AdWatchedData ad) override {
        calls.push_back("TakeDungeonStationAdRewardCommand " + dungeonId + " " + stationId + " " +
                        std::string(ad.AdId));
        if (adRewardFailure) throw GameShared::ExceptionWithCode(*adRewardFailure, "ad reward refused");
        co_return;
    }
    Tasks::Task<void> DungeonPassAsync() override {
        // The recorded text differs from the method's name, so expectations have to look for this
        // command.
        calls.push_back("ForceStartNewDungeonCommand");
        co_return;
    }
    Tasks::Task<void> RefreshPlayerProgressAsync() override {
        calls.push_back("RefreshPlayerProgress");
        co_return;
    }
    Tasks::Task<void> GiveReward(std::vector<Gameplay::Items::InventoryItemPair> items,
                                 bool notify) override {
        // Items follow in the order given, so ten gold with a notification reads "GiveReward
        // notify goldx10".
        std::string text = notify ? "GiveReward notify" : "GiveReward";
        for (const auto& item : items) text += Engine::Format(" {0}x{1}", item.Id(), item.Count());
        calls.push_back(text);
        co_return;
    }
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowDungeonAd() override {
        calls.push_back("TryShowAd");
        // An empty watched means that no ad was seen to its end, and it is the default.
        co_return watched;
    }
    std::optional<DungeonNavigationScreen> NavigationScreen() const override { return screen; }
    void SetNavigationScreen(DungeonNavigationScreen value, bool create) override {
        // Without an open screen, a request that may not create one is ignored and leaves no entry
        // in tabs. Once a screen is set, each request is recorded, even one for the tab already
        // shown.
        if (!screen && !create) return;
        screen = value;
        tabs.push_back(value);
    }

    // One hour after creation, well inside the ten-hour lifetime, so a dungeon with the default
    // creation time starts out current.
    Wire::DateTime now = Created + std::chrono::hours(1);
    bool unlocked = true;
    std::optional<DungeonDto> dungeon;
    // Each failure belongs to one command. While it is empty the command succeeds, and once set it
    // keeps failing until the test clears it.
    std::optional<GameShared::RpcErrorCode> resolveFailure;
    std::optional<GameShared::RpcErrorCode> rewardFailure;
    std::optional<GameShared::RpcErrorCode> adRewardFailure;
    std::optional<GameShared::User::Data::AdWatchedData> watched;
    std::optional<DungeonNavigationScreen> screen;
    std::vector<DungeonNavigationScreen> tabs;
    std::vector<std::string> calls;
};

// Keeps popup titles and analytics events and ignores the other requests. Popup callbacks are
// dropped without being called, so nothing that waits for a popup to close goes on.
class RecordingScreens final : public Core::UI::IScreenOperations {
public:
    void ShowInfoPopup(const std::string& title, const std::string&, const std::string&,
                       std::function<void()>) override {
        popups.push_back(title);
    }
    void ShowToast(const std::string&, float, bool) override {}
    void ShowTermToast(const std::string&, float) override {}
    // There is no loading screen behind this, so the handle is null and HideLoading has to accept
    // it.
    LoadingHandle ShowLoading(const std::string&, LoadingBackground) override { return nullptr; }
    void HideLoading(const LoadingHandle&) override {}
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.push_back({id, parameters});
    }

    struct Event {
        Services::Analytics::AnalyticEventId id;
        Services::Analytics::AnalyticParameters parameters;
    };
    std::vector<std::string> popups;
    std::vector<Event> events;
};

// A scenario "crypt": start "st_gate" -> "st_hall" (two enemies, a victim icon) -> resource "st_well" ->
// exit "st_door" (location scenario "sc_night") -> finish "st_throne"; and the tutorial "tutorial" with one
// finishing station "st_gate".
inline std::shared_ptr<GameShared::Static::Statics> MakeStatics() {
    using namespace GameShared::Config;
    SharedConfigRoot root;
    root.Common.DungeonLifetime = std::chrono::duration_cast<Wire::TimeSpan>(Lifetime);
    root.Common.DungeonWaitPeriod = std::chrono::duration_cast<Wire::TimeSpan>(WaitPeriod);
    // The scenario entries below refer to these ids, and MakeClientConfig repeats the same five.
    for (const char* id : {"st_gate", "st_hall", "st_well", "st_door", "st_throne"}) {
        DungeonStationConfig station;
        station.StaticId = id;
        root.DungeonStations.push_back(station);
    }
    for (const char* id : {"ghoul", "bat"}) {
        EnemyConfig enemy;
        enemy.StaticId = id;
        enemy.Visual = std::string(id) + "_visual";
        enemy.MaxHealth = 30;
        // Gives the enemy a list that is present and has no skills in it.
        enemy.SkillsIds.SetEmpty();
        root.Enemies.push_back(enemy);
    }
    LocationScenarioConfig night;
    night.StaticId = "sc_night";
    night.LocationId = "crypt";
    root.LocationScenarios.push_back(night);
    // The enemies argument has three cases: nullopt leaves the entry's list untouched, an empty
    // vector sets a list with nothing in it, and a filled one sets those enemies. In "crypt" the
    // gate and the door use the first, the well the second, and the hall and the throne the third.
    const auto entry = [](const char* id, const char* station, DungeonEntryRole role,
                          std::optional<std::vector<std::string>> enemies) {
        DungeonScenarioEntryConfig e;
        e.StaticId = id;
        e.StationId = station;
        e.Role = role;
        e.Enabled = true;
        if (enemies) {
            Wire::List<Wire::Text> list;
            list.SetEmpty();
            for (const auto& enemy : *enemies) list.push_back(enemy);
            e.Enemies = list;
        }
        // The same reward for each entry, so a test can expect ten gold whichever station it
        // completes.
        e.Reward = RewardConfig({ItemPair("gold", 10)});
        return e;
    };
    DungeonScenarioConfig crypt;
    crypt.StaticId = "crypt";
    // Built apart from the others because its icon is set afterwards, as the door's location
    // scenario is. Both must be complete before they are copied into Entries.
    auto hall =
        entry("e2", "st_hall", DungeonEntryRole::Intermediate, std::vector<std::string>{"ghoul", "bat"});
    hall.Icon = "icon_Victim_hall";
    auto door = entry("e4", "st_door", DungeonEntryRole::Intermediate, std::nullopt);
    door.LocationScenarioId = "sc_night";
    crypt.Entries = {entry("e1", "st_gate", DungeonEntryRole::Start, std::nullopt), hall,
                     entry("e3", "st_well", DungeonEntryRole::Intermediate, std::vector<std::string>{}), door,
                     entry("e5", "st_throne", DungeonEntryRole::Finish, std::vector<std::string>{"bat"})};
    DungeonScenarioConfig tutorial;
    tutorial.StaticId = "tutorial";
    // The shortest run with a fight: it starts at st_gate and finishes at st_hall against a single
    // ghoul.
    tutorial.Entries = {entry("t1", "st_gate", DungeonEntryRole::Start, std::nullopt),
                        entry("t2", "st_hall", DungeonEntryRole::Finish, std::vector<std::string>{"ghoul"})};
    root.DungeonScenarios = {crypt, tutorial};
    auto statics = std::make_shared<GameShared::Static::Statics>();
    // The root is filled completely before this call, and the service reads the data through the
    // statics.
    statics->Initialize(root);
    return statics;
}

inline Gameplay::Dungeons::DungeonClientConfig MakeClientConfig() {
    Gameplay::Dungeons::DungeonClientConfig config;
    // The id is not empty, so the fake environment's unlocked flag decides whether the dungeon is
    // open.
    config.UnlockLocation = "location1";
    config.TutorialScenario = "tutorial";
    for (const char* id : {"st_gate", "st_hall", "st_well", "st_door", "st_throne"}) {
        auto station = std::make_shared<Gameplay::Dungeons::DungeonStationClientConfig>();
        station->StaticId = id;
        // The stations share one scene and one battle position, so a test cannot tell them apart
        // by these keys.
        station->LocationSceneKey = "dungeon_arena";
        station->BattlePositionKey = "BattlePosition_0";
        config.Stations.push_back(station);
    }
    return config;
}

// Links of "crypt": hall names the start, well names hall, door names well, throne names door.
inline std::shared_ptr<Gameplay::Dungeons::DungeonModuleConfig> MakeModuleConfig() {
    auto config = std::make_shared<Gameplay::Dungeons::DungeonModuleConfig>();
    // Links are given for "crypt" alone. The tutorial has an entry in the statics but none here.
    config->scenarios = {{"crypt",
                          {{"st_gate", {}},
                           {"st_hall", {"st_gate"}},
                           {"st_well", {"st_hall"}},
                           {"st_door", {"st_well"}},
                           {"st_throne", {"st_door"}}}}};
    return config;
}

inline DungeonDto Dungeon(std::string scenario, std::vector<std::string> completed, bool closed = false,
                          Wire::DateTime createdAt = Created) {
    DungeonDto dto;
    dto.DungeonScenarioId = std::move(scenario);
    Wire::List<Wire::Text> list;
    // Sets an empty list first, so a dungeon with no completed stations still carries a list.
    list.SetEmpty();
    for (auto& id : completed) list.push_back(id);
    dto.CompletedStationIds = list;
    dto.CreatedAt = createdAt;
    dto.IsClosed = closed;
    return dto;
}

// A dungeon service over the doubles above (and a flow environment when a test sets one), on a running
// engine with a capturing log.
class DungeonFixture : public CoreTests::EngineFixture {
protected:
    void TearDown() override {
        // The service goes before the engine, so its cleanup runs while the engine is still up. A
        // test that never made a service leaves the pointer null.
        if (service) service->Dispose();
        service.reset();
        EngineFixture::TearDown();
    }

    // The returned reference is good until the next Make or the end of the test. Members such as
    // flowEnvironment or statics are read here, so a test that replaces them has to do so before
    // this call.
    Gameplay::Dungeons::DungeonService& Make(
        Gameplay::Dungeons::DungeonClientConfig clientConfig = MakeClientConfig(),
        std::shared_ptr<const Gameplay::Shop::Configs::InAppModuleConfig> shop = nullptr) {
        // An earlier service is disposed first, so that two do not act on the same environment.
        // The recorded calls are kept, since the environment itself is reused.
        if (service) service->Dispose();
        Gameplay::Dungeons::DungeonService::Dependencies d;
        d.environment = environment;
        d.flowEnvironment = flowEnvironment;
        d.screens = screens;
        d.statics = statics;
        d.moduleConfig = MakeModuleConfig();
        d.clientConfig = std::move(clientConfig);
        d.playerInfo = player;
        d.shop = std::move(shop);
        service = std::make_shared<Gameplay::Dungeons::DungeonService>(std::move(d));
        return *service;
    }
    // Made and initialized with the server's dungeon; the calls of the start are forgotten.
    Gameplay::Dungeons::DungeonService& Started(
        DungeonDto dungeon, Gameplay::Dungeons::DungeonClientConfig clientConfig = MakeClientConfig(),
        std::shared_ptr<const Gameplay::Shop::Configs::InAppModuleConfig> shop = nullptr) {
        // Set before Initialize, because that is when the service asks the server for its dungeon.
        environment->dungeon = std::move(dungeon);
        auto& made = Make(std::move(clientConfig), std::move(shop));
        // The task is dropped without looking at its result, so a test about a failing start
        // should call Make and keep the task itself.
        made.Initialize().Forget();
        // Only the commands are forgotten. Tabs, popups and events recorded during the start are
        // still there when the test begins.
        environment->calls.clear();
        return made;
    }
    // Frames of 0.1 s for the time given.
    void Run(std::chrono::milliseconds time) {
        // A remainder counts as a whole frame: 250 ms takes three steps, for 250, 150 and 50 ms
        // left, and so runs 0.3 s. Zero runs none.
        for (auto left = time; left > std::chrono::milliseconds(0); left -= std::chrono::milliseconds(100))
            runtime->Step(0.1f);
    }

    std::shared_ptr<GameShared::Static::Statics> statics = MakeStatics();
    std::shared_ptr<FakeDungeonEnvironment> environment = std::make_shared<FakeDungeonEnvironment>();
    // Null unless a test assigns one, and the service is then built without a flow environment.
    std::shared_ptr<Gameplay::Dungeons::IDungeonFlowEnvironment> flowEnvironment;
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Gameplay::Dungeons::DungeonService> service;
};

}  // namespace DungeonTests
