#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/IDisposable.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Event.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Dungeons/DungeonOpenType.h"
#include "Gameplay/Dungeons/DungeonState.h"
#include "Gameplay/Dungeons/DungeonTimer.h"
#include "Gameplay/Dungeons/IDungeonEnvironment.h"
#include "Gameplay/Dungeons/States/IDungeonFlowEnvironment.h"
#include "Network/GameShared/Config/DungeonEntryRole.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Battle {
struct BattleStateData;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop::Configs {
class InAppModuleConfig;
class InAppProductConfig;
}  // namespace Gameplay::Shop::Configs
namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Dungeon {
class DungeonScenarioStatic;
class DungeonScenarioEntryStatic;
}  // namespace GameShared::Static::Dungeon

namespace Gameplay::Dungeons {

class DungeonAnalyticsHandler;
class DungeonFlow;

// The client's view of the timed dungeon that the server issues: its state on the server clock with the
// countdown to the next change, the current and previous station and which stations can be played, the
// station battles with their reports and rewards, resource and location-scenario stations, passes, the ad
// reward, the lobby's dungeon tab and the resume of an interrupted station battle. A gameplay service;
// nothing is kept locally: each start resolves from the server. Main thread; operations are cooperative
// tasks that are not serialized against each other: InBattle is the only guard.
class DungeonService : public ::Core::IDisposable,
                       public ::Core::MessageSystem::IMessageListener<::Core::ApplicationFocusMessage>,
                       public ::Core::MessageSystem::IMessageListener<::Core::ApplicationPauseMessage> {
public:
    using Entry = GameShared::Static::Dungeon::DungeonScenarioEntryStatic;
    using Scenario = GameShared::Static::Dungeon::DungeonScenarioStatic;
    using DateTime = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static constexpr const char* DungeonPassConfigId = "shop_dungeon_pass";
    static constexpr std::chrono::seconds AdditionalSafeTime{1};
    // The shortest and longest pause before resolving again a dungeon whose wait period is already over.
    static constexpr std::chrono::seconds StaleResolvePause{2};
    static constexpr std::chrono::seconds StaleResolvePauseMax{120};

    struct Dependencies {
        std::shared_ptr<IDungeonEnvironment> environment;
        std::shared_ptr<IDungeonFlowEnvironment> flowEnvironment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
        std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus;
        std::shared_ptr<const GameShared::Static::Statics> statics;
        std::shared_ptr<const DungeonModuleConfig> moduleConfig;  // none: an empty one
        DungeonClientConfig clientConfig;                         // a copy of "dungeon"
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // The shop's configuration with the pass product; none or without it, passes are disabled.
        std::shared_ptr<const Shop::Configs::InAppModuleConfig> shop;
    };

    // Without dependencies the service knows no dungeon: it stays NotAvailable and locked (test doubles
    // that override the queries use it so).
    explicit DungeonService(Dependencies dependencies = {});
    ~DungeonService() override;

    Engine::Event<> OnStateChanged;
    Engine::Event<> OnLocationScenarioComplete;

    // ---- set-up and state ----
    Tasks::Task<void> Initialize();
    void Dispose() override;
    void OnMessage(const ::Core::ApplicationFocusMessage& message) override;
    void OnMessage(const ::Core::ApplicationPauseMessage& message) override;

    // Re-asks the server after delay milliseconds and recomputes the state; logs
    // "ProcessStateAndResolve catch exception {0}" and fails when the resolve fails.
    Tasks::Task<void> ProcessStateAndResolve(int delay);
    // The open dungeon, or none when the server closed it. "Dungeon resolved with no data" without one.
    Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>> Resolve();
    void ProcessState();
    void SetState(DungeonState state);
    bool IsDungeonCompleted() const;
    bool IsInLifetime() const;
    void ProcessTimer();
    void Elapsed();

    DungeonState State() const { return _state; }
    virtual DateTime CreatedAt() const { return _createdAt; }
    virtual Duration Lifetime() const { return _lifetime; }
    virtual Duration WaitPeriod() const { return _waitPeriod; }
    const std::shared_ptr<DungeonTimer>& Timer() const { return _timer; }
    bool InBattle() const { return _inBattle; }
    bool HaveToAnimateTransition() const { return _haveToAnimateTransition; }
    void SetHaveToAnimateTransition(bool value) { _haveToAnimateTransition = value; }
    const std::shared_ptr<DungeonFlow>& Flow() const { return _dungeonFlow; }
    const DungeonClientConfig& ClientConfig() const { return _clientConfig; }
    const std::shared_ptr<const DungeonModuleConfig>& ModuleConfig() const { return _moduleConfig; }
    // The player's saved battle is a dungeon battle (a resumed one plays no cinematic).
    bool HasSavedDungeonBattle() const;
    void ClearSavedBattle();

    virtual bool IsDungeonTutorial() const;
    bool IsTimeLimited() const { return !IsDungeonTutorial(); }
    virtual bool IsLocked() const;
    virtual bool IsAvailable() const { return !IsLocked() && _state == DungeonState::Activated; }
    bool IsCompleteDungeonTutorial() const;
    const std::string& TutorialLocation() const { return _clientConfig.TutorialLocation; }
    std::shared_ptr<const DungeonDialogClientConfig> CurrentStationDialogClientConfig() const;
    std::shared_ptr<const DungeonCompleteDialogClientConfig> CompleteDungeonDialogClientConfig() const;

    // ---- stations ----
    virtual std::shared_ptr<const Scenario> CurrentScenario() const { return _currentScenario; }
    virtual const Entry* CurrentDungeonScenarioEntry() const { return _currentEntry; }
    virtual const DungeonStationClientConfig* CurrentStationConfig() const { return _currentStation.get(); }
    const DungeonStationClientConfig* PreviousStationConfig() const { return _previousStation.get(); }
    const std::vector<std::string>& CompletedStations() const { return _completedStations; }
    const std::vector<std::shared_ptr<DungeonScenarioClientConfig>>& Scenarios() const {
        return _clientConfig.Scenarios;
    }
    const std::vector<std::shared_ptr<DungeonStationClientConfig>>& Stations() const {
        return _clientConfig.Stations;
    }
    const std::vector<std::shared_ptr<DungeonLabelClientConfig>>& Labels() const {
        return _clientConfig.Labels;
    }
    const std::vector<DungeonConnectionConfig>& Connections() const { return _moduleConfig->Connections(); }

    std::shared_ptr<const DungeonStationClientConfig> GetStationById(const std::string& stationId) const;
    // "Attempt to get scenario entry which is null" for an empty id; nullptr for a station not in it.
    const Entry* GetScenarioEntry(const std::string& stationId) const;
    bool IsStationInScenario(const std::string& stationId) const;
    bool IsStationCompleted(const std::string& stationId) const;
    bool IsStationOfRole(const std::string& stationId, GameShared::Config::DungeonEntryRole role) const;
    bool IsStationConnectedToCompleted(const std::string& stationId) const;
    bool IsStationAvailable(const std::string& stationId) const;
    bool IsResourceStation(const std::string& stationId) const;
    static bool IsResourceStation(const Entry* entry);
    bool IsExitStation(const std::string& stationId) const;
    static bool IsExitStation(const Entry* entry);
    // The entry whose location scenario has that id; nullptr when none does (or no scenario is known).
    const Entry* FindScenarioForLocationScenario(const std::string& locationScenarioId) const;
    virtual bool TryFindScenarioForLocationScenario(const std::string& locationScenarioId) const {
        return FindScenarioForLocationScenario(locationScenarioId) != nullptr;
    }
    void RefreshCurrentStation();
    void SetStation(std::shared_ptr<const DungeonStationClientConfig> station);
    void ClearStations();

    // ---- station operations ----
    virtual void StartStationBattle(const std::string& stationStaticId, bool isCheat);
    void StartStationBattle(std::shared_ptr<const DungeonStationClientConfig> station, bool isCheat);
    // index: the enemies that ended the battle with zero health.
    Tasks::Task<void> FinishStationBattleAsync(StationBattleResult result, int index);
    Tasks::Task<void> TakeDungeonStartionReward(std::string stationId, bool notify);
    Tasks::Task<void> ClaimResourceStationReward(std::shared_ptr<const DungeonStationClientConfig> station);
    virtual Tasks::Task<void> FinishScenarioLocation(std::string locationScenarioId, bool isSuccess);
    virtual Tasks::Task<void> DungeonPassAsync();
    Tasks::Task<bool> TryTakeDungeonStationAdReward(std::string dungeonId, std::string stationId);
    // A station load or battle start failed: the player goes back to the lobby and later resolves work.
    void OnStationStartFailed(const std::string& error);
    // The player closed the station battle's strategy choice: back to the lobby as after a failure, with
    // nothing spent, so the dungeon window can start the station again.
    void OnStationStartAbandoned();

    // ---- the lobby's dungeon tab ----
    bool IsDungeonShown() const;
    virtual void ShowDungeon(DungeonOpenType dungeonOpenType);
    void HideDungeon(bool onStartBattle);
    // After a station battle's result screen closed (true: the battle was lost).
    void Leave(bool lost);
    void LeaveFromTutorial();
    void ShowDungeonElapsedPopup();
    void FireAnalyticsEventDungeonEnter(const std::string& dungeonScenarioId,
                                        DungeonOpenType dungeonOpenType);

    // ---- resume ----
    virtual bool ShouldLoadToBattle(const Battle::BattleStateData& battleStateData) const;
    bool IsExpiredFromDate(DateTime createdAt) const;

    // ---- passes ----
    virtual std::shared_ptr<const Shop::Configs::InAppProductConfig> DungeonPassProduct() const {
        return _dungeonPassProduct;
    }
    virtual std::shared_ptr<Inventory::InventoryItemModel> DungeonPassCurrency() const {
        return _dungeonPassCurrency;
    }

private:
    // Leaves the unloaded station for the lobby after a start that did not become a battle.
    void ReturnFromStationStart();
    Tasks::Task<void> ResolveDungeonIfUnlockedAsync();
    const std::string* ScenarioStationId(const Entry& entry) const;
    std::string StartStationId() const;
    DateTime Now() const;

    Dependencies _dependencies;
    std::shared_ptr<const DungeonModuleConfig> _moduleConfig;
    DungeonClientConfig _clientConfig;
    std::unique_ptr<DungeonAnalyticsHandler> _analyticsHandler;
    std::shared_ptr<Tasks::CancellationTokenSource> _serviceLifetimeToken;
    std::shared_ptr<const Shop::Configs::InAppProductConfig> _dungeonPassProduct;
    std::shared_ptr<Inventory::InventoryItemModel> _dungeonPassCurrency;
    std::shared_ptr<DungeonTimer> _timer = std::make_shared<DungeonTimer>();
    std::shared_ptr<DungeonFlow> _dungeonFlow;
    Engine::Subscription _completeLocationsChanged;

    DungeonState _state = DungeonState::NotAvailable;
    DateTime _createdAt{};
    Duration _lifetime{};
    Duration _waitPeriod{};
    bool _inBattle = false;
    bool _haveToAnimateTransition = false;
    bool _subscribed = false;
    int _staleResolves = 0;
    std::vector<std::string> _completedStations;
    std::shared_ptr<const Scenario> _currentScenario;
    std::shared_ptr<const DungeonStationClientConfig> _currentStation;
    std::shared_ptr<const DungeonStationClientConfig> _previousStation;
    const Entry* _currentEntry = nullptr;
    DungeonOpenType _currentDungeonOpenType = DungeonOpenType::Auto;
};

}  // namespace Gameplay::Dungeons
