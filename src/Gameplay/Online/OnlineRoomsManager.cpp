/*
 * Serves as the front of the online rooms for the rest of the game: it checks entry conditions,
 * asks the rooms flow for transitions, talks to the server and builds the data of a fight.
 * Initialize must come before joining, because the flow is created there. The flow's states share
 * this object through their context, and the current state, the room and the battle data held here
 * are what the methods decide by. Server calls are coroutines, so values tested before a wait may
 * have changed after it, and several methods test them again.
 */
#include "Gameplay/Online/OnlineRoomsManager.h"

#include <chrono>
#include <stdexcept>

#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"
#include "Gameplay/Online/NetworkPlayerBattleStats.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Static/Core/UserStartStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online {

namespace {

using GameShared::ExceptionWithCode;
using GameShared::RpcErrorCode;
using State = OnlineRoomsManager::State;

// Pause between two looks at the state in JoinRoom and ReturnFromPvp, so those waits notice a
// change up to this much late.
constexpr auto PollStep = std::chrono::milliseconds(100);
constexpr const char* ArenaRoomStaticId = "room_arena";
constexpr const char* SectRoomStaticId = "room_sect";
constexpr const char* BloodDropId = "currency_blooddrop";
constexpr const char* PvpErrorTitle = "game/pvp_error_title";
constexpr const char* PvpErrorButton = "game/pvp_error_button";
constexpr const char* AlreadyInPvpText = "game/pvp_player_already_in_pvp_text";
constexpr const char* NotInRoomText = "game/pvp_player_not_in_room_text";

// Has no default label, so a compiler can warn when a new state lacks a name. The last return
// serves values outside the enumeration.
const char* StateName(State state) {
    switch (state) {
        case State::NotInRoom:
            return "NotInRoom";
        case State::SearchingForRoom:
            return "SearchingForRoom";
        case State::LoadingRoom:
            return "LoadingRoom";
        case State::InRoom:
            return "InRoom";
        case State::LeavingRoom:
            return "LeavingRoom";
        case State::InBattle:
            return "InBattle";
        case State::ExitingFromPvp:
            return "ExitingFromPvp";
        case State::ReconnectingInPvP:
            return "ReconnectingInPvP";
    }
    return "Unknown";
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// Covers the way into a room and the stay in it. Leaving and the fight states are left out, so a
// join asked for there goes on to JoinRoom instead of counting as already done.
bool InRoomRange(State state) {
    return state == State::SearchingForRoom || state == State::LoadingRoom || state == State::InRoom;
}

// The text of the PvP error popup for a refusal of an invitation or a start; nullptr for other codes.
const char* PvpErrorText(RpcErrorCode code) {
    if (code == RpcErrorCode::PlayerAlreadyInPvp) return AlreadyInPvpText;
    if (code == RpcErrorCode::EnemyPlayerNotInRoom) return NotInRoomText;
    return nullptr;
}

// Accepts anything that can be tested with "!". A null server, for example, throws
// "OnlineRoomsManager needs a server".
template <class T>
void Require(const T& dependency, const char* name) {
    if (!dependency) throw std::invalid_argument(std::string("OnlineRoomsManager needs ") + name);
}

// Where a fight is staged: its battle position's transform, three times.
struct Staging {
    std::shared_ptr<::Core::Gameplay::Fields::BattlePositionContainer> position;
    Engine::Ref<Engine::Transform> transform;
};

// A null position gives an empty transform, so a location without battle positions still yields
// battle data. The transform is read through the struct because the parameter has been moved from.
Staging StagingOf(std::shared_ptr<::Core::Gameplay::Fields::BattlePositionContainer> position) {
    Staging staging{std::move(position), {}};
    if (staging.position) staging.transform = staging.position->battleTransform;
    return staging;
}

}  // namespace

const GameShared::Room::Data::PackedPosition OnlineRoomsManager::MinPackedPositionValue{};

// Refuses to exist without the five dependencies below; the unlock configuration is optional and
// handled in Initialize. The context has to be complete before Initialize builds the flow, because
// the states receive copies of it.
OnlineRoomsManager::OnlineRoomsManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    Require(_dependencies.server, "a server");
    Require(_dependencies.environment, "an environment");
    Require(_dependencies.screens, "screen operations");
    Require(_dependencies.playerInfo, "the player model");
    Require(_dependencies.staticConfigs, "the static data");
    auto& context = _dependencies.states;
    // A plain pointer, since shared_from_this can't be used inside a constructor. The states must
    // therefore not use it after the manager is gone, which is why both teardown paths stop the
    // flow.
    context.manager = this;
    context.server = _dependencies.server;
    context.environment = _dependencies.environment;
    context.screens = _dependencies.screens;
    context.playerInfo = _dependencies.playerInfo;
    context.staticConfigs = _dependencies.staticConfigs;
}

// Also covers a manager dropped without Dispose. After Dispose the same two steps run a second
// time, so they have to tolerate repetition.
OnlineRoomsManager::~OnlineRoomsManager() {
    _flowLifetime.Cancel();
    if (_flow) _flow->Dispose();
}

void OnlineRoomsManager::Initialize() {
    // The two logs are subscribed before the flow runs, so changes made while the entry state is
    // entered are logged too.
    _stateLog = CurrentState.OnValueChanged.Subscribe([](const State& state) {
        Engine::Debug::Log(Engine::Format("OnlineRoomsManager state changed: {0}", StateName(state)));
    });
    _canSendLog = CanSendPosition.OnValueChanged.Subscribe([](const bool& value) {
        Engine::Debug::Log(Engine::Format("OnlineRoomsManager canSendPosition changed: {0}", Bool(value)));
    });
    // Linked to the owner's token, so the flow's work ends with the owner's lifetime or with
    // Dispose, whichever comes first. It must be set before the flow is made, which takes its
    // token.
    _flowLifetime = Tasks::CancellationTokenSource::CreateLinkedTokenSource(_dependencies.lifetimeToken);
    _flow = std::make_shared<Online::OnlineRoomsFlow>(_dependencies.states, _flowLifetime.Token());
    _flow->Run();
    try {
        _pvpStatic = _dependencies.staticConfigs->Get<GameShared::Static::Core::PvpStatic>();
    } catch (const std::exception& error) {
        // Static data without the PvP record (a session without a configuration root): no fights.
        Engine::Debug::LogWarning(std::string("OnlineRoomsManager: no PvP record: ") + error.what());
    }
    // Without these conditions IsAvailable answers false and isLockedByLevel true, so the rooms
    // present themselves as closed.
    if (_dependencies.unlockConfig)
        _unlockConditions = std::make_unique<Progression::UnlockConditions>(*_dependencies.unlockConfig);
    else
        Engine::Debug::LogWarning("OnlineRoomsManager: no unlock conditions of the online rooms");
    // The conversion goes through floating-point seconds to keep fractions: a step of 1500 ms
    // becomes 1.5. Without the record the duration keeps its previous value.
    if (_pvpStatic)
        _pvpTimerDuration = static_cast<float>(std::chrono::duration<double>(_pvpStatic->TimeToStep).count());
    Engine::Debug::Log("Online room manager initialized");
}

// The logs go first, so state changes during the teardown are not written. The room is released
// after the flow was disposed, because the states work with it through this manager.
void OnlineRoomsManager::Dispose() {
    _stateLog = {};
    _canSendLog = {};
    // Running states stop at their next wait instead of reaching a disposed service.
    _flowLifetime.Cancel();
    if (_flow) _flow->Dispose();
    _currentRoom.reset();
    if (_unlockConditions) _unlockConditions->Dispose();
    _unlockConditions.reset();
}

// ---- availability ----

bool OnlineRoomsManager::IsAvailable() const {
    return _unlockConditions && _unlockConditions->IsAvailable();
}

bool OnlineRoomsManager::isLockedByLevel() const {
    return !_unlockConditions || _unlockConditions->IsLockedByLevel();
}

bool OnlineRoomsManager::CurrentRoomIsArena() const {
    return _currentRoom && _currentRoom->RoomType() == RoomType::Arena;
}

bool OnlineRoomsManager::CurrentRoomIsCoven() const {
    return _currentRoom && _currentRoom->RoomType() == RoomType::Coven;
}

// Stricter than CurrentRoomIsArena, which looks at the room object alone and can be true in other
// states as well.
bool OnlineRoomsManager::IsInArena() const {
    return CurrentState.Value() == State::InRoom && CurrentRoomIsArena();
}

bool OnlineRoomsManager::IsInCoven() const {
    return CurrentState.Value() == State::InRoom && CurrentRoomIsCoven();
}

// None stands for "nothing to show": no current room, the local player himself, or somebody who is
// not in this room. A bot is found in the room like a player but is reported as Offline.
Lobby::Profile::OnlineStatus OnlineRoomsManager::GetPlayerOnlineStatus(std::int64_t rivuruvId) const {
    using Lobby::Profile::OnlineStatus;
    if (!_currentRoom || IsLocalPlayer(rivuruvId)) return OnlineStatus::None;
    const auto player = _currentRoom->GetPlayerByRivuruvId(rivuruvId);
    if (!player) return OnlineStatus::None;
    return player->IsBot ? OnlineStatus::Offline : OnlineStatus::Online;
}

bool OnlineRoomsManager::IsLocalPlayer(std::int64_t rivuruvId) {
    return rivuruvId == Meta::AccountManager::AccountPrefsManager::RivuruvId();
}

// The starting health from the static data, not the player's own maximum. It serves both as the
// arena's entry requirement and as the health at the beginning of a fight.
std::uint32_t OnlineRoomsManager::StartMaxHealth() const {
    return _dependencies.staticConfigs->Get<GameShared::Static::Core::UserStartStatic>()->MaxHealth;
}

std::uint32_t OnlineRoomsManager::StartDefence() const {
    return _dependencies.staticConfigs->Get<GameShared::Static::Core::UserStartStatic>()->Defence;
}

namespace {

// Gives the room's minimum price in the form the inventory can test. The callers check possession
// with it; nothing is taken from the player here.
std::vector<Items::InventoryItemPair> EntryPrice(const GameShared::Static::Statics& statics,
                                                 const char* roomId) {
    const auto room = statics.Get<GameShared::Static::Location::RoomStatic>(std::string(roomId));
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(room->MinimumPriceToEnter.Items);
}

}  // namespace

bool OnlineRoomsManager::IsJoinArenaAvailable() const {
    auto& player = *_dependencies.playerInfo;
    // The bar is the starting health, not the player's own maximum. If it is 100, a player at 99
    // is refused whatever he owns, and one at 100 of 150 passes on to the price.
    if (player.CurrentHealth() < StartMaxHealth()) return false;
    return player.Inventory().ContainsItems(EntryPrice(*_dependencies.staticConfigs, ArenaRoomStaticId));
}

// Asks for the price alone; unlike the arena, the sect room has no health requirement.
bool OnlineRoomsManager::CheckJoinSectRoom() const {
    return _dependencies.playerInfo->Inventory().ContainsItems(
        EntryPrice(*_dependencies.staticConfigs, SectRoomStaticId));
}

Tasks::Task<void> OnlineRoomsManager::TryPlayStrategiesTutorial() {
    co_await _dependencies.environment->TryPlayStrategiesTutorialAsync();
}

Tasks::Task<bool> OnlineRoomsManager::CheckJoinArenaRoomAsync() {
    // Keeps the manager alive while the coroutine is suspended. Without it the last owner could
    // let go during a wait, and the code after the wait would touch a destroyed object. The same
    // line in the coroutines below has the same purpose.
    auto self = shared_from_this();
    // The tutorial runs before the conditions are read, so health and items are judged as they
    // stand after it.
    co_await TryPlayStrategiesTutorial();
    const auto healthToEnter = StartMaxHealth();
    const auto room = _dependencies.staticConfigs->Get<GameShared::Static::Location::RoomStatic>(
        std::string(ArenaRoomStaticId));
    if (IsJoinArenaAvailable()) co_return true;
    // The popup is told the amount of this one currency, while the availability test goes by the
    // full price.
    const std::int64_t bloodPrice =
        Items::ItemPairArrayExtensions::TotalCount(room->MinimumPriceToEnter.Items, BloodDropId);
    // Named before the wait: temporaries inside a co_await expression are not safe with this compiler.
    std::function<bool()> isAvailable = [weak = std::weak_ptr<OnlineRoomsManager>(self)] {
        // Held weakly so that an open popup does not keep the manager alive. Once the manager is
        // gone the answer is false.
        const auto manager = weak.lock();
        return manager && manager->IsJoinArenaAvailable();
    };
    auto popup = _dependencies.environment->ShowArenaEntryPopupAsync(std::move(isAvailable), healthToEnter,
                                                                     bloodPrice);
    const bool pressed = co_await std::move(popup);
    // A press is not enough by itself: health or items may have changed since the popup last
    // asked, so the condition is tested once more.
    co_return pressed&& IsJoinArenaAvailable();
}

// ---- joining ----

Tasks::Task<bool> OnlineRoomsManager::TryJoinArenaRoom() {
    auto self = shared_from_this();
    if (!co_await CheckJoinArenaRoomAsync()) co_return false;
    // The player is already in the arena or on the way there, so the interface is cleared and no
    // new search starts. True can therefore also mean that the room is still loading.
    if (CurrentRoomIsArena() && InRoomRange(CurrentState.Value())) {
        _dependencies.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnEnterRoom);
        _dependencies.environment->SetLobbyNavigationNone();
        co_return true;
    }
    co_return co_await JoinArena();
}

Tasks::Task<bool> OnlineRoomsManager::TryJoinSectRoom() {
    auto self = shared_from_this();
    // A refusal is silent and immediate: there is no tutorial and no popup to help the player meet
    // the price, as there is for the arena.
    if (!CheckJoinSectRoom()) co_return false;
    if (CurrentRoomIsCoven() && InRoomRange(CurrentState.Value())) {
        _dependencies.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnEnterRoom);
        _dependencies.environment->SetLobbyNavigationNone();
        co_return true;
    }
    co_return co_await JoinSectRoom();
}

Tasks::Task<bool> OnlineRoomsManager::JoinArena() {
    // The event and the key must belong to the same room kind. With a mixed pair JoinRoom would
    // wait for an event that the started search does not raise.
    return JoinRoom(_events.OnSearchingForArenaCompleted, OnlineRoomsFlow::SearchingForArenaTransition);
}

Tasks::Task<bool> OnlineRoomsManager::JoinSectRoom() {
    return JoinRoom(_events.OnSearchingForSectRoomCompleted, OnlineRoomsFlow::SearchingForSectRoomTransition);
}

// Starts a search and turns its end into one answer. The event, a stopped flow, a failed state
// entry, an exception and a cancellation all try to complete the same outcome. The event is a
// member taken by reference, which self keeps valid across the waits.
Tasks::Task<bool> OnlineRoomsManager::JoinRoom(Engine::Event<bool>& completed, const char* searchKey) {
    auto self = shared_from_this();
    // The second caller gets false at once, while the search already running goes on undisturbed.
    if (CurrentState.Value() == State::SearchingForRoom) {
        Engine::Debug::LogError("Can't join. Already searching for room");
        co_return false;
    }
    _dependencies.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnSearchRoom);
    // Leaving is a passing state, so the join waits for its end instead of failing. The state is
    // read anew afterwards because the room may or may not have been left.
    while (CurrentState.Value() == State::LeavingRoom) {
        Engine::Debug::LogError("Waiting while LeavingRoom...");
        co_await Tasks::Delay(PollStep, _flowLifetime.Token());
    }
    // Only these states have the search keys: anywhere else the request would be refused and nobody
    // would ever complete the wait.
    const auto state = CurrentState.Value();
    if (state != State::NotInRoom && state != State::InRoom) {
        Engine::Debug::LogError(Engine::Format("Can't join from state {0}", StateName(state)));
        co_return false;
    }
    Tasks::TaskCompletionSource<bool> outcome;
    // Listening starts before the transition is requested: a search that ends while the transition
    // is still being awaited would otherwise raise its event unheard.
    auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = completed.Subscribe([outcome, subscription](bool joined) mutable {
        *subscription = {};
        outcome.TrySetResult(joined);
    });
    // A flow that stops or fails on the way ends the wait with false instead of leaving it open.
    auto stopped = _flow->OnStopped.Subscribe([outcome]() mutable { outcome.TrySetResult(false); });
    // This subscription and the one above are locals, so they last until the coroutine ends and
    // cover the whole wait.
    auto failed = _flow->OnStateEnterFailed.Subscribe(
        [outcome](const std::string&) mutable { outcome.TrySetResult(false); });
    // A transition that throws is logged and becomes a plain false; the exception does not reach
    // the caller.
    try {
        co_await _flow->ExecuteTransitionAsync(searchKey);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("Join {0} failed: {1}", searchKey, exception.what()));
        outcome.TrySetResult(false);
    }
    // A search stopped by the flow's cancellation raises nothing.
    if (_flowLifetime.IsCancellationRequested()) outcome.TrySetResult(false);
    // The first result stands and later attempts change nothing. If the search reports true and
    // the flow stops a moment later, the join still counts as successful.
    const bool joined = co_await outcome.Task();
    *subscription = {};
    co_return joined;
}

// ---- leaving ----

Tasks::Task<bool> OnlineRoomsManager::TryLeaveCurrentRoom(bool checkForActivePvp) {
    auto self = shared_from_this();
    const auto state = CurrentState.Value();
    // There is no room to leave in the first two states, and in the third it is being left
    // already. Note that a running search is not stopped by this call, although the answer is
    // true.
    if (state == State::NotInRoom || state == State::SearchingForRoom || state == State::LeavingRoom)
        co_return true;
    if (checkForActivePvp) {
        const auto reconnect = co_await TryReconnectToPvpAsync();
        // Leaving goes on only when no fight was found. FoundPvp means the player is being taken
        // to his fight, and InProgress that another caller is still asking the server.
        if (reconnect != ReconnectingToPvpState::NotFoundPvp) co_return false;
    }
    // The transition is requested, not awaited: true means that leaving may proceed, not that the
    // room is already left.
    RequestTransition(OnlineRoomsFlow::LeavingRoomTransition);
    co_return true;
}

void OnlineRoomsManager::LeaveToMenu() {
    // Depends on the order of the enumerators: states after SearchingForRoom count as having
    // something to leave. Inserting or moving a state changes who passes this test.
    if (CurrentState.Value() > State::SearchingForRoom)
        RequestTransition(OnlineRoomsFlow::LeavingRoomToMenuTransition);
    else
        Engine::Debug::LogError("You're not in room or searching");
}

// Tells the server alone; the flow and the current room stay untouched. Refusals with a code end
// here in the log, while other exceptions go to the caller.
Tasks::Task<void> OnlineRoomsManager::LeaveRoom() {
    auto self = shared_from_this();
    try {
        co_await _dependencies.server->LeaveRoomAsync();
    } catch (const ExceptionWithCode& exception) {
        // The wanted result is already reached, so this is logged as a plain message and not as an
        // error.
        if (exception.Code == RpcErrorCode::PlayerNotInRoom)
            Engine::Debug::Log("Player not in room");
        else
            Engine::Debug::LogError(std::string("LeaveRoomAsync catch exception ") + exception.what());
    }
}

// Sends the request without waiting, so the caller learns nothing about its outcome. Code that
// needs the outcome awaits the flow itself, as JoinRoom does.
void OnlineRoomsManager::RequestTransition(const std::string& key) {
    if (!_flow) {
        Engine::Debug::LogError("OnlineRoomsManager: transition " + key + " before Initialize");
        return;
    }
    _flow->ExecuteTransition(key);
}

// ---- reports ----

Tasks::Task<void> OnlineRoomsManager::SendLocalPlayerPosition(GameShared::Room::Data::PackedPosition position,
                                                              float rotationY) {
    // Positions are dropped here, not queued.
    if (!CanSendPosition.Value() || _notInRoomInProgress) co_return;
    auto self = shared_from_this();
    // The refusal is carried out of the handler in a flag, because C++ does not allow co_await
    // inside a catch block.
    bool notInRoom = false;
    try {
        co_await _dependencies.server->SendRoomTransformAsync(position, rotationY);
    } catch (const ExceptionWithCode& exception) {
        if (exception.Code == RpcErrorCode::PlayerNotInRoom)
            notInRoom = true;
        else
            Engine::Debug::LogError(std::string("SendRoomTransformAsync catch exception: ") +
                                    exception.what());
    }
    if (notInRoom) co_await OnCatchPlayerNotInRoom();
}

Tasks::Task<void> OnlineRoomsManager::SendLocalPlayerAnimation(
    GameShared::User::Data::CharacterAnimationType animation) {
    // Unlike positions, animations are sent even while CanSendPosition is off. The handler called
    // below tests that value itself.
    if (_notInRoomInProgress) co_return;
    auto self = shared_from_this();
    bool notInRoom = false;
    try {
        co_await _dependencies.server->SendPlayerRoomAnimationAsync(animation);
    } catch (const ExceptionWithCode& exception) {
        if (exception.Code == RpcErrorCode::PlayerNotInRoom)
            notInRoom = true;
        else
            Engine::Debug::LogError(std::string("SendPlayerRoomAnimationAsync catch exception: ") +
                                    exception.what());
    }
    if (notInRoom) co_await OnCatchPlayerNotInRoom();
}

// Deals with the server's answer that the player is in no room although the game shows him in one.
// In the arena a running fight may be the reason, so the server is asked for it before the room is
// given up.
Tasks::Task<void> OnlineRoomsManager::OnCatchPlayerNotInRoom() {
    auto self = shared_from_this();
    Engine::Debug::Log(Engine::Format(
        "OnCatchPlayerNotInRoom CanSendPosition: {0} CurrentState: {1} InProgress: {2}",
        Bool(CanSendPosition.Value()), StateName(CurrentState.Value()), Bool(_notInRoomInProgress)));
    // Several reports can be on their way and come back with the same refusal. There is no wait
    // between this test and switching CanSendPosition off, so the first one passes and the later
    // ones return here.
    if (!CanSendPosition.Value() || _notInRoomInProgress || CurrentState.Value() != State::InRoom) co_return;
    CanSendPosition.SetValue(false);
    // Outside the arena no fight is looked for and the player goes straight to the menu.
    if (!CurrentRoomIsArena()) {
        LeaveToMenu();
        co_return;
    }
    Engine::Debug::Log("Trying to enter to battle");
    // Stops further position and animation reports while the server is asked about the fight,
    // since they would meet the same refusal.
    _notInRoomInProgress = true;
    std::string failure;
    try {
        const auto result = co_await TryReconnectToPvpAsync();
        // InProgress has no branch: another caller's request is still open, and that caller acts
        // on its result.
        if (result == ReconnectingToPvpState::NotFoundPvp) {
            Engine::Debug::LogError("Player not in room. Leaving room...");
            LeaveToMenu();
        } else if (result == ReconnectingToPvpState::FoundPvp) {
            Engine::Debug::Log("Enter to battle successful");
        }
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    // Reached after an answer as well as after a caught exception, so reports are not blocked for
    // good. It is cleared before the room is left on failure.
    _notInRoomInProgress = false;
    if (!failure.empty()) {
        Engine::Debug::LogError("TryReconnectToPvpAsync catch exception " + failure + ". Leaving room...");
        LeaveToMenu();
    }
}

// ---- PvP ----

void OnlineRoomsManager::StartPvp(std::int64_t enemyRivuruvId) {
    // Opens the opponent's profile in its battle form; no fight begins at this point. The command
    // to the server is sent by SendStartPvpCommand.
    _dependencies.environment->ShowProfileToBattle(enemyRivuruvId, false, "");
}

void OnlineRoomsManager::ShowPvpErrorPopup(const std::string& textKey) {
    _dependencies.screens->ShowInfoPopup(PvpErrorTitle, textKey, PvpErrorButton, nullptr);
}

// The strategy is taken by value because the coroutine outlives the call expression; a reference
// could dangle after the first wait.
Tasks::Task<void> OnlineRoomsManager::SendPvpInvite(std::int64_t enemyRivuruvId, std::string playerStrategy) {
    auto self = shared_from_this();
    try {
        co_await _dependencies.server->SendPvpInviteAsync(enemyRivuruvId, std::move(playerStrategy));
    } catch (const ExceptionWithCode& exception) {
        if (exception.Code == RpcErrorCode::PlayerAlreadyInPvp)
            Engine::Debug::LogError(
                Engine::Format("Player [{0}] already in PvP, can't start PvP", enemyRivuruvId));
        else if (exception.Code == RpcErrorCode::EnemyPlayerNotInRoom)
            Engine::Debug::LogError(
                Engine::Format("Player [{0}] not in room, can't start PvP", enemyRivuruvId));
        if (const char* text = PvpErrorText(exception.Code)) ShowPvpErrorPopup(text);
    }
    // Raised after a coded refusal too, so listeners learn that the attempt is over, not that the
    // invitation was accepted by the server. An exception of another type leaves before this line.
    OnSendPvpInvite.Invoke();
}

Tasks::Task<void> OnlineRoomsManager::SendStartPvpCommand(std::int64_t enemyRivuruvId,
                                                          std::string playerStrategy,
                                                          std::string enemyStrategy) {
    auto self = shared_from_this();
    // Reports stop before the command goes out, so none is started while the server moves the
    // player into the fight.
    CanSendPosition.SetValue(false);
    std::optional<RpcErrorCode> refused;
    try {
        co_await _dependencies.server->StartPvpAsync(enemyRivuruvId, std::move(playerStrategy),
                                                     std::move(enemyStrategy));
    } catch (const ExceptionWithCode& exception) {
        refused = exception.Code;
    }
    // On success CanSendPosition stays off, because the fight is about to begin.
    if (!refused) co_return;
    if (const char* text = PvpErrorText(*refused)) {
        Engine::Debug::LogError(Engine::Format("StartPvpAsync vs [{0}] {1}, can't start PvP", enemyRivuruvId,
                                               GameShared::ToString(*refused)));
        ShowPvpErrorPopup(text);
    }
    _dependencies.environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnBattleStart);
    // Must come before the call below: OnCatchPlayerNotInRoom returns at once while
    // CanSendPosition is off, and the player would stay in a room the server no longer knows.
    CanSendPosition.SetValue(true);
    if (*refused == RpcErrorCode::PlayerNotInRoom) co_await OnCatchPlayerNotInRoom();
}

Tasks::Task<void> OnlineRoomsManager::UseSkill(std::uint32_t skillIndex) {
    // Tested before the server is called, so a press that arrives after the fight is logged and
    // dropped. Failures of the server call go to the caller.
    if (CurrentState.Value() != State::InBattle) {
        Engine::Debug::LogError(Engine::Format("Failed to send skill [{0}] use. Not in PvP!", skillIndex));
        co_return;
    }
    auto self = shared_from_this();
    co_await _dependencies.server->UsePvpSkillAsync(skillIndex);
}

void OnlineRoomsManager::LoadToPvp(std::shared_ptr<const OnlineBattleData> battleData) {
    // A repeated start during a fight is ignored and leaves the data of the running fight in
    // place.
    if (CurrentState.Value() == State::InBattle) return;
    CanSendPosition.SetValue(false);
    // Stored before the transition is requested, so the data is in place when the battle state is
    // entered.
    _currentBattleData = std::move(battleData);
    RequestTransition(OnlineRoomsFlow::InPvpBattleTransition);
}

void OnlineRoomsManager::AddPendingPvpStartedMessage(GameShared::Pvp::Message::PvpStartedMessage message) {
    _pendingPvpStartedMessages.push_back(std::move(message));
}

// Takes the oldest message first, in the order they were added. With nothing pending it returns
// false and leaves the caller's message as it was.
bool OnlineRoomsManager::TryGetPendingPvpMessage(GameShared::Pvp::Message::PvpStartedMessage& message) {
    if (_pendingPvpStartedMessages.empty()) return false;
    message = std::move(_pendingPvpStartedMessages.front());
    _pendingPvpStartedMessages.pop_front();
    return true;
}

// ---- battle data ----

std::shared_ptr<NetworkPlayerBattleStats> OnlineRoomsManager::CreateNetworkPlayerStats(
    std::shared_ptr<Player::ICustomizationInfo> look,
    const GameShared::Pvp::Data::PvpPlayerFullInfo& info) const {
    // A fresh fight: the maximum comes from the server's description, but current health and
    // defence are the starting values. With a described maximum of 120 and a starting health of
    // 100 the fighter begins at 100 of 120.
    return std::make_shared<NetworkPlayerBattleStats>(
        *_dependencies.staticConfigs, std::move(look), info.RoomPlayerInfo.MaxHealth, StartMaxHealth(),
        StartDefence(), info.DeckPvp, info.RoomPlayerInfo.AvatarId);
}

std::shared_ptr<NetworkPlayerBattleStats> OnlineRoomsManager::CreateNetworkPlayerStats(
    std::shared_ptr<Player::ICustomizationInfo> look,
    const GameShared::Pvp::Data::PvpFullDataEntry& entry) const {
    // A fight already running: health and defence are the server's present values, not the
    // starting ones, so damage taken before a reconnect is kept.
    return std::make_shared<NetworkPlayerBattleStats>(
        *_dependencies.staticConfigs, std::move(look), entry.FullInfo.RoomPlayerInfo.MaxHealth,
        entry.PvpPlayer.Health, entry.PvpPlayer.PersistentDefence, entry.FullInfo.DeckPvp,
        entry.FullInfo.RoomPlayerInfo.AvatarId);
}

// Makes up the state of a fighter before the first round, since the start message carries a
// description but no fight state. It must agree with the starting health and defence used for the
// statistics above.
GameShared::Pvp::Data::PvpPlayer OnlineRoomsManager::CreatePvpPlayer(
    const GameShared::Pvp::Data::PvpPlayerFullInfo& info) const {
    GameShared::Pvp::Data::PvpPlayer player;
    player.RivuruvId = info.RoomPlayerInfo.RivuruvId;
    player.Health = StartMaxHealth();
    player.Mana = 0;
    player.PersistentDefence = StartDefence();
    player.FinalPriority = 0;
    // One zero for each skill of the deck, so the list can be read with the deck's indices; four
    // skills give 0, 0, 0, 0.
    player.LastRoundUsedSkill.assign(info.DeckPvp.size(), 0);
    player.TempDefence = 0;
    return player;
}

namespace {

std::shared_ptr<Player::ICustomizationInfo> LocalLook(Player::PlayerInfo& player) {
    auto look = player.TryCustomizationInfo();
    // Reports the absent look here, with a message naming the local player, before the statistics
    // are built from it.
    if (!look) throw std::logic_error("OnlineRoomsManager: the player's look is not provided");
    return look;
}

void LogVersus(const GameShared::Room::Data::RoomPlayerFullInfo& local,
               const GameShared::Room::Data::RoomPlayerFullInfo& enemy) {
    Engine::Debug::Log(Engine::Format("CreateOnlineBattleData {0} VS {1}", static_cast<int>(local.Clan),
                                      static_cast<int>(enemy.Clan)));
}

}  // namespace

// Builds the data of a fight that is just starting. Its states are made from the starting values,
// the next round is 1 and the whole turn time is left, or 0 when there is no PvP record.
std::shared_ptr<OnlineBattleData> OnlineRoomsManager::CreateOnlineBattleData(
    const GameShared::Pvp::Message::PvpStartedMessage& message) {
    CanSendPosition.SetValue(false);
    // The server's order says nothing about who is local, so the sides are sorted by id; when
    // First is not the local player, Second is taken to be.
    const bool localFirst = IsLocalPlayer(message.First.RoomPlayerInfo.RivuruvId);
    const auto& local = localFirst ? message.First : message.Second;
    const auto& enemy = localFirst ? message.Second : message.First;
    const auto* container = ::Core::Gameplay::Fields::LocationBattlePositionContainer::Instance();
    const auto staging = StagingOf(
        container ? container->GetClosestPositionContainerByDistance(Engine::Vector3(0, 0, 0)) : nullptr);
    LogVersus(local.RoomPlayerInfo, enemy.RoomPlayerInfo);
    auto playerStats = CreateNetworkPlayerStats(LocalLook(*_dependencies.playerInfo), local);
    auto enemyStats = CreateNetworkPlayerStats(
        Customization::CustomizationInfo::FromRoomPlayer(enemy.RoomPlayerInfo, _dependencies.states.looks),
        enemy);
    return std::make_shared<OnlineBattleData>(
        std::move(playerStats), std::move(enemyStats), CreatePvpPlayer(local), CreatePvpPlayer(enemy),
        local.RoomPlayerInfo, enemy.RoomPlayerInfo, staging.transform,
        _pvpStatic ? std::chrono::duration<double>(_pvpStatic->TimeToStep).count() : 0.0, staging.transform,
        staging.transform, enemy.RoomPlayerInfo.RivuruvId, 1u, staging.position);
}

std::shared_ptr<OnlineBattleData> OnlineRoomsManager::CreateOnlineBattleData(
    const std::optional<GameShared::Pvp::Data::PvpFullData>& data) {
    // Both checks must precede the indexing below, which reads entries 0 and 1. A failure is an
    // exception for the caller, not an empty result.
    if (!data) throw std::runtime_error("Current pvp data is null");
    if (data->Players.size() != 2)
        throw std::runtime_error(Engine::Format("A running fight of {0} players", data->Players.size()));
    // If the local player is entry 1, localFirst is false, so local becomes entry 1 and enemy
    // entry 0.
    const bool localFirst = IsLocalPlayer(data->Players[0].FullInfo.RoomPlayerInfo.RivuruvId);
    const auto& local = data->Players[localFirst ? 0 : 1];
    const auto& enemy = data->Players[localFirst ? 1 : 0];
    const auto* container = ::Core::Gameplay::Fields::LocationBattlePositionContainer::Instance();
    const auto staging =
        StagingOf(container ? container->GetClosestPositionContainer(Engine::Vector3(0, 0, 0)) : nullptr);
    LogVersus(local.FullInfo.RoomPlayerInfo, enemy.FullInfo.RoomPlayerInfo);
    auto playerStats = CreateNetworkPlayerStats(LocalLook(*_dependencies.playerInfo), local);
    auto enemyStats = CreateNetworkPlayerStats(Customization::CustomizationInfo::FromRoomPlayer(
                                                   enemy.FullInfo.RoomPlayerInfo, _dependencies.states.looks),
                                               enemy);
    // The remaining time is cut to whole milliseconds and then divided: 12345 ms gives 12.345
    // seconds.
    const double secondsLeft =
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(data->LeftTime).count()) /
        1000.0;
    // The fight states are passed on as the server sent them, together with its remaining time and
    // next round, so the fight continues where it stood.
    return std::make_shared<OnlineBattleData>(
        std::move(playerStats), std::move(enemyStats), local.PvpPlayer, enemy.PvpPlayer,
        local.FullInfo.RoomPlayerInfo, enemy.FullInfo.RoomPlayerInfo, staging.transform, secondsLeft,
        staging.transform, staging.transform, enemy.FullInfo.RoomPlayerInfo.RivuruvId, data->NextRound,
        staging.position);
}

// ---- reconnect, return, history ----

Tasks::Task<ReconnectingToPvpState> OnlineRoomsManager::TryReconnectToPvpAsync() {
    // One request at a time. The flag is tested and set without a wait in between, so two callers
    // cannot both get through.
    if (_isRequestingPvpInfo) co_return ReconnectingToPvpState::InProgress;
    auto self = shared_from_this();
    _isRequestingPvpInfo = true;
    std::optional<GameShared::Pvp::Data::PvpFullData> answer;
    try {
        answer = co_await _dependencies.server->GetPvpFullDataAsync();
    } catch (const std::exception& exception) {
        // A failed request leaves the answer empty and ends as NotFoundPvp below. Callers
        // therefore treat an unreachable server like the absence of a fight.
        Engine::Debug::LogException(exception);
    }
    // A start message may have led into the fight during the wait. The answer is then dropped, so
    // the stored data is not replaced and no second transition is requested.
    if (CurrentState.Value() == State::InBattle) {
        _isRequestingPvpInfo = false;
        co_return ReconnectingToPvpState::FoundPvp;
    }
    _currentPvpData = std::move(answer);
    if (!_currentPvpData) {
        _isRequestingPvpInfo = false;
        co_return ReconnectingToPvpState::NotFoundPvp;
    }
    // The data is stored before this request, since the reconnect needs it. The flag is cleared
    // afterwards, so a call made from within the transition still gets InProgress.
    RequestTransition(OnlineRoomsFlow::ReconnectToPvpTransition);
    _isRequestingPvpInfo = false;
    co_return ReconnectingToPvpState::FoundPvp;
}

Tasks::Task<void> OnlineRoomsManager::ReturnFromPvp() {
    if (!_lastBattleResult) co_return;
    auto self = shared_from_this();
    // The result is copied and cleared before the first wait, so a second call during the waits
    // returns at once and the player is not asked or sent to the arena twice.
    const auto resultType = _lastBattleResult->ResultType;
    _lastBattleResult.reset();
    while (CurrentState.Value() != State::NotInRoom) co_await Tasks::Delay(PollStep, _flowLifetime.Token());
    if (resultType == NewBattle::Core::BattleResultType::Win)
        co_await _dependencies.environment->RateUsIfNeededAsync();
    // Tested first because TryJoinArenaRoom would otherwise answer a lack of health or items with
    // the entry popup, which is unwanted right after a fight.
    if (IsJoinArenaAvailable()) co_await TryJoinArenaRoom();
}

Tasks::Task<void> OnlineRoomsManager::OpenPvpHistoryAsync() {
    auto self = shared_from_this();
    const std::int64_t own = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    const auto history = co_await _dependencies.server->GetPvpHistoryAsync(own);
    std::vector<std::int64_t> opponents;
    opponents.reserve(history.size());
    // Collects the other side of each fight: the loser where the local player won, otherwise the
    // winner. Someone fought twice appears twice.
    for (const auto& entry : history)
        opponents.push_back(entry.WinnerRivuruvId() == own ? entry.LooserRivuruvId()
                                                           : entry.WinnerRivuruvId());
    // Awaited as one batch before the lists are built, because GetVipCategory in the loop answers
    // without waiting.
    co_await _dependencies.environment->RequestVipCategoriesAsync(opponents);
    std::vector<PvpHistoryResult> wins;
    std::vector<PvpHistoryResult> losses;
    for (const auto& entry : history) {
        // Splits the history by the local player's side. Both lists keep the order in which the
        // server sent the entries.
        if (entry.WinnerRivuruvId() == own) {
            wins.push_back({entry.LooserName(), entry.LooserRivuruvId(), entry.LooserAvatar(), entry.Time(),
                            _dependencies.environment->GetVipCategory(entry.LooserRivuruvId()),
                            _dependencies.profileOpener});
        } else {
            losses.push_back({entry.WinnerName(), entry.WinnerRivuruvId(), entry.WinnerAvatar(), entry.Time(),
                              _dependencies.environment->GetVipCategory(entry.WinnerRivuruvId()),
                              _dependencies.profileOpener});
        }
    }
    _dependencies.environment->ShowPvpHistory(std::move(wins), std::move(losses));
}

}  // namespace Gameplay::Online
