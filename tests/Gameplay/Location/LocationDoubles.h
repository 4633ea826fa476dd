/*
 * Test doubles that let a LocationManager run without server, scenes or UI. MakeManager hands the
 * manager one FakeLocationEnvironment in several roles: its network half records into
 * network.calls, while its other actions are mostly written to one shared log, so a test can check
 * their order across screens, scenes and services. The classes in ServiceDoubles and the lambdas
 * of ServicesOf pass the gameplay services' calls back into that same environment. Tests steer it
 * through public fields: answers to give, refusals, and hold flags that keep a coroutine waiting
 * until they are cleared. LocationFixture builds all of this and moves time only when Step is
 * called, so a held call stays pending until the test both releases it and steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/MissionEntries.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Tutorial/TutorialDoubles.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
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
    // Entries stand in the order the calls were started, including those that are later refused or
    // still held.
    std::vector<std::string> calls;
    std::map<std::string, RpcErrorCode> failures;
    std::map<std::string, bool> holds;
    // Answers by location id. An id that was not filled in gets a default-made progress, not an
    // error.
    std::map<std::string, LocationProgressDto> progresses;
    // Null until a test or GiveScenario makes it. The pointer itself is handed out, so a later
    // change by the test shows in a response already returned.
    std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse> scenarios;
    // A plain runtime_error without an RpcErrorCode, for the case where the call itself breaks and
    // is not refused by the server. A refusal listed in failures is thrown first and hides this
    // one.
    std::optional<std::runtime_error> scenariosTransportError;

    Meta::NetworkManager::ServerTime& ServerTime() override { return clock; }

    // Counts by name alone or by name with leading arguments. The space after the prefix keeps
    // whole words apart: Count("RestartLocation story") takes "RestartLocation story" but not
    // "RestartLocation story2", and Count("UseActionPoint story") takes every action point used in
    // story.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            if (c == call || c.rfind(call + " ", 0) == 0) ++n;
        return n;
    }

    // The shared path of the network calls: record, wait while held, then refuse or return. The
    // strings come by value because the coroutine may be suspended for many frames after the
    // caller's own strings are gone.
    Tasks::Task<void> Call(std::string name, std::string arg) {
        // Recorded before the wait, so a test can see that a held call has been made while it is
        // still pending. Without an argument the entry is the bare name, with no trailing space.
        calls.push_back(arg.empty() ? name : name + " " + arg);
        while (holds[name]) co_await Tasks::NextFrame();
        // Looked up after the hold, so a test may decide to refuse a call while it is already
        // waiting.
        if (const auto it = failures.find(name); it != failures.end())
            throw GameShared::ExceptionWithCode(it->second, name + " refused");
    }

    Tasks::Task<LocationProgressDto> GetLocationProgressAsync(std::string locationId) override {
        co_await Call("GetLocationProgress", locationId);
        // Read only once the call is let through, so progress set during a hold is what the
        // manager receives.
        co_return progresses[locationId];
    }
    Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
    GetScenarioLocationsAsync() override {
        co_await Call("GetScenarioLocations", "");
        if (scenariosTransportError) throw *scenariosTransportError;
        co_return scenarios;
    }
    Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId) override {
        // The two ids share one entry, as in "UseActionPoint story door", which is the form Count
        // has to be asked for.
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
        // The answer is a default checkpoint whatever the id; a test can only check that the call
        // was made.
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

// The location object the environment hands to the manager. It writes into the environment's own
// log, by reference, so its set-up and tear-down can be ordered against scene loads and UI calls;
// the log must outlive it.
class FakeLocationInstance final : public ILocationInstance {
public:
    explicit FakeLocationInstance(std::vector<std::string>& log) : _log(log) {}
    void Initialize() override { _log.push_back("Location.Initialize"); }
    void Deinitialize() override { _log.push_back("Location.Deinitialize"); }
    std::optional<float> SavedPlayerRotationY() const override { return rotationY; }
    float SavedCameraPitch() const override { return pitch; }
    float SavedCameraYaw() const override { return yaw; }
    // Empty means that no rotation was saved, which differs from a saved rotation of zero. The two
    // camera angles below have no such empty state.
    std::optional<float> rotationY;
    float pitch = 0.0f;
    float yaw = 0.0f;

private:
    std::vector<std::string>& _log;
};

// A screen flow that does nothing but record being stopped. It reports being outside the main loop
// until mainLoop is set.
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
class FakeLocationEnvironment : public ILocationConfigurationEnvironment,
                                public ILocationScreensEnvironment,
                                public ILocationScenesEnvironment,
                                public ILocationPlayerEnvironment {
public:
    FakeLocationEnvironment() {
        // The callback keeps a bare pointer to this environment, so screens must not raise events
        // after the environment is destroyed. Member initialisers run before the constructor's
        // body, which is why screens already exists here.
        screens->onEvent = [this](auto id, const auto& parameters) {
            using namespace Services::Analytics;
            // Parameter ids and values are turned into text at once, so tests compare plain string
            // pairs, in the order the parameters were given.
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
    // The dialogs' global variables (the dialog manager's double holds them).
    std::shared_ptr<TutorialTests::DialogManagerDouble> dialogs =
        std::make_shared<TutorialTests::DialogManagerDouble>();
    // A reference into the dialogs object made just above, so it must stay declared after it.
    // Putting another object into dialogs would leave this bound to the old one's map.
    std::map<std::string, int>& globals = dialogs->globals;
    OnlineRoomsState rooms = OnlineRoomsState::NotInRoom;
    // The answer of TryLeaveCurrentRoom; set it to false to play a player who stays in the room.
    bool leaveRoom = true;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> events;
    std::map<std::string, std::vector<LocationQuestInfo>> quests;
    std::map<std::string, std::uint32_t> glory;
    std::optional<float> vip;
    bool dungeonTutorialComplete = false;
    bool nftCard = false;
    SpecialEvent special;
    // One element for each GiveReward call. These are kept here and not in log, so their order
    // against log entries cannot be checked.
    std::vector<std::vector<Gameplay::Items::InventoryItemPair>> rewards;
    // The callback of the last completion popup. Nothing here calls it: the test does so to play
    // the player closing the popup.
    std::function<void()> completePopup;
    std::shared_ptr<LocationManager::LocationScenario> completePopupScenario;
    std::shared_ptr<TemporaryLocationState> completePopupState;
    std::vector<LocationQuestInfo> completePopupMissions;
    // The newest object from CreateLocationObject. It is kept after DestroyLocationObject, so a
    // test can still look at it.
    std::shared_ptr<FakeLocationInstance> lastLocation;
    std::map<std::string, std::pair<Engine::Vector3, Engine::Vector3>> actors;
    bool character = true;
    bool camera = false;
    int initializeGameplayFrames = 0;  // frames the gameplay's set-up takes, as the actors' walk does
    // Two levels of optional: the outer one is empty until InitPlayerCamera is called, the inner
    // one is empty when that call came without a turn. A test can so tell "never set up" from "set
    // up with no saved turn".
    std::optional<std::optional<std::pair<float, float>>> cameraTurn;
    std::optional<Engine::Vector3> playerPosition;
    std::optional<Engine::Vector3> playerRotation;
    Gameplay::CharacterControl::PlayerCharacterController* playerCharacter = nullptr;
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> playerStart;
    // The balance of ShowLoading and HideLoading; zero after a flow means that each loading screen
    // it showed was hidden again.
    int shownLoadings = 0;
    int frameOfLastSceneLoad = -1;
    // When set, LoadSceneAsync adds the current frame to its log entry. LocationFixture sets it,
    // so entries there end in a frame number such as " @3".
    std::function<int()> frame;
    bool lobbyFails = false;
    // The trip to the lobby waits while set.
    bool holdLobby = false;
    // The bundles' download and each scene's load wait while set.
    bool holdBundles = false;
    bool holdScenes = false;
    std::map<std::string, std::shared_ptr<const GameShared::Static::Location::LocationStatic>> statics;
    std::map<std::string, std::shared_ptr<Gameplay::Lobby::Map::IMapDestination>> destinations;
    std::map<std::string, std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> markers;
    UnionTotals unions;
    // The shop's scenario pass product, with the inventory item that stands for it.
    std::shared_ptr<Gameplay::Shop::Configs::InAppProductConfig> scenarioPass = [] {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = LocationManager::ScenarioPassConfigId;
        product->_inventoryItemId = "currency_scenario_pass";
        return product;
    }();

    // The server's calls the manager is given.
    virtual ILocationNetwork& Network() { return network; }
    // The virtual members from here that override no interface are reached through ServicesOf and
    // ServiceDoubles. A subclass of this double can change one answer, and the services follow it.
    virtual OnlineRoomsState RoomsState() const { return rooms; }
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool check) {
        // Logged whether or not leaving succeeds, with the flag spelled out as "LeaveRoom check"
        // or "LeaveRoom nocheck".
        log.push_back(std::string("LeaveRoom ") + (check ? "check" : "nocheck"));
        co_return leaveRoom;
    }
    virtual std::vector<LocationQuestInfo> GetLocationQuests(const std::string& locationId,
                                                             const std::string&) {
        // Quests are kept by location only, so the same list answers for every scenario of that
        // location. An unknown location yields an empty list.
        return quests[locationId];
    }
    virtual void UpdateQuests(const LocationProgressDto&) { log.push_back("UpdateQuests"); }
    virtual void TakeQuestReward(const std::string& id) { log.push_back("TakeQuestReward " + id); }
    std::uint32_t LocationGloryFragments(const std::string& id) const override {
        const auto it = glory.find(id);
        // A location without an entry has zero fragments, so tests list only those that matter.
        return it == glory.end() ? 0 : it->second;
    }
    Meta::NetworkManager::ServerTime::TimeSpan TimeForScenario(const std::string&) const override {
        // Every scenario lasts one hour, and GiveScenario relies on it: a run begun 20 minutes ago
        // has 40 minutes left, one begun 90 minutes ago ended half an hour ago.
        return std::chrono::hours(1);
    }
    std::vector<Gameplay::Items::InventoryItemPair> ScenarioRewards(const std::string& id) const override {
        // The reward's name is built from the id asked for, so a test can tell which id the
        // manager used: "x" gives three of "reward_of_x".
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
        // Unlike the lookups of statics and destinations, a missing marker is also logged as an
        // error, which the fixture's capturing sink then holds. Tests that look for an error-free
        // log need the marker to be set.
        Engine::Debug::LogError("MapItemConfigById not found " + id);
        return nullptr;
    }
    UnionTotals GetUnionTotals() const override { return unions; }
    std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig> InAppProduct(
        const std::string& id) const override {
        // Only the scenario pass is on sale. Setting scenarioPass to null makes the shop answer
        // that it has no such product.
        return scenarioPass && scenarioPass->Id() == id ? scenarioPass : nullptr;
    }
    // The handle is a shared string holding the key, so HideLoading can log which loading screen
    // was closed. For id "a" and key "b" the log gets "ShowLoading a:b" and later "HideLoading b".
    LoadingHandle ShowLoading(const std::string& id, const std::string& key) override {
        ++shownLoadings;
        log.push_back("ShowLoading " + id + ":" + key);
        return std::make_shared<std::string>(key);
    }
    void HideLoading(const LoadingHandle& h) override {
        --shownLoadings;
        // The cast takes the handle back to the string that ShowLoading made, so only handles from
        // ShowLoading may be passed in.
        log.push_back("HideLoading " + *std::static_pointer_cast<std::string>(h));
    }
    void ForceHideLoading() override {
        // The count is set to zero whatever was open. Hiding an older handle after this takes it
        // to -1, so a test that mixes both should look at the log as well.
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
        // Everything the popup was given is kept for the test to inspect, and the flow stops here
        // until the test calls completePopup. A second popup replaces what the first one left.
        completePopupScenario = std::move(scenario);
        completePopupState = std::move(state);
        completePopupMissions = std::move(missions);
        log.push_back("CompletePopup " + screen + " " + id);
        completePopup = std::move(done);
    }
    void ShowRewardNotification(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        // Only the number of items is recorded, not which items they were.
        log.push_back("RewardToast " + std::to_string(items.size()));
    }
    void ShowLocationIncompletePopup(IncompletePopup popup) override {
        // The ids are logged before the popup is moved into incomplete, since its strings may be
        // empty after the move.
        log.push_back("IncompletePopup " + popup.screenId + " " + popup.locationId);
        incomplete = std::move(popup);
    }
    // The last incomplete popup with everything it was given; empty as long as none was shown.
    std::optional<IncompletePopup> incomplete;
    void ClearHiddenUI() override { log.push_back("ClearHiddenUI"); }
    void CleanAssets() override { log.push_back("CleanAssets"); }
    Tasks::Task<void> PreloadLocationBundles(std::string scene, std::string location,
                                             Tasks::CancellationToken) override {
        // Logged before the wait, so a held download is already visible in log. The cancellation
        // token is not looked at: cancelling does not end the wait, only clearing holdBundles
        // does.
        log.push_back("Preload " + scene + " " + location);
        while (holdBundles) co_await Tasks::NextFrame();
    }
    Tasks::Task<void> LoadSceneAsync(std::string key, bool single) override {
        // The entry names the key, then "single" or "additive", then the frame if a counter is
        // set. With the counter in use, an exact search such as Logged("LoadScene story_main
        // single") finds nothing, because the frame follows.
        log.push_back("LoadScene " + key + (single ? " single" : " additive") +
                      (frame ? " @" + std::to_string(frame()) : ""));
        while (holdScenes) co_await Tasks::NextFrame();
    }
    Tasks::Task<void> LoadEmptySceneAsync() override {
        log.push_back("LoadEmptyScene");
        co_return;
    }
    std::shared_ptr<ILocationInstance> CreateLocationObject(const std::string& key) override {
        log.push_back("CreateObject " + key);
        // A fresh object for each call, sharing this environment's log. Saved rotation and camera
        // angles start at their defaults, so a test sets them on lastLocation after this has run.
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
        // The config is a reference to the caller's object, so it is read before the first wait
        // and not touched afterwards.
        log.push_back("InitializeGameplay " + config.id);
        // With initializeGameplayFrames at 3 this waits three times for the next frame. At 0 it
        // never suspends, which hides what happens while the set-up is still running.
        for (int i = 0; i < initializeGameplayFrames; ++i) co_await Tasks::NextFrame();
    }
    void DeinitializeGameplay() override { log.push_back("DeinitializeGameplay"); }
    // An actor that is not in actors has no pose, which lets a test play a missing actor.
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
        // From here HasPlayerCamera answers true, so a later set-up sees a camera that already
        // exists unless the test clears the flag.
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
    virtual void GiveReward(const std::vector<Gameplay::Items::InventoryItemPair>& items) {
        rewards.push_back(items);
    }
    virtual Tasks::Task<void> FinishScenarioLocation(std::string id, bool success) {
        log.push_back("FinishScenario " + id + (success ? " success" : " fail"));
        co_return;
    }
    virtual void SetWaitedCustomization(Configuration::CustomizationStage s) {
        // Enum values are logged as their numbers, here and in PlayMusic, so expected entries have
        // to be built with the same cast.
        log.push_back("WaitedCustomization " + std::to_string(static_cast<int>(s)));
    }
    virtual Tasks::Task<void> MoveToLobbyAsync() {
        log.push_back("MoveToLobby");
        // The refusal is checked before the hold: with both flags set the trip fails at once and
        // never waits. The attempt is in the log either way.
        if (lobbyFails) throw std::runtime_error("lobby refused");
        while (holdLobby) co_await Tasks::NextFrame();
    }
    virtual void RateUsIfNeeded() { log.push_back("RateUs"); }

    // Matches the whole entry, unlike FakeLocationNetwork::Count, which accepts a prefix. It does
    // not tell how often or in what order entries came; for that, read log directly.
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatAddLocationEquipment(std::string id) {
        log.push_back("CheatEquipment " + id);
        co_return;
    }
#endif
};

// A quest of the quest service as a location's quest record describes it: its condition and complete
// actions are made so that the manager reads the record back.
class RecordQuest final : public Gameplay::Progression::Quest::ILocationQuest {
public:
    using QuestPtr = std::shared_ptr<Gameplay::Progression::Quest::ILocationQuest>;

    // Turns a flat record back into the objects a quest exposes. Collecting items is tested first,
    // then an actor to interact with. A record with neither and an empty condition type gets a
    // null condition; any other type fails the test, though the quest is still built.
    explicit RecordQuest(const LocationQuestInfo& info) : _info(info) {
        using Conditions = GrainInterfaces::QuestConditionFactory;
        if (info.ConditionType == Gameplay::Location::UI::CollectLocationItemsConditionType)
            _condition = std::make_shared<Conditions::CollectLocationItemsQuestCondition>(info.ActorIds);
        else if (info.InteractActorId)
            _condition = std::make_shared<Conditions::InteractWithActorQuestCondition>(*info.InteractActorId);
        else if (!info.ConditionType.empty())
            ADD_FAILURE() << "a quest record of condition " << info.ConditionType << " cannot be made";
        // The only complete action made here. A record that does not complete its location has an
        // empty action list.
        if (info.CompletesLocation)
            _actions.push_back(
                std::make_shared<GrainInterfaces::QuestActionFactory::CompleteLocationAction>());
        if (info.HasReward) {
            // The reward is made even when the item list is empty, so "has a reward of nothing"
            // stays different from "has no reward".
            _reward.emplace();
            for (const auto& item : info.RewardItems)
                _reward->Items.emplace_back(item.Id(), static_cast<std::uint32_t>(item.Count()));
        }
        // Missions are records of the same kind, so the whole tree below a quest is built in one
        // go.
        for (const auto& mission : info.Missions) _missions.push_back(std::make_shared<RecordQuest>(mission));
    }
    const std::string& ID() const override { return _info.ID; }
    std::shared_ptr<Engine::Addressables::Sprite> Icon() const override { return nullptr; }
    // The interface returns a reference, so the empty text must be a member that lives as long as
    // the quest, not a temporary. The empty lists further down are members for the same reason.
    const std::string& Name() const override { return _empty; }
    const std::string& Description() const override { return _empty; }
    bool IsVisible() const override { return _info.IsVisible; }
    const std::string& LocationId() const override { return _empty; }
    const std::string& ScenarioId() const override { return _empty; }
    GameShared::Config::MandatoryCategory MandatoryCategory() const override {
        return _info.IsMain ? GameShared::Config::MandatoryCategory::Main
                            : GameShared::Config::MandatoryCategory::Secondary;
    }
    GameShared::Config::MissionCategory MissionCategory() const override {
        return _info.IsQuest ? GameShared::Config::MissionCategory::Quest
                             : GameShared::Config::MissionCategory::Mission;
    }
    const std::optional<GameShared::Config::RewardConfig>& RewardConfig() const override { return _reward; }
    bool RewardTaken() const override { return _info.RewardTaken; }
    bool Pinned() const override { return false; }
    std::shared_ptr<const GrainInterfaces::IQuestCondition> Condition() const override { return _condition; }
    const std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>>& CompleteActions()
        const override {
        return _actions;
    }
    const std::vector<std::string>& ActorsHighlight() const override { return _strings; }
    // Progress has just two states, 0 of 1 or 1 of 1, and so always agrees with Completed.
    std::uint32_t CurrentProgress() const override { return _info.Completed ? 1 : 0; }
    std::uint32_t Target() const override { return 1; }
    bool Completed() const override { return _info.Completed; }
    const std::vector<QuestPtr>& Missions() const override { return _missions; }
    QuestPtr LastShownMission() const override { return nullptr; }
    void SetLastShownMission(QuestPtr) override {}
    const std::vector<QuestPtr>& QuestsBeforeStart() const override { return _before; }
    void Initialize() override {}
    void UpdateProgress(std::uint32_t, std::uint32_t, bool, bool) override {}
    void UpdatePinState(bool) override {}

private:
    // A copy, so the quest stays valid after the list it was made from is gone. Changing the
    // environment's quests later does not change quests already handed out.
    LocationQuestInfo _info;
    std::shared_ptr<const GrainInterfaces::IQuestCondition> _condition;
    std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>> _actions;
    std::optional<GameShared::Config::RewardConfig> _reward;
    std::vector<QuestPtr> _missions;
    std::vector<QuestPtr> _before;
    std::vector<std::string> _strings;
    std::string _empty;
};

// The gameplay services around the manager, each answering through the environment double's records.
namespace ServiceDoubles {

// Serves quests from the environment's records and sends updates and taken rewards to its log.
// Pins, the journal and lookup by id answer with nothing.
class Quests final : public Gameplay::Progression::Quest::IQuestService {
public:
    explicit Quests(FakeLocationEnvironment& env) : _env(env) {}
    void Dispose() override {}
    bool IsQuestJournalUnlocked() override { return false; }
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override { return {}; }
    void Initialize() override {}
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>&) override {
        // The quest list is dropped and a default progress passed on, so only the fact and the
        // moment of the update are recorded.
        _env.UpdateQuests(LocationProgressDto{});
    }
    QuestPtr GetQuest(const std::string&) override { return nullptr; }
    std::vector<QuestPtr> GetLocationQuests(const std::string& locationId,
                                            const std::string& scenarioId) override {
        std::vector<QuestPtr> quests;
        for (const auto& info : _env.GetLocationQuests(locationId, scenarioId))
            quests.push_back(std::make_shared<RecordQuest>(info));
        return quests;
    }
    Tasks::Task<void> TakeQuestReward(std::string id, bool) override {
        _env.TakeQuestReward(id);
        co_return;
    }
    void SetQuestPinState(const QuestPtr&, bool) override {}
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override { return {}; }

private:
    FakeLocationEnvironment& _env;
};

// The player has no active equipment and no item resolves to any. Only the developer command that
// adds a location's equipment reaches the environment.
class Equipment final : public Gameplay::Equipment::IEquipmentManager {
public:
    explicit Equipment(FakeLocationEnvironment& env) : _env(env) {}
    void Dispose() override {}
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData>,
                                            bool) override {
        co_return;
    }
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(const std::string&) override {
        return nullptr;
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }

#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatAddLocationEquipment(std::string id) override {
        co_await _env.CheatAddLocationEquipment(std::move(id));
    }
#endif

private:
    FakeLocationEnvironment& _env;
};

// Overrides a single method of DungeonService; everything else keeps the base class's behaviour.
class Dungeons final : public Gameplay::Dungeons::DungeonService {
public:
    explicit Dungeons(FakeLocationEnvironment& env) : _env(env) {}
    Tasks::Task<void> FinishScenarioLocation(std::string id, bool success) override {
        co_await _env.FinishScenarioLocation(std::move(id), success);
    }

private:
    FakeLocationEnvironment& _env;
};

class Rating final : public Gameplay::Lobby::Rating::IRatingManager {
public:
    explicit Rating(FakeLocationEnvironment& env) : _env(env) {}
    void Dispose() override {}
    // Leaves "RateUs" in the environment's log and completes without waiting.
    Tasks::Task<void> RateUsIfNeededAsync() override {
        _env.RateUsIfNeeded();
        co_return;
    }
    void ShowRateUs(std::function<void()> onComplete) override {
        // Completes at once, as if the player had closed the window, so a flow waiting for the
        // rating goes on. An empty callback is allowed.
        if (onComplete) onComplete();
    }

private:
    FakeLocationEnvironment& _env;
};

class Customization final : public Gameplay::Customization::CustomizationController {
public:
    explicit Customization(FakeLocationEnvironment& env) : _env(env) {}
    void SetWaitedCustomization(Configuration::CustomizationStage stage) override {
        _env.SetWaitedCustomization(stage);
    }

private:
    FakeLocationEnvironment& _env;
};

}  // namespace ServiceDoubles

// The gameplay services of the environment double; its quests answer through quests when given.
inline LocationManager::Services ServicesOf(
    const std::shared_ptr<FakeLocationEnvironment>& env,
    std::shared_ptr<Gameplay::Progression::Quest::IQuestService> quests = nullptr) {
    // The services and lambdas below hold this bare pointer and do not keep the environment alive.
    // Whoever uses the result must hold env; DependenciesOf passes it along beside them.
    FakeLocationEnvironment* fake = env.get();
    // Wraps a service in a getter that returns the same object every time, so state is shared
    // between calls. The type is deduced from the argument, which is why the doubles are converted
    // to their interface before being passed in.
    const auto always = []<class T>(std::shared_ptr<T> service) {
        return [service]() -> std::shared_ptr<T> { return service; };
    };
    if (!quests) quests = std::make_shared<ServiceDoubles::Quests>(*fake);
    // The list is filled by position, so its order has to follow the members of
    // LocationManager::Services.
    return {std::make_shared<ServiceDoubles::Customization>(*fake),
            always(std::shared_ptr<Gameplay::Location::Dialog::IDialogManager>(fake->dialogs)),
            always(std::move(quests)),
            always(std::shared_ptr<Gameplay::Equipment::IEquipmentManager>(
                std::make_shared<ServiceDoubles::Equipment>(*fake))),
            always(std::shared_ptr<Gameplay::Dungeons::DungeonService>(
                std::make_shared<ServiceDoubles::Dungeons>(*fake))),
            always(std::shared_ptr<Gameplay::Lobby::Rating::IRatingManager>(
                std::make_shared<ServiceDoubles::Rating>(*fake))),
            [fake] { return fake->RoomsState(); },
            [fake](bool check) { return fake->TryLeaveCurrentRoom(check); },
            [fake](const std::vector<Gameplay::Items::InventoryItemPair>& items) { fake->GiveReward(items); },
            [fake] { return fake->MoveToLobbyAsync(); }};
}

// A manager over the environment double (all its concerns and services), the player and the module.
inline LocationManager::Dependencies DependenciesOf(
    const std::shared_ptr<FakeLocationEnvironment>& env, std::shared_ptr<Gameplay::Player::PlayerInfo> player,
    std::shared_ptr<const Configuration::LocationModuleConfig> module) {
    // This pointer shares ownership with env but points at the network inside it, so holding the
    // network alone keeps the whole environment alive. Network() is asked once, here, so a
    // subclass's override has to be ready by now.
    return {std::shared_ptr<ILocationNetwork>(env, &env->Network()),
            env,
            env,
            env,
            env,
            env->screens,
            std::move(player),
            std::move(module),
            ServicesOf(env)};
}

// The one place where a manager is built for the helpers here. The caller keeps env and can go on
// changing its answers, since the manager works with the same object.
inline std::shared_ptr<LocationManager> MakeManager(
    const std::shared_ptr<FakeLocationEnvironment>& env, std::shared_ptr<Gameplay::Player::PlayerInfo> player,
    std::shared_ptr<const Configuration::LocationModuleConfig> module) {
    return std::make_shared<LocationManager>(DependenciesOf(env, std::move(player), std::move(module)));
}

// A manager for tests that only need one to exist: its own doubles, a fresh player and no locations.
inline std::shared_ptr<LocationManager> BareManager() {
    // The environment is not given back, so its answers cannot be set nor its log read; use
    // MakeManager when either is needed.
    return MakeManager(std::make_shared<FakeLocationEnvironment>(),
                       std::make_shared<Gameplay::Player::PlayerInfo>(),
                       std::make_shared<Configuration::LocationModuleConfig>());
}

// The scheduler stepped by hand, a capturing log, the doubles and a manager over a small world.
class LocationFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The default sink is silenced before anything else, so errors that tests provoke on
        // purpose do not reach the normal output. TearDown turns it on again last.
        Engine::Debug::SetDefaultSinkEnabled(false);
        // The main scheduler is shared by all tests in the process, so it is reset both here and
        // in TearDown to keep one test's tasks out of the next.
        Tasks::Scheduler::Main().Reset();
        logSink = std::make_unique<Engine::CapturingLogSink>();
        // GiveScenario counts back from this clock, so it has to be set before a scenario is
        // added.
        env->network.clock.SetTime(std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow()));
        env->frame = [this] { return frames; };
        // The manager was already built by the member initialisers and shares the module, so
        // locations are added to that same module object afterwards. EnterStory depends on this
        // one.
        AddLocation("story", LocationConfig::LocationAccessType::Base);
    }
    void TearDown() override {
        // Reset while the capturing sink and the doubles still exist, so nothing released here
        // meets a destroyed object.
        Tasks::Scheduler::Main().Reset();
        logSink.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    // Adds a location and its scene with names derived from the id: "story" gets the scene config
    // "story_scene", the scene "story_main" and the triggers "story_triggers". The returned config
    // is the one in the module and stays valid when more are added. A repeated id adds a second
    // entry and does not replace the first.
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
        // The scene was created as a non-const object in AddLocation, so casting the const away to
        // edit it is allowed. The id must have been added first, because the result is
        // dereferenced directly.
        return const_cast<Configuration::LocationSceneConfig&>(
            *module->LocationSceneById(id + "_scene", false));
    }
    // One frame of 10 ms; a hundred steps make one second. Times and counters move before the
    // tasks run, so tasks resumed in this pass already see the new frame number.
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
        // With the default limit this covers 500 frames, or 5 seconds of scheduler time. A task
        // that is already complete causes no step at all.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Step();
        // Checks only that the task ended, not how. A failed assertion leaves this helper but not
        // the calling test, which goes on with an unfinished task.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Loads the story location and sets it up: it becomes the current one with its screen flow.
    void EnterStory() {
        // The three stages must run in this order, each finished before the next starts: choose
        // the target, load it, set it up. A hold flag left on stops a stage until the frame limit
        // fails the test.
        auto target = manager->TrySetTargetLocationAsync("story", false);
        RunUntilDone(target);
        auto load = manager->LoadTargetLocation({}, "loading_location");
        RunUntilDone(load);
        auto setup = manager->SetupLocationAsync();
        RunUntilDone(setup);
        // Reads the set-up's outcome, which RunUntilDone does not do.
        setup.Result();
    }
    // A scenario run of the location that began `ago` before now (the run lasts an hour).
    void GiveScenario(const std::string& locationId, std::chrono::minutes ago, bool rewardTaken = false,
                      bool closed = false) {
        // The response is made with the first scenario, so a test that adds none keeps the null
        // answer. Each call appends, so two calls for one location leave two runs.
        if (!env->network.scenarios)
            env->network.scenarios =
                std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
        GameShared::Location::Data::ScenarioLocationDto dto;
        dto.LocationStaticId = locationId;
        dto.ScenarioId = "sc_" + locationId;
        // With ago at 30 minutes the run has half its hour left; at 60 minutes or more its time is
        // over.
        dto.CreatedAt =
            std::chrono::time_point_cast<Wire::TimeSpan>(env->network.clock.CurrentServerTime() - ago);
        dto.ScenarioRewardTaken = rewardTaken;
        dto.LocationClosed = closed;
        env->network.scenarios->Locations.push_back(dto);
    }

    Tasks::FrameTimes times;
    // Counts the steps of this test from zero, and is the number that LoadScene entries carry.
    int frames = 0;
    std::unique_ptr<Engine::CapturingLogSink> logSink;
    std::shared_ptr<FakeLocationEnvironment> env = std::make_shared<FakeLocationEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Configuration::LocationModuleConfig> module =
        std::make_shared<Configuration::LocationModuleConfig>();
    // Declared last because its initialiser uses env, player and module, which must exist by then.
    // Members are destroyed in reverse order, so the fixture lets go of the manager before them.
    std::shared_ptr<LocationManager> manager = MakeManager(env, player, module);
};

}  // namespace LocationTests
