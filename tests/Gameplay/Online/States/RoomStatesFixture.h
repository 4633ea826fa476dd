/*
 * Runs a single rooms state against a real rooms manager while scripted doubles stand in for the
 * server, the screens and the location. SetUp hands the same doubles to the manager and to the
 * context from which MakeState builds states, so a state's effects can be read from the manager,
 * the doubles or the journal. A test scripts join answers or a failing step first, then makes the
 * state, passes its entry task to Finish and compares the journal. Push delivers server messages
 * through the real message handlers. The doubles keep a reference to the fixture's journal, so it
 * has to outlive them.
 */
#pragma once

// Doubles around the rooms flow's search, loading and in-room states: the game server's room commands,
// the rooms environment, the states' own environment and the push manager, with one journal in which
// every double notes its calls in order, beside the transitions that the state under test requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/FlowState.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"

namespace RoomStatesTests {

using Journal = std::vector<std::string>;

// Compares whole lines: "ShowLoading" alone does not match "ShowLoading search_for_room
// popup/loading_arena".
inline bool Contains(const Journal& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}
// Also matches whole lines, so a call noted with arguments is counted only for exactly those
// arguments.
inline long Count(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}
// Index of the first entry, or -1.
inline long IndexOf(const Journal& journal, const std::string& entry) {
    const auto found = std::find(journal.begin(), journal.end(), entry);
    return found == journal.end() ? -1 : static_cast<long>(found - journal.begin());
}

// The room commands: each join answers with the next scripted outcome (a result or an error code); the
// players-info request is held until the test answers it.
class FakeRoomsServer final : public Gameplay::Online::IOnlineRoomsServer {
public:
    using JoinRoomResult = GameShared::Room::Data::JoinRoomResult;
    using FullInfos = std::vector<GameShared::Room::Data::RoomPlayerFullInfo>;

    // Keeps a reference, not a copy, so the journal must live at least as long as the server.
    explicit FakeRoomsServer(Journal& journal) : _journal(journal) {}

    // An empty optional answers with the error; a value with that result.
    struct JoinAnswer {
        std::optional<JoinRoomResult> result;
        // Used only when there is no result and plainException is false.
        GameShared::RpcErrorCode error = GameShared::RpcErrorCode::UnhandledException;
        // Without a result, true makes the join throw a std::runtime_error that carries no code,
        // in place of an ExceptionWithCode.
        bool plainException = false;
    };
    // Each join takes one answer from the front, whichever kind of room it asks for. Unused
    // answers stay until a test assigns a new queue.
    std::deque<JoinAnswer> joinAnswers;
    static std::deque<JoinAnswer> Answers(std::vector<JoinAnswer> answers) {
        return {answers.begin(), answers.end()};
    }
    // The ids of each players-info request, in the order the requests were made.
    std::vector<std::vector<std::uint16_t>> infoRequests;
    // Empty until the first request. A further request replaces the source, so a test can answer
    // only the latest one.
    std::optional<Tasks::TaskCompletionSource<FullInfos>> pendingInfo;

    // The two joins differ only in their journal line; both draw from the same queue of answers.
    Tasks::Task<JoinRoomResult> JoinArenaAsync() override { return Join("JoinArena"); }
    Tasks::Task<JoinRoomResult> JoinSectAsync() override { return Join("JoinSect"); }
    Tasks::Task<void> LeaveRoomAsync() override {
        // The journal name differs from the method's, so expectations have to look for
        // "LeaveAnyRoom".
        _journal.push_back("LeaveAnyRoom");
        co_return;
    }
    // Not a coroutine: the request is recorded during the call itself, and the task it returns
    // stays open until the test completes pendingInfo.
    Tasks::Task<FullInfos> GetRoomPlayersInfoAsync(std::vector<std::uint16_t> roomPlayerIds) override {
        _journal.push_back("GetRoomPlayersInfo");
        infoRequests.push_back(roomPlayerIds);
        pendingInfo.emplace();
        return pendingInfo->Task();
    }
    Tasks::Task<void> SendRoomTransformAsync(GameShared::Room::Data::PackedPosition position,
                                             float angle) override {
        // The cast cuts the angle's fraction off. A position of 1, 2, 3 with an angle of 90.7 is
        // noted as "SetRoomTransform 1 2 3 90".
        _journal.push_back("SetRoomTransform " + std::to_string(position.PackedX) + " " +
                           std::to_string(position.PackedY) + " " + std::to_string(position.PackedZ) + " " +
                           std::to_string(static_cast<int>(angle)));
        co_return;
    }
    // This call and the fight commands below succeed without a journal line, so a test that
    // compares the journal will not notice them.
    Tasks::Task<void> SendPlayerRoomAnimationAsync(GameShared::User::Data::CharacterAnimationType) override {
        co_return;
    }
    Tasks::Task<void> SendPvpInviteAsync(std::int64_t, std::string) override { co_return; }
    Tasks::Task<void> StartPvpAsync(std::int64_t, std::string, std::string) override { co_return; }
    Tasks::Task<void> UsePvpSkillAsync(std::uint32_t) override { co_return; }
    Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> GetPvpHistoryAsync(
        std::int64_t) override {
        co_return std::vector<GameShared::Pvp::Data::PvpHistoryEntry>{};
    }
    // Answers that there is no fight data, just as the history above is always empty.
    Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> GetPvpFullDataAsync() override {
        co_return std::nullopt;
    }

private:
    // A coroutine, so its exceptions end up in the returned task and not at the place of the call.
    // The name is kept as a bare pointer, which is fine for the string literals passed in.
    Tasks::Task<JoinRoomResult> Join(const char* name) {
        _journal.push_back(name);
        // A join that no answer was scripted for fails instead of passing for a success. The name
        // is already in the journal by then.
        if (joinAnswers.empty()) throw std::logic_error("no scripted join answer");
        // Copied before the pop, because pop_front destroys the element and a reference to it
        // would dangle.
        const JoinAnswer answer = joinAnswers.front();
        joinAnswers.pop_front();
        // A result wins over the other two fields. Refusal(RpcErrorCode::NotFound) has none and
        // leaves plainException false, so it falls through to the last line and throws NotFound.
        if (answer.result) co_return *answer.result;
        if (answer.plainException) throw std::runtime_error("socket closed");
        throw GameShared::ExceptionWithCode(answer.error);
    }

    Journal& _journal;
};

// Notes the hidden categories, the rating prompt and the profile shown before a fight. The
// remaining calls do nothing or give a fixed answer, and they leave no trace in the journal.
class FakeRoomsEnvironment final : public Gameplay::Online::IOnlineRoomsEnvironment {
public:
    explicit FakeRoomsEnvironment(Journal& journal) : _journal(journal) {}

    void HideCategories(UI::uGUIManager::UICategory categories) override {
        // The categories are written as their integer value, so an expected line has to contain
        // that number.
        _journal.push_back("HideCategories " + std::to_string(static_cast<int>(categories)));
    }
    void SetLobbyNavigationNone() override {}
    // Answers false at once and does not call the function it is given.
    Tasks::Task<bool> ShowArenaEntryPopupAsync(std::function<bool()>, std::uint32_t, std::int64_t) override {
        co_return false;
    }
    Tasks::Task<void> TryPlayStrategiesTutorialAsync() override { co_return; }
    Tasks::Task<void> RateUsIfNeededAsync() override {
        _journal.push_back("RateUs");
        co_return;
    }
    void ShowProfileToBattle(std::int64_t rivuruvId, bool isInvitedInPvp,
                             const std::string& enemyStrategyName) override {
        // For id 12 and strategy "A" the line is "ShowProfileToBattle 12 invited A" with an
        // invitation and "ShowProfileToBattle 12 A" without one.
        _journal.push_back("ShowProfileToBattle " + std::to_string(rivuruvId) + " " +
                           (isInvitedInPvp ? "invited " : "") + enemyStrategyName);
    }
    Tasks::Task<void> RequestVipCategoriesAsync(std::vector<std::int64_t>) override { co_return; }
    // No player has a known category here, and requesting categories does not change that.
    std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t) const override {
        return std::nullopt;
    }
    void ShowPvpHistory(std::vector<Gameplay::Online::PvpHistoryResult>,
                        std::vector<Gameplay::Online::PvpHistoryResult>) override {}

private:
    Journal& _journal;
};

// A location without actors: remote players get no actor.
class FakeRoomActors final : public Gameplay::Online::IRoomActors {
public:
    // A null transform, together with the null actor returned below, makes the calling code take
    // its paths for a missing actor.
    Engine::Transform* LocalPlayerTransform() override { return nullptr; }
    bool IsLocalPlayerInMainState() override { return false; }
    Gameplay::Online::NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const Gameplay::Online::OnlinePlayerActorConfiguration>) override {
        return nullptr;
    }
    void DestroyRemotePlayer(Gameplay::Online::NetworkPlayer&) override {}
};

// The states' environment: overlays filed by id, the trip's steps (each may be told to throw), the
// local player's actor configuration and the clans and entities this client can show.
class FakeRoomEntry final : public Gameplay::Online::States::IRoomEntryEnvironment {
public:
    // Shares the fixture's journal by reference, like the other doubles.
    explicit FakeRoomEntry(Journal& journal) : _journal(journal) {}

    // The overlays that are up now. As a set it holds an id once however often it is shown, so a
    // single hide removes it.
    std::set<std::string> filedLoadings;
    // Tests can change this set and the next one to make a clan or an entity unavailable to this
    // client.
    std::set<int> availableClans{1, 2, 3};
    std::set<int> availableEntities{0, 1};
    // Stays null until SpawnLocalPlayer stores the configuration it was given.
    std::shared_ptr<const Gameplay::Online::OnlinePlayerActorConfiguration> localPlayer;
    // The trip step (its journal name) that throws.
    std::string failingStep;

    void ShowLoading(const std::string& loadingId, const std::string& localizationKey) override {
        // The text key goes only into the journal; the overlay is filed under its id alone.
        _journal.push_back("ShowLoading " + loadingId + " " + localizationKey);
        filedLoadings.insert(loadingId);
    }
    void HideLoading(const std::string& loadingId) override {
        // Noted even when no such overlay is up; erasing an id that is not there changes nothing.
        _journal.push_back("HideLoading " + loadingId);
        filedLoadings.erase(loadingId);
    }
    // Takes down all overlays, whatever their ids, where HideLoading removes one.
    void ForceHideLoading() override {
        _journal.push_back("ForceHideLoading");
        filedLoadings.clear();
    }
    Tasks::Task<void> UnloadCurrentLocationAsync() override {
        // The step runs inside a coroutine, so a scripted failure reaches the state through the
        // task it awaits.
        Step("UnloadCurrentLocation");
        co_return;
    }
    // The answer is false on every call. The arguments follow the step's name after a space, so
    // failingStep still matches the name alone.
    Tasks::Task<bool> TrySetTargetLocationAsync(std::string locationId, bool isReconnecting) override {
        Step("TrySetTargetLocation " + locationId + (isReconnecting ? " reconnecting" : ""));
        co_return false;
    }
    // The token is ignored, so a cancelled load is still noted as a step and completes.
    Tasks::Task<void> LoadTargetLocation(Tasks::CancellationToken, std::string key) override {
        Step("LoadTargetLocation " + key);
        co_return;
    }
    Tasks::Task<void> SetupLocationAsync() override {
        Step("SetupLocation");
        co_return;
    }
    // A plain function, like ResetScale, so a scripted failure is thrown straight at the caller
    // and not through a task.
    void PlayMusicOnCurrentLocation() override { Step("PlayMusic"); }
    Tasks::Task<void> RefreshPlayerProgressDtoAsync() override {
        Step("RefreshPlayerProgress");
        co_return;
    }
    void ResetScale() override { Step("ResetScale"); }
    void SpawnLocalPlayer(
        std::shared_ptr<const Gameplay::Online::OnlinePlayerActorConfiguration> configuration) override {
        // Written to the journal directly and not through Step, so failingStep cannot make the
        // spawn fail.
        _journal.push_back("SpawnLocalPlayer");
        localPlayer = std::move(configuration);
    }
    // Gives a new object on each call; it holds no state, so nothing carries over from one to the
    // next.
    std::shared_ptr<Gameplay::Online::IRoomActors> MakeRoomActors() override {
        return std::make_shared<FakeRoomActors>();
    }
    bool IsNetworkReady() const override { return true; }
    bool IsClanAvailable(int clanId) const override { return availableClans.contains(clanId); }
    // The first argument is ignored: entity 1 is available in combination with any value there.
    bool IsEntityAvailable(int, int entityId) const override { return availableEntities.contains(entityId); }

private:
    // Shared by all the trip's steps: notes the call, then throws if it is the one chosen to fail.
    void Step(const std::string& name) {
        // The first word is the step's name. "LoadTargetLocation popup/loading_arena" has its
        // space at index 18, so the first 18 characters are compared. Without a space, find gives
        // npos and substr keeps the whole name.
        const auto space = name.find(' ');
        // Noted before the check, so a step that fails still shows up in the journal as attempted.
        _journal.push_back(name);
        if (!failingStep.empty() && name.substr(0, space) == failingStep)
            throw std::runtime_error(failingStep + " failed");
    }

    Journal& _journal;
};

// A running engine with a real rooms service around the doubles, the checked-in static data (its
// "room_arena" and "room_sect" records) and a signed-in local vampire.
class RoomStatesFixture : public CoreTests::EngineFixture {
protected:
    static constexpr std::int64_t LocalRivuruvId = 7001;

    void SetUp() override {
        EngineFixture::SetUp();
        // This is static state that outlives the fixture, which is why TearDown sets it back to 0.
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(LocalRivuruvId);
        // playerInfo was built on this same look object, so the data set here belongs to the local
        // player.
        look->SetCustomizationData("Me", 2, 1, 2, 10, std::nullopt, std::nullopt, {}, true);
        subscriptions->CurrentVipCategoryObservable().SetValue(GameShared::User::Data::VipCategory::Gold);

        Gameplay::Online::OnlineRoomsManager::Dependencies dependencies;
        dependencies.server = server;
        dependencies.environment = environment;
        dependencies.screens = screens;
        dependencies.playerInfo = playerInfo;
        // The context receives this same object further down, so the manager and the states look
        // up their records in one set of statics.
        dependencies.staticConfigs = CheckedInStatics();
        dependencies.states.networkMessages = &messages;
        dependencies.states.subscriptions = subscriptions;
        dependencies.states.roomEntry = entry;
        manager = std::make_shared<Gameplay::Online::OnlineRoomsManager>(dependencies);

        // A plain pointer that does not keep the manager alive, so states made from this context
        // must not be run after TearDown has reset it.
        context.manager = manager.get();
        context.server = server;
        context.environment = environment;
        context.screens = screens;
        context.playerInfo = playerInfo;
        context.staticConfigs = dependencies.staticConfigs;
        context.networkMessages = &messages;
        context.subscriptions = subscriptions;
        context.roomEntry = entry;

        // The screens double records popups and events in its own lists. These callbacks copy them
        // into the shared journal, where their order against server calls and transitions can be
        // seen.
        screens->onInfoPopup = [this](const auto& popup) { journal.push_back("InfoPopup " + popup.text); };
        screens->onEvent = [this](auto eventId, const auto&) {
            journal.push_back("Event " + Services::Analytics::GetEventName(eventId));
        };
    }

    void TearDown() override {
        // Subscriptions end first, then the manager goes, and the engine beneath both is torn down
        // last.
        for (auto& subscription : _transitions) subscription.Unsubscribe();
        manager.reset();
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(0);
        EngineFixture::TearDown();
    }

    // Reads and parses the whole file again on each call, so tests get separate objects.
    static std::shared_ptr<const GameShared::Static::Statics> CheckedInStatics() {
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameShared::Config::SharedConfigRoot root;
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns one. A failed parse is reported and the
        // function carries on.
        EXPECT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(std::move(root));
        return statics;
    }

    // The state under test, its transition requests noted as "-> key".
    template <class T>
    std::shared_ptr<T> MakeState() {
        // The state gets the context as it stands now, so a test that wants a different context
        // has to change it before this call.
        auto state = std::make_shared<T>(context);
        // Subscribed before the state is handed out, so a transition requested at the very start
        // of its entry is noted as well.
        _transitions.push_back(state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { journal.push_back("-> " + key); }));
        return state;
    }

    // Runs the task's frames until it is done (at most a few seconds of frames).
    void Finish(Tasks::Task<void> task) {
        // Stops as soon as the task is done, so a task that is already complete runs no frame. The
        // limit of 500 frames turns a task that never ends into a failed test and not a hang.
        for (int i = 0; i < 500 && !task.IsCompleted(); ++i) Frames(1);
        // A fatal assertion leaves only this function; the test that called Finish goes on to its
        // next line. It also keeps Result from being read on an unfinished task.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Sends the message as serialized bytes, so the handler's own decoding runs as well. The
    // message is taken by value: the header is set on a copy, and a test can push the same object
    // twice.
    template <class T>
    void Push(GameShared::MessageId id, T message) {
        message.Header = GameShared::MessageHeader(id);
        messages.TryGetHandler(id)->HandleMessage(Wire::Serialize(message));
    }

    // Only the local player's id and the online count vary. The room id is the same each time, so
    // a test can expect "room-1".
    static GameShared::Room::Data::JoinRoomResult JoinResult(std::uint16_t localId,
                                                             std::int32_t onlineCount) {
        GameShared::Room::Data::JoinRoomResult result;
        result.RoomPlayer.RoomPlayerId = localId;
        result.RoomPlayer.Position = {32768, 100, 32768};
        result.RoomPlayer.ViewDirection = 64;
        result.RoomId = "room-1";
        result.OnlineCount = onlineCount;
        return result;
    }

    // Declared first because the doubles below take a reference to it in their initializers.
    // Members are destroyed in reverse order, so it also outlasts the fixture's own pointers to
    // them.
    Journal journal;
    std::shared_ptr<FakeRoomsServer> server = std::make_shared<FakeRoomsServer>(journal);
    std::shared_ptr<FakeRoomsEnvironment> environment = std::make_shared<FakeRoomsEnvironment>(journal);
    std::shared_ptr<FakeRoomEntry> entry = std::make_shared<FakeRoomEntry>(journal);
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    // Has to stand before playerInfo, whose initializer uses it.
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
        std::make_shared<Gameplay::Customization::CustomizationInfo>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> playerInfo =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<ShopTests::TestSubscriptions> subscriptions =
        std::make_shared<ShopTests::TestSubscriptions>();
    // The manager and the context hold its address. It is declared before both and is therefore
    // destroyed after them.
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    // Null until SetUp creates it and again after TearDown, so constructors and member
    // initializers of derived fixtures cannot use it.
    std::shared_ptr<Gameplay::Online::OnlineRoomsManager> manager;
    Gameplay::Online::OnlineRoomsStateContext context;

private:
    // Collects one subscription for each state made in a test; they stay active until TearDown
    // ends them all together.
    std::vector<Engine::Subscription> _transitions;
};

}  // namespace RoomStatesTests
