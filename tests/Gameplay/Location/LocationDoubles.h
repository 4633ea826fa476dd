#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Waits.h"

namespace LocationTests {

using namespace Gameplay::Location;
using Configuration::LocationConfig;
using GameShared::RpcErrorCode;
using GameShared::Location::Data::LocationProgressDto;

// The server's location calls: each recorded as "Name arg"; a call listed in failures is refused with its
// code; a call listed in holds waits until released.
class FakeLocationNetwork final : public ILocationNetwork {
public:
    Meta::NetworkManager::ServerTime clock;
    std::vector<std::string> calls;
    std::map<std::string, RpcErrorCode> failures;
    std::map<std::string, bool> holds;
    std::map<std::string, LocationProgressDto> progresses;
    std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse> scenarios;
    std::optional<std::runtime_error> scenariosTransportError;

    Meta::NetworkManager::ServerTime& ServerTime() override { return clock; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            if (c == call || c.rfind(call + " ", 0) == 0) ++n;
        return n;
    }

    Tasks::Task<void> Call(std::string name, std::string arg) {
        calls.push_back(arg.empty() ? name : name + " " + arg);
        while (holds[name]) co_await Tasks::NextFrame();
        if (const auto it = failures.find(name); it != failures.end())
            throw GameShared::ExceptionWithCode(it->second, name + " refused");
    }

    Tasks::Task<LocationProgressDto> GetLocationProgressAsync(std::string locationId) override {
        co_await Call("GetLocationProgress", locationId);
        co_return progresses[locationId];
    }
    Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
    GetScenarioLocationsAsync() override {
        co_await Call("GetScenarioLocations", "");
        if (scenariosTransportError) throw *scenariosTransportError;
        co_return scenarios;
    }
    Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId) override {
        co_await Call("UseActionPoint", locationId + " " + actionPointId);
    }
    Tasks::Task<void> TakeScenarioLocationRewardAsync(std::string id) override {
        co_await Call("TakeScenarioLocationReward", id);
    }
    Tasks::Task<void> RemoveProtectionFromLocationAsync(std::string id) override {
        co_await Call("RemoveProtectionFromLocation", id);
    }
    Tasks::Task<void> RestartLocationAsync(std::string id) override { co_await Call("RestartLocation", id); }
    Tasks::Task<GameShared::Location::Data::CheckpointDto> UseLocationCheckpointAsync(
        std::string id) override {
        co_await Call("UseLocationCheckpoint", id);
        co_return GameShared::Location::Data::CheckpointDto{};
    }
    Tasks::Task<void> FailEventLocationAsync(std::string id) override {
        co_await Call("FailEventLocation", id);
    }
    Tasks::Task<void> ScenarioPassAsync() override { co_await Call("ScenarioPass", ""); }
    Tasks::Task<void> SetCustomizationAsync() override { co_await Call("SetCustomization", ""); }
    Tasks::Task<void> SetAvatarAsync() override { co_await Call("SetAvatar", ""); }
    Tasks::Task<void> SetNftCardAsync() override { co_await Call("SetNftCard", ""); }
    // Recorded as "Name location [X: .., Y: .., Z: ..]".
    Tasks::Task<void> SetLocationCheckpointAsync(std::string id,
                                                 GameShared::Config::SharedVector3 position) override {
        co_await Call("SetLocationCheckpoint", id + " " + position.ToString());
    }
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string id,
                                                     GameShared::Config::SharedVector3 position) override {
        co_await Call("SetLocationPlayerPosition", id + " " + position.ToString());
    }
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatSkipLocationAsync(std::string id) override {
        co_await Call("CheatSkipLocation", id);
    }
#endif
};

class FakeLocationInstance final : public ILocationInstance {
public:
    explicit FakeLocationInstance(std::vector<std::string>& log) : _log(log) {}
    void Initialize() override { _log.push_back("Location.Initialize"); }
    void Deinitialize() override { _log.push_back("Location.Deinitialize"); }
    std::optional<float> SavedPlayerRotationY() const override { return rotationY; }
    float SavedCameraPitch() const override { return pitch; }
    float SavedCameraYaw() const override { return yaw; }
    std::optional<float> rotationY;
    float pitch = 0.0f;
    float yaw = 0.0f;

private:
    std::vector<std::string>& _log;
};

class FakeUiFlow final : public ILocationUiFlow {
public:
    explicit FakeUiFlow(std::vector<std::string>& log) : _log(log) {}
    void Stop() override { _log.push_back("UiFlow.Stop"); }
    bool IsInMainLoop() const override { return mainLoop; }
    bool mainLoop = false;

private:
    std::vector<std::string>& _log;
};

// Everything around the manager, recorded in order in `log` (network calls go to network.calls); the
// analytics events of the screen operations it is given beside this go to `events` by wire name.
class FakeLocationEnvironment : public ILocationEnvironment {
public:
    FakeLocationEnvironment() {
        screens->onEvent = [this](auto id, const auto& parameters) {
            using namespace Services::Analytics;
            std::vector<std::pair<std::string, std::string>> named;
            for (const auto& [parameter, value] : parameters)
                named.emplace_back(GetParameterName(parameter), ValueText(value));
            events.emplace_back(GetEventName(id), std::move(named));
        };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    FakeLocationNetwork network;
    std::vector<std::string> log;
    std::map<std::string, int> globals;
    OnlineRoomsState rooms = OnlineRoomsState::NotInRoom;
    bool leaveRoom = true;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> events;
    std::map<std::string, std::vector<LocationQuestInfo>> quests;
    std::map<std::string, std::uint32_t> glory;
    std::optional<float> vip;
    bool dungeonTutorialComplete = false;
    bool nftCard = false;
    SpecialEvent special;
    std::vector<std::vector<Gameplay::Items::InventoryItemPair>> rewards;
    std::function<void()> completePopup;
    std::shared_ptr<LocationManager::LocationScenario> completePopupScenario;
    std::shared_ptr<TemporaryLocationState> completePopupState;
    std::vector<LocationQuestInfo> completePopupMissions;
    std::shared_ptr<FakeLocationInstance> lastLocation;
    std::map<std::string, std::pair<Engine::Vector3, Engine::Vector3>> actors;
    bool character = true;
    bool camera = false;
    int initializeGameplayFrames = 0;  // frames the gameplay's set-up takes, as the actors' walk does
    std::optional<std::optional<std::pair<float, float>>> cameraTurn;
    std::optional<Engine::Vector3> playerPosition;
    std::optional<Engine::Vector3> playerRotation;
    Gameplay::CharacterControl::PlayerCharacterController* playerCharacter = nullptr;
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> playerStart;
    int shownLoadings = 0;
    int frameOfLastSceneLoad = -1;
    std::function<int()> frame;
    bool lobbyFails = false;
    // The trip to the lobby waits while set.
    bool holdLobby = false;
    std::map<std::string, std::shared_ptr<const GameShared::Static::Location::LocationStatic>> statics;
    std::map<std::string, std::shared_ptr<Gameplay::Lobby::Map::IMapDestination>> destinations;
    std::map<std::string, std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> markers;
    UnionTotals unions;
    // The shop's scenario pass product, with the inventory item that stands for it.
    std::shared_ptr<Gameplay::Shop::Configs::InAppProductConfig> scenarioPass = [] {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->id = LocationManager::ScenarioPassConfigId;
        product->inventoryItemId = "currency_scenario_pass";
        return product;
    }();

    ILocationNetwork& Network() override { return network; }
    std::optional<int> TryGetGlobalVariable(const std::string& id) const override {
        const auto it = globals.find(id);
        return it == globals.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void SetGlobalVariableLocally(const std::string& id, int value) override { globals[id] = value; }
    OnlineRoomsState RoomsState() const override { return rooms; }
    Tasks::Task<bool> TryLeaveCurrentRoom(bool check) override {
        log.push_back(std::string("LeaveRoom ") + (check ? "check" : "nocheck"));
        co_return leaveRoom;
    }
    std::vector<LocationQuestInfo> GetLocationQuests(const std::string& locationId,
                                                     const std::string&) override {
        return quests[locationId];
    }
    void UpdateQuests(const LocationProgressDto&) override { log.push_back("UpdateQuests"); }
    void TakeQuestReward(const std::string& id) override { log.push_back("TakeQuestReward " + id); }
    std::uint32_t LocationGloryFragments(const std::string& id) const override {
        const auto it = glory.find(id);
        return it == glory.end() ? 0 : it->second;
    }
    Meta::NetworkManager::ServerTime::TimeSpan TimeForScenario(const std::string&) const override {
        return std::chrono::hours(1);
    }
    std::vector<Gameplay::Items::InventoryItemPair> ScenarioRewards(const std::string& id) const override {
        return {Gameplay::Items::InventoryItemPair("reward_of_" + id, 3)};
    }
    SpecialEvent GetSpecialEvent() const override { return special; }
    std::optional<float> VipCompleteLevelMultiplier() const override { return vip; }
    bool IsCompleteDungeonTutorial() const override { return dungeonTutorialComplete; }
    bool HaveToUpdateNftCard() const override { return nftCard; }
    std::shared_ptr<const GameShared::Static::Location::LocationStatic> LocationStatic(
        const std::string& id) const override {
        const auto it = statics.find(id);
        return it == statics.end() ? nullptr : it->second;
    }
    std::shared_ptr<Gameplay::Lobby::Map::IMapDestination> MapDestinationByLocationId(
        const std::string& id) override {
        const auto it = destinations.find(id);
        return it == destinations.end() ? nullptr : it->second;
    }
    std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig> MapItemConfigById(
        const std::string& id) const override {
        const auto it = markers.find(id);
        if (it != markers.end()) return it->second;
        Engine::Debug::LogError("MapItemConfigById not found " + id);
        return nullptr;
    }
    UnionTotals GetUnionTotals() const override { return unions; }
    std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig> InAppProduct(
        const std::string& id) const override {
        return scenarioPass && scenarioPass->id == id ? scenarioPass : nullptr;
    }
    LoadingHandle ShowLoading(const std::string& id, const std::string& key) override {
        ++shownLoadings;
        log.push_back("ShowLoading " + id + ":" + key);
        return std::make_shared<std::string>(key);
    }
    void HideLoading(const LoadingHandle& h) override {
        --shownLoadings;
        log.push_back("HideLoading " + *std::static_pointer_cast<std::string>(h));
    }
    void ForceHideLoading() override {
        shownLoadings = 0;
        log.push_back("ForceHideLoading");
    }
    void HideNavigationPanel() override { log.push_back("HideNavigationPanel"); }
    void ShowLoseScreen() override { log.push_back("ShowLose"); }
    void ShowErrorPopup(const std::string& m) override { log.push_back("ShowError " + m); }
    void ShowLocationCompletePopup(const std::string& screen, const std::string& id,
                                   std::shared_ptr<LocationManager::LocationScenario> scenario,
                                   std::shared_ptr<TemporaryLocationState> state,
                                   std::vector<LocationQuestInfo> missions,
                                   std::function<void()> done) override {
        completePopupScenario = std::move(scenario);
        completePopupState = std::move(state);
        completePopupMissions = std::move(missions);
        log.push_back("CompletePopup " + screen + " " + id);
        completePopup = std::move(done);
    }
    void ShowRewardNotification(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        log.push_back("RewardToast " + std::to_string(items.size()));
    }
    void ShowLocationIncompletePopup(IncompletePopup popup) override {
        log.push_back("IncompletePopup " + popup.screenId + " " + popup.locationId);
        incomplete = std::move(popup);
    }
    std::optional<IncompletePopup> incomplete;
    void ClearHiddenUI() override { log.push_back("ClearHiddenUI"); }
    void CleanAssets() override { log.push_back("CleanAssets"); }
    Tasks::Task<void> PreloadLocationBundles(std::string scene, std::string location,
                                             Tasks::CancellationToken) override {
        log.push_back("Preload " + scene + " " + location);
        co_return;
    }
    Tasks::Task<void> LoadSceneAsync(std::string key, bool single) override {
        log.push_back("LoadScene " + key + (single ? " single" : " additive") +
                      (frame ? " @" + std::to_string(frame()) : ""));
        co_return;
    }
    Tasks::Task<void> LoadEmptySceneAsync() override {
        log.push_back("LoadEmptyScene");
        co_return;
    }
    std::shared_ptr<ILocationInstance> CreateLocationObject(const std::string& key) override {
        log.push_back("CreateObject " + key);
        lastLocation = std::make_shared<FakeLocationInstance>(log);
        return lastLocation;
    }
    void DestroyLocationObject(const std::shared_ptr<ILocationInstance>&) override {
        log.push_back("DestroyObject");
    }
    void ClearObjectsPool() override { log.push_back("ClearPool"); }
    void InitObjectsPool() override { log.push_back("InitPool"); }
    Tasks::Task<void> LoadAsset(std::string key) override {
        log.push_back("LoadAsset " + key);
        co_return;
    }
    void WarmPool(const std::string& key, std::int32_t count) override {
        log.push_back("WarmPool " + key + " " + std::to_string(count));
    }
    void DisableGameplayCamera() override { log.push_back("DisableGameplayCamera"); }
    std::shared_ptr<ILocationUiFlow> CreateUiFlow(bool empty) override {
        log.push_back(std::string("CreateUiFlow ") + (empty ? "empty" : "main"));
        return std::make_shared<FakeUiFlow>(log);
    }
    Tasks::Task<void> InitializeGameplayAsync(const std::shared_ptr<ILocationInstance>&,
                                              const LocationConfig& config,
                                              const LocationProgressDto&) override {
        log.push_back("InitializeGameplay " + config.id);
        for (int i = 0; i < initializeGameplayFrames; ++i) co_await Tasks::NextFrame();
    }
    void DeinitializeGameplay() override { log.push_back("DeinitializeGameplay"); }
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> ActorPose(const std::string& id) override {
        const auto it = actors.find(id);
        if (it == actors.end()) return std::nullopt;
        return it->second;
    }
    bool EnsurePlayerCharacter() override { return character; }
    void SetPlayerPosition(Engine::Vector3 p) override { playerPosition = p; }
    void SetPlayerRotation(Engine::Vector3 r) override { playerRotation = r; }
    bool HasPlayerCamera() const override { return camera; }
    void InitPlayerCamera(std::optional<std::pair<float, float>> turn) override {
        camera = true;
        cameraTurn = turn;
    }
    void SetCharacterLocationActive(bool active) override {
        log.push_back(std::string("CharacterActive ") + (active ? "on" : "off"));
    }
    Gameplay::CharacterControl::PlayerCharacterController* PlayerCharacter() override {
        return playerCharacter;
    }
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> PlayerStartPose() override {
        return playerStart;
    }
    void PlayMusic(Configuration::MusicId id) override {
        log.push_back("PlayMusic " + std::to_string(static_cast<int>(id)));
    }
    void GiveReward(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        rewards.push_back(items);
    }
    Tasks::Task<void> FinishScenarioLocation(std::string id, bool success) override {
        log.push_back("FinishScenario " + id + (success ? " success" : " fail"));
        co_return;
    }
    void SetWaitedCustomization(Configuration::CustomizationStage s) override {
        log.push_back("WaitedCustomization " + std::to_string(static_cast<int>(s)));
    }
    Tasks::Task<void> MoveToLobbyAsync() override {
        log.push_back("MoveToLobby");
        if (lobbyFails) throw std::runtime_error("lobby refused");
        while (holdLobby) co_await Tasks::NextFrame();
    }
    void RateUsIfNeeded() override { log.push_back("RateUs"); }

    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatAddLocationEquipment(std::string id) override {
        log.push_back("CheatEquipment " + id);
        co_return;
    }
#endif
};

// The scheduler stepped by hand, a capturing log, the doubles and a manager over a small world.
class LocationFixture : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        Tasks::Scheduler::Main().Reset();
        logSink = std::make_unique<Engine::CapturingLogSink>();
        env->network.clock.SetTime(std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow()));
        env->frame = [this] { return frames; };
        AddLocation("story", LocationConfig::LocationAccessType::Base);
    }
    void TearDown() override {
        Tasks::Scheduler::Main().Reset();
        logSink.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    LocationConfig& AddLocation(const std::string& id, LocationConfig::LocationAccessType type) {
        auto config = std::make_shared<LocationConfig>();
        config->id = id;
        config->locationType = type;
        config->locationSceneId = id + "_scene";
        module->_locationConfigs.push_back(config);
        auto scene = std::make_shared<Configuration::LocationSceneConfig>();
        scene->id = id + "_scene";
        scene->locationScenes = {id + "_main"};
        scene->locationTriggersKey = id + "_triggers";
        module->_locationScenes.push_back(scene);
        return *config;
    }
    Configuration::LocationSceneConfig& SceneOf(const std::string& id) {
        return const_cast<Configuration::LocationSceneConfig&>(
            *module->LocationSceneById(id + "_scene", false));
    }
    void Step() {
        times.time += 0.01;
        times.unscaledTime += 0.01;
        times.realtime += 0.01;
        ++times.frameCount;
        ++frames;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }
    template <class TTask>
    void RunUntilDone(TTask& task, int maxFrames = 500) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Step();
        ASSERT_TRUE(task.IsCompleted());
    }
    // Loads the story location and sets it up: it becomes the current one with its screen flow.
    void EnterStory() {
        auto target = manager->TrySetTargetLocationAsync("story", false);
        RunUntilDone(target);
        auto load = manager->LoadTargetLocation({}, "loading_location");
        RunUntilDone(load);
        auto setup = manager->SetupLocationAsync();
        RunUntilDone(setup);
        setup.Result();
    }
    // A scenario run of the location that began `ago` before now (the run lasts an hour).
    void GiveScenario(const std::string& locationId, std::chrono::minutes ago, bool rewardTaken = false,
                      bool closed = false) {
        if (!env->network.scenarios)
            env->network.scenarios =
                std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
        GameShared::Location::Data::ScenarioLocationDto dto;
        dto.LocationStaticId = locationId;
        dto.ScenarioId = "sc_" + locationId;
        dto.CreatedAt =
            std::chrono::time_point_cast<Wire::TimeSpan>(env->network.clock.CurrentServerTime() - ago);
        dto.ScenarioRewardTaken = rewardTaken;
        dto.LocationClosed = closed;
        env->network.scenarios->Locations.push_back(dto);
    }

    Tasks::FrameTimes times;
    int frames = 0;
    std::unique_ptr<Engine::CapturingLogSink> logSink;
    std::shared_ptr<FakeLocationEnvironment> env = std::make_shared<FakeLocationEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Configuration::LocationModuleConfig> module =
        std::make_shared<Configuration::LocationModuleConfig>();
    std::shared_ptr<LocationManager> manager =
        std::make_shared<LocationManager>(env, env->screens, player, module);
};

}  // namespace LocationTests
