/*
 * Follows the player's dungeon through its states and keeps one timer set for the next change.
 * ProcessStateAndResolve is the main path: it checks the lock, asks the environment for the
 * dungeon, stores the answer, then sets state and timer. Initialize, focus and unpause messages,
 * completed locations and an elapsed wait start it. ProcessState judges by the creation time,
 * scenario and completed stations that Resolve stores, so Resolve has to run before it. Initialize
 * reads the durations and subscribes; Dispose unsubscribes, stops the timer and cancels the
 * lifetime token.
 */
#include "Gameplay/Dungeons/DungeonService.h"

#include <algorithm>
#include <stdexcept>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Dungeons/DungeonAnalyticsHandler.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Waits.h"

namespace Gameplay::Dungeons {

namespace {

const char* StateName(DungeonState state) {
    switch (state) {
        case DungeonState::NotAvailable:
            return "NotAvailable";
        case DungeonState::Activated:
            return "Activated";
        case DungeonState::Deactivated:
            return "Deactivated";
    }
    throw std::out_of_range("DungeonState " + std::to_string(static_cast<int>(state)));
}

}  // namespace

// The later initialisers read _dependencies, not the moved-from parameter, so that member must
// stay declared before them. A missing module configuration is replaced by an empty one, which
// keeps _moduleConfig non-null.
DungeonService::DungeonService(Dependencies dependencies)
    : _dependencies(std::move(dependencies)),
      _moduleConfig(_dependencies.moduleConfig ? _dependencies.moduleConfig
                                               : std::make_shared<const DungeonModuleConfig>()),
      _clientConfig(_dependencies.clientConfig),
      _analyticsHandler(std::make_unique<DungeonAnalyticsHandler>(_dependencies.screens)),
      _serviceLifetimeToken(std::make_shared<Tasks::CancellationTokenSource>()) {
    // A product of another type casts to null and disables the passes just as a missing one does.
    if (_dependencies.shop)
        _dungeonPassProduct = std::dynamic_pointer_cast<const Shop::Configs::InAppProductConfig>(
            _dependencies.shop->GetProductConfig(DungeonPassConfigId));
    // Without the product there is no pass currency: the passes are disabled.
    if (_dungeonPassProduct && _dependencies.playerInfo)
        _dungeonPassCurrency =
            _dependencies.playerInfo->Inventory().GetItemOrCreate(_dungeonPassProduct->InventoryItemId());
    else if (_dependencies.environment)
        Engine::Debug::Log(std::string("DungeonService no \"") + DungeonPassConfigId +
                           "\" product: dungeon passes are disabled");
}

DungeonService::~DungeonService() {
    Dispose();
}

Tasks::Task<void> DungeonService::Initialize() {
    _completedStations.clear();
    if (_dependencies.statics)
        if (const auto common = _dependencies.statics->Get<GameShared::Static::Core::CommonStatic>()) {
            // The margin is added to both durations, so the end of the wait, creation time plus
            // both, contains it twice.
            _lifetime = common->DungeonLifetime + AdditionalSafeTime;
            _waitPeriod = common->DungeonWaitPeriod + AdditionalSafeTime;
        }
    // This local copy keeps the token source alive across the await, whatever happens to the
    // service meanwhile.
    const auto lifetime = _serviceLifetimeToken;
    try {
        co_await ProcessStateAndResolve(0);
    } catch (const Tasks::OperationCanceledException&) {
        // Unlike other failures, cancellation ends the start here: no flow is made and nothing is
        // subscribed.
        throw;
    } catch (const std::exception&) {
        // Already logged. The flow and the triggers are still set up, so that a later focus, pause end or
        // completed location resolves again and station battles can start.
    }
    // Dispose may have run during the await; a flow or subscription made now would come after its
    // cleanup.
    if (lifetime->IsCancellationRequested()) co_return;
    _dungeonFlow = std::make_shared<DungeonFlow>(
        DungeonStateContext{this, _dependencies.flowEnvironment, _dependencies.screens}, lifetime->Token());
    _dungeonFlow->Run();
    // The flag prevents a second subscription if Initialize runs again, and tells Dispose whether
    // there is one to remove.
    if (_dependencies.messageBus && !_subscribed) {
        _dependencies.messageBus->Subscribe(this);
        _subscribed = true;
    }
    if (_dependencies.playerInfo)
        _completeLocationsChanged = _dependencies.playerInfo->CompleteLocations.OnCollectionChanged.Subscribe(
            [this](auto, std::size_t) { ResolveDungeonIfUnlockedAsync().Forget(); });
}

// The destructor calls this too, so it can run twice; resetting the flow and clearing the flag
// keep those steps from being repeated.
void DungeonService::Dispose() {
    if (_dungeonFlow) {
        _dungeonFlow->Dispose();
        _dungeonFlow.reset();
    }
    if (_timer) _timer->Stop();
    if (_subscribed && _dependencies.messageBus) _dependencies.messageBus->Unsubscribe(this);
    _subscribed = false;
    _completeLocationsChanged.Unsubscribe();
    if (_serviceLifetimeToken) _serviceLifetimeToken->Cancel();
}

void DungeonService::OnMessage(const ::Core::ApplicationFocusMessage& message) {
    if (message.hasFocus && !_inBattle) ProcessStateAndResolve(100).Forget();
}

// There is no battle check here, but ProcessStateAndResolve makes its own before asking the
// server.
void DungeonService::OnMessage(const ::Core::ApplicationPauseMessage& message) {
    if (!message.pauseStatus) ProcessStateAndResolve(100).Forget();
}

// A completed location matters only while the dungeon is not available; in the other states it
// causes no request.
Tasks::Task<void> DungeonService::ResolveDungeonIfUnlockedAsync() {
    if (!IsLocked() && _state == DungeonState::NotAvailable) co_await ProcessStateAndResolve(0);
}

Tasks::Task<void> DungeonService::ProcessStateAndResolve(int delay) {
    const auto lifetime = _serviceLifetimeToken;
    if (delay >= 1) {
        // Dispose ends this wait through the lifetime token. The application's token is not tied
        // to the wait, so it is checked separately afterwards.
        co_await Tasks::Delay(std::chrono::milliseconds(delay), lifetime->Token());
        if (_dependencies.environment && _dependencies.environment->AppToken().IsCancellationRequested())
            co_return;
    }
    try {
        if (IsLocked()) {
            // The state has to be set before ProcessTimer, which chooses its action by it.
            SetState(DungeonState::NotAvailable);
            ProcessTimer();
            ClearStations();
            co_return;
        }
        if (_inBattle) co_return;
        const auto dungeon = co_await Resolve();
        if (lifetime->IsCancellationRequested()) co_return;
        // No value means the dungeon is closed; a failed request or an answer without data throws
        // instead.
        if (dungeon) {
            ProcessState();
        } else {
            SetState(DungeonState::Deactivated);
            ProcessTimer();
            ClearStations();
        }
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("ProcessStateAndResolve catch exception {0}", error.what()));
        // Rethrown so that an awaiting caller such as Initialize learns of the failure.
        throw;
    }
}

Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>> DungeonService::Resolve() {
    if (!_dependencies.environment) throw std::logic_error("DungeonService has no environment");
    auto dungeon = co_await _dependencies.environment->ResolveDungeonAsync();
    if (!dungeon) throw std::runtime_error("Dungeon resolved with no data");
    const auto oldCreatedAt = _createdAt;
    const auto oldScenario = _currentScenario;
    _createdAt = std::chrono::time_point_cast<Duration>(dungeon->CreatedAt);
    _completedStations.assign(dungeon->CompletedStationIds.begin(), dungeon->CompletedStationIds.end());
    _currentScenario = _dependencies.statics
                           ? _dependencies.statics->Get<GameShared::Static::Dungeon::DungeonScenarioStatic>(
                                 std::string(dungeon->DungeonScenarioId))
                           : nullptr;
    // Another creation time or scenario means another dungeon, so the old stations are dropped.
    // Scenarios are compared as pointers: a different object with the same id counts as a change.
    if (_createdAt != oldCreatedAt || _currentScenario != oldScenario) ClearStations();
    // The closed flag is looked at last, so a closed dungeon's creation time is stored too;
    // ProcessTimer needs it to work out the end of the wait.
    if (dungeon->IsClosed) co_return std::nullopt;
    co_return dungeon;
}

void DungeonService::ProcessState() {
    // Completion outranks time: a finished dungeon is deactivated even while its lifetime is still
    // running.
    if (IsDungeonCompleted())
        SetState(DungeonState::Deactivated);
    else
        SetState(IsInLifetime() ? DungeonState::Activated : DungeonState::Deactivated);
    ProcessTimer();
}

// Only the last entry is judged, so the result depends on the order in which the server lists the
// completed stations.
bool DungeonService::IsDungeonCompleted() const {
    if (_completedStations.empty() || _completedStations.back().empty()) return false;
    return IsStationOfRole(_completedStations.back(), GameShared::Config::DungeonEntryRole::Finish);
}

bool DungeonService::IsInLifetime() const {
    if (IsDungeonTutorial()) return true;
    // The comparison is strict, so when the timer fires exactly at the end of the lifetime this is
    // already false and Elapsed can leave Activated.
    return Now() - _createdAt < _lifetime;
}

// Listeners are called only on a real change and already see the new state, but the callers here
// set the timer afterwards.
void DungeonService::SetState(DungeonState state) {
    if (state == _state) return;
    _state = state;
    Engine::Debug::Log(Engine::Format("{0} {1} - State {2}", "DungeonService", "SetState", StateName(state)));
    OnStateChanged.Invoke();
}

void DungeonService::ProcessTimer() {
    const auto now = Now();
    Engine::Debug::Log(Engine::Format("{0} {1} {2} - State {3}", "DungeonService",
                                      _currentScenario ? _currentScenario->StaticId : std::string("null"),
                                      "ProcessTimer", StateName(_state)));
    // The tutorial has no time limit, so no timer is started for it.
    if (IsDungeonTutorial()) return;
    switch (_state) {
        case DungeonState::Deactivated: {
            // With creation at 10:00, a lifetime of 2 h and a wait of 1 h, this gives 30 minutes
            // at 12:30. A dungeon finished early, at 10:30, still waits until 13:00.
            auto left = std::chrono::duration_cast<DungeonTimer::TimeSpan>(_createdAt + _lifetime +
                                                                           _waitPeriod - now);
            if (left <= DungeonTimer::TimeSpan::zero()) {
                // The server still answers with a dungeon whose wait is over: ask again after a pause that
                // doubles each time, not in a loop of calls.
                const auto pause = std::min<std::chrono::seconds>(
                    StaleResolvePause * (1 << std::min(_staleResolves, 6)), StaleResolvePauseMax);
                // Counted after the pause is computed, so the pauses are 1, 2, 4 and up to 64
                // times StaleResolvePause, capped by StaleResolvePauseMax. Limiting the shift to 6
                // keeps a growing counter from overflowing it.
                ++_staleResolves;
                left = pause;
            } else {
                _staleResolves = 0;
            }
            _timer->Start(left, [this] { Elapsed(); });
            return;
        }
        case DungeonState::Activated:
            _staleResolves = 0;
            _timer->Start(std::chrono::duration_cast<DungeonTimer::TimeSpan>(_createdAt + _lifetime - now),
                          [this] { Elapsed(); });
            return;
        case DungeonState::NotAvailable:
            _timer->Stop();
            return;
    }
    throw std::out_of_range("DungeonState " + std::to_string(static_cast<int>(_state)));
}

void DungeonService::Elapsed() {
    Engine::Debug::Log(Engine::Format("{0} {1} - State {2}", "DungeonService", "Elapsed", StateName(_state)));
    switch (_state) {
        case DungeonState::Deactivated:
            // The wait is over, and only the server can tell which dungeon comes next.
            ProcessStateAndResolve(0).Forget();
            return;
        case DungeonState::Activated:
            if (IsDungeonShown()) ShowDungeonElapsedPopup();
            HideDungeon(false);
            // The end of the lifetime follows from the stored creation time, so no request is
            // needed; this call also starts the timer for the wait.
            ProcessState();
            return;
        case DungeonState::NotAvailable:
            return;
    }
}

bool DungeonService::IsDungeonTutorial() const {
    return _currentScenario && _currentScenario->StaticId == _clientConfig.TutorialScenario;
}

bool DungeonService::IsLocked() const {
    // Counting as locked without an environment makes ProcessStateAndResolve stop before Resolve,
    // which would throw.
    if (!_dependencies.environment) return true;
    return !_dependencies.environment->IsCompleteLocation(_clientConfig.UnlockLocation);
}

// With no scenario loaded IsDungeonTutorial is false, so the player's started flag alone decides.
bool DungeonService::IsCompleteDungeonTutorial() const {
    return _dependencies.playerInfo && _dependencies.playerInfo->DungeonTutorialStarted() &&
           !IsDungeonTutorial();
}

std::shared_ptr<const DungeonDialogClientConfig> DungeonService::CurrentStationDialogClientConfig() const {
    if (!IsDungeonTutorial() || !_currentStation) return nullptr;
    for (const auto& dialog : _clientConfig.TutorialDialogs)
        if (dialog && dialog->Station == _currentStation->StaticId) return dialog;
    return nullptr;
}

std::shared_ptr<const DungeonCompleteDialogClientConfig> DungeonService::CompleteDungeonDialogClientConfig()
    const {
    // This check also guarantees that _currentScenario is not null in the loop below.
    if (!IsDungeonTutorial()) return nullptr;
    for (const auto& dialog : _clientConfig.CompleteDialogs)
        if (dialog && dialog->Scenario == _currentScenario->StaticId) return dialog;
    return nullptr;
}

DungeonService::DateTime DungeonService::Now() const {
    if (!_dependencies.environment) return {};
    return std::chrono::time_point_cast<Duration>(_dependencies.environment->ServerNow());
}

bool DungeonService::HasSavedDungeonBattle() const {
    const auto& player = _dependencies.playerInfo;
    return player && player->BattleStateData() && player->BattleStateData()->DungeonBattleStateData;
}

void DungeonService::ClearSavedBattle() {
    if (_dependencies.playerInfo) _dependencies.playerInfo->SetBattleStateData(nullptr);
}

// ---- resume ----

bool DungeonService::ShouldLoadToBattle(const Battle::BattleStateData& battleStateData) const {
    if (!battleStateData.DungeonBattleStateData) return false;
    // The saved battle is checked by its own creation time, because the active dungeon may be a
    // newer one than the battle belongs to.
    return !IsLocked() && _state == DungeonState::Activated &&
           !IsExpiredFromDate(
               std::chrono::time_point_cast<Duration>(battleStateData.DungeonBattleStateData->CreatedAt));
}

bool DungeonService::IsExpiredFromDate(DateTime createdAt) const {
    if (IsDungeonTutorial()) return false;
    // The limit includes the wait: with 2 h and 1 h, a creation time 2 h 30 min ago is not
    // expired, nor is one exactly 3 h ago, but anything older is.
    return Now() - createdAt > _lifetime + _waitPeriod;
}

}  // namespace Gameplay::Dungeons
