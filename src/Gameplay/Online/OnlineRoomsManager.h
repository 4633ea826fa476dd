#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Lobby/Profile/OnlineStatus.h"
#include "Gameplay/Online/OnlineRoomsEvents.h"
#include "Gameplay/Online/OnlineRoomsStateContext.h"
#include "Gameplay/Online/PvpHistoryResult.h"
#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Pvp/Data/PvpPlayerFullInfo.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Core {
class PvpStatic;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}
namespace Gameplay::Progression {
class UnlockConditions;
}
namespace Gameplay::NewBattle::Core {
class BattleResult;
}

namespace Gameplay::Online {

class Room;
class OnlineRoomsFlow;
class OnlineBattleData;
class OnlineModuleConfig;
class NetworkPlayerBattleStats;

// The answer of a look for a PvP fight still running on the server.
enum class ReconnectingToPvpState : std::uint8_t { InProgress = 0, NotFoundPvp = 1, FoundPvp = 2 };

// The online rooms (the arena and the coven) and the PvP fights: joins and leaves through its flow, reports
// the local player's position and animations, invites, starts and resumes fights, opens the PvP history.
// The flow's states write CurrentState on entry; everybody else reads it. A gameplay service made with
// std::make_shared by the gameplay services' table. Main thread; overlapping operations are kept apart by
// the state and the guard flags only.
class OnlineRoomsManager final : public ::Core::IDisposable,
                                 public std::enable_shared_from_this<OnlineRoomsManager> {
public:
    enum class State : std::int32_t {
        NotInRoom = 0,
        SearchingForRoom = 1,
        LoadingRoom = 2,
        InRoom = 3,
        LeavingRoom = 4,
        InBattle = 5,
        ExitingFromPvp = 6,  // no state sets it
        ReconnectingInPvP = 7,
    };

    struct Dependencies {
        std::shared_ptr<IOnlineRoomsServer> server;                        // required
        std::shared_ptr<IOnlineRoomsEnvironment> environment;              // required
        std::shared_ptr<::Core::UI::IScreenOperations> screens;            // required
        std::shared_ptr<Player::PlayerInfo> playerInfo;                    // required
        std::shared_ptr<const GameShared::Static::Statics> staticConfigs;  // required
        std::shared_ptr<const OnlineModuleConfig> moduleConfig;            // may be null
        // The history rows open their opponents' profiles through it; may be empty. The opener is made
        // after the rooms service, so it is looked up when a row asks.
        ProfileOpenerLookup profileOpener;
        // The "Pvp" entry of "unlock_online_conditions"; none: the rooms stay locked.
        std::optional<GameShared::Static::Core::UnlockConditionsConfig> unlockConfig;
        // The application lifetime: the flow stops when it is cancelled.
        Tasks::CancellationToken lifetimeToken;
        // The states' dependencies; the manager sets its `manager` and the core fields from the above.
        OnlineRoomsStateContext states;
    };

    // The packed position whose three components are 0.
    static const GameShared::Room::Data::PackedPosition MinPackedPositionValue;

    // std::invalid_argument without a required dependency.
    explicit OnlineRoomsManager(Dependencies dependencies);
    ~OnlineRoomsManager() override;
    OnlineRoomsManager(const OnlineRoomsManager&) = delete;
    OnlineRoomsManager& operator=(const OnlineRoomsManager&) = delete;

    // Once, before any other operation: builds and starts the flow, reads the configuration.
    void Initialize();
    // Stops following the observables, stops the flow, clears the room, drops the unlock conditions.
    void Dispose() override;

    // Raised after every attempt to send a PvP invitation that the server answered.
    Engine::Event<> OnSendPvpInvite;
    Utils::ObservableVars::Observable<State> CurrentState{"CurrentState", State::NotInRoom};
    Utils::ObservableVars::Observable<bool> CanSendPosition{"CanSendPosition", false};

    const std::shared_ptr<Room>& CurrentRoom() const { return _currentRoom; }
    void UpdateRoom(std::shared_ptr<Room> room) { _currentRoom = std::move(room); }
    const std::shared_ptr<const OnlineBattleData>& CurrentBattleData() const { return _currentBattleData; }
    const std::optional<GameShared::Pvp::Data::PvpFullData>& CurrentPvpData() const {
        return _currentPvpData;
    }
    const std::shared_ptr<const NewBattle::Core::BattleResult>& LastBattleResult() const {
        return _lastBattleResult;
    }
    void SetLastBattleResult(std::shared_ptr<const NewBattle::Core::BattleResult> result) {
        _lastBattleResult = std::move(result);
    }
    const std::shared_ptr<const GameShared::Static::Statics>& StaticConfigs() const {
        return _dependencies.staticConfigs;
    }
    // nullptr before Initialize or without the record.
    const std::shared_ptr<const GameShared::Static::Core::PvpStatic>& PvpStatic() const { return _pvpStatic; }
    const std::shared_ptr<const OnlineModuleConfig>& ModuleConfig() const {
        return _dependencies.moduleConfig;
    }
    Online::OnlineRoomsEvents& OnlineRoomsEvents() { return _events; }
    // nullptr before Initialize.
    const std::shared_ptr<Online::OnlineRoomsFlow>& OnlineRoomsFlow() const { return _flow; }
    // The PvP turn time in seconds.
    float PvpTimerDuration() const { return _pvpTimerDuration; }

    // The lock of the online rooms.
    bool IsAvailable() const;
    bool isLockedByLevel() const;
    // In the room (InRoom) of that kind.
    bool IsInArena() const;
    bool IsInCoven() const;

    // None outside a room and for the local player, Offline for a bot of the room, Online for a player of
    // the room, None for anybody else.
    Lobby::Profile::OnlineStatus GetPlayerOnlineStatus(std::int64_t rivuruvId) const;
    // The id is the signed-in account's vampire id.
    static bool IsLocalPlayer(std::int64_t rivuruvId);

    // Health not below the start maximum and the arena's entry price held; takes nothing.
    bool IsJoinArenaAvailable() const;
    // May show the arena entry popup; true when the player may go in.
    Tasks::Task<bool> CheckJoinArenaRoomAsync();
    Tasks::Task<void> TryPlayStrategiesTutorial();
    Tasks::Task<bool> TryJoinArenaRoom();
    // The coven's entry price held.
    bool CheckJoinSectRoom() const;
    Tasks::Task<bool> TryJoinSectRoom();
    // Search for a room of that kind: false at once unless the flow is out of a room or in one (after
    // waiting out a leave); otherwise the search's outcome.
    Tasks::Task<bool> JoinArena();
    Tasks::Task<bool> JoinSectRoom();

    // True when nothing is to be left or the leave was requested; false when a running fight (looked for
    // when checkForActivePvp) takes the player instead.
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp);
    void LeaveToMenu();
    // The server's leave; its refusals are logged and count as left.
    Tasks::Task<void> LeaveRoom();

    Tasks::Task<void> SendLocalPlayerPosition(GameShared::Room::Data::PackedPosition position,
                                              float rotationY);
    Tasks::Task<void> SendLocalPlayerAnimation(GameShared::User::Data::CharacterAnimationType animation);
    // The server says the player is no longer in the room: the coven leaves to the menu, the arena looks
    // for a running fight first.
    Tasks::Task<void> OnCatchPlayerNotInRoom();

    // Opens the enemy's profile for a fight (not awaited).
    void StartPvp(std::int64_t enemyRivuruvId);
    Tasks::Task<void> SendPvpInvite(std::int64_t enemyRivuruvId, std::string playerStrategy);
    // Accepts an invitation; the fight begins with the server's start push.
    Tasks::Task<void> SendStartPvpCommand(std::int64_t enemyRivuruvId, std::string playerStrategy,
                                          std::string enemyStrategy);
    Tasks::Task<void> UseSkill(std::uint32_t skillIndex);
    // Ignored while InBattle; otherwise stores the data and goes into the fight.
    void LoadToPvp(std::shared_ptr<const OnlineBattleData> battleData);

    // A fight that begins now.
    std::shared_ptr<OnlineBattleData> CreateOnlineBattleData(
        const GameShared::Pvp::Message::PvpStartedMessage& message);
    // A running fight; std::runtime_error "Current pvp data is null" without one.
    std::shared_ptr<OnlineBattleData> CreateOnlineBattleData(
        const std::optional<GameShared::Pvp::Data::PvpFullData>& data);
    std::shared_ptr<NetworkPlayerBattleStats> CreateNetworkPlayerStats(
        std::shared_ptr<Player::ICustomizationInfo> look,
        const GameShared::Pvp::Data::PvpPlayerFullInfo& info) const;
    std::shared_ptr<NetworkPlayerBattleStats> CreateNetworkPlayerStats(
        std::shared_ptr<Player::ICustomizationInfo> look,
        const GameShared::Pvp::Data::PvpFullDataEntry& entry) const;
    GameShared::Pvp::Data::PvpPlayer CreatePvpPlayer(
        const GameShared::Pvp::Data::PvpPlayerFullInfo& info) const;

    void AddPendingPvpStartedMessage(GameShared::Pvp::Message::PvpStartedMessage message);
    // The oldest pending start; false when there is none.
    bool TryGetPendingPvpMessage(GameShared::Pvp::Message::PvpStartedMessage& message);
    void ClearPendingPvpStartedMessages() { _pendingPvpStartedMessages.clear(); }

    Tasks::Task<ReconnectingToPvpState> TryReconnectToPvpAsync();
    // After a fight, once the flow has left the arena: the rating prompt after a win, back into the arena
    // when allowed.
    Tasks::Task<void> ReturnFromPvp();
    Tasks::Task<void> OpenPvpHistoryAsync();

private:
    Tasks::Task<bool> JoinRoom(Engine::Event<bool>& completed, const char* searchKey);
    void RequestTransition(const std::string& key);
    void ShowPvpErrorPopup(const std::string& textKey);
    bool CurrentRoomIsArena() const;
    bool CurrentRoomIsCoven() const;
    std::uint32_t StartMaxHealth() const;
    std::uint32_t StartDefence() const;

    Dependencies _dependencies;
    Online::OnlineRoomsEvents _events;
    std::shared_ptr<Online::OnlineRoomsFlow> _flow;
    Tasks::CancellationTokenSource _flowLifetime;
    std::shared_ptr<Room> _currentRoom;
    std::shared_ptr<const OnlineBattleData> _currentBattleData;
    std::optional<GameShared::Pvp::Data::PvpFullData> _currentPvpData;
    std::shared_ptr<const NewBattle::Core::BattleResult> _lastBattleResult;
    std::shared_ptr<const GameShared::Static::Core::PvpStatic> _pvpStatic;
    std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
    std::deque<GameShared::Pvp::Message::PvpStartedMessage> _pendingPvpStartedMessages;
    Engine::Subscription _stateLog;
    Engine::Subscription _canSendLog;
    float _pvpTimerDuration = 0.0f;
    bool _notInRoomInProgress = false;
    bool _isRequestingPvpInfo = false;
};

}  // namespace Gameplay::Online
