/*
 * Takes a PvP battle from the versus popup to the result splash and keeps it in line with the
 * server. StartBattle makes the processor and waits for the popup, then StartPvpBattle connects
 * the view and sets the replay going. The end arrives either from the view or from a recovery, and
 * both meet in FinishBattle, which acts once. Recoveries start from bus messages and either put
 * the server's state into the processor or close the battle. Since the instance may go away during
 * a wait, coroutines hold a copy of _alive and test it before touching a member, then test
 * _disposed.
 */
#include "Gameplay/NewBattle/Core/Instances/PvpBattleInstance.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"
#include "Gameplay/NewBattle/INewBattleEnvironment.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/User/Data/RivuruvEnumExtension.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::Core::Instances {

PvpBattleInstance::PvpBattleInstance(std::shared_ptr<IBattleActor> playerActor,
                                     std::shared_ptr<IBattleActor> enemyActor, PvpPlayer playerPvpData,
                                     RoomPlayerFullInfo playerFullInfo, PvpPlayer enemyPvpData,
                                     RoomPlayerFullInfo enemyFullInfo, std::uint32_t roundIndex,
                                     Engine::Transform* battleTransform,
                                     std::vector<Items::InventoryItemPair> rewards,
                                     std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                                     PvpBattleInstanceContext context)
    : _playerActor(std::move(playerActor)),
      _enemyActor(std::move(enemyActor)),
      _battleTransform(battleTransform),
      _rewards(std::move(rewards)),
      _battleUIProvider(std::move(battleUIProvider)),
      _playerPvpData(std::move(playerPvpData)),
      _enemyPvpData(std::move(enemyPvpData)),
      _playerFullData(std::move(playerFullInfo)),
      _enemyFullData(std::move(enemyFullInfo)),
      _roundIndex(roundIndex),
      _context(std::move(context)) {
    // These checks let the later code use the manager, environment, callbacks, fighters and UI
    // provider without testing them again.
    if (!_context.Manager || !_context.Environment)
        throw std::invalid_argument("PvpBattleInstance needs the battle manager and its environment");
    if (!_context.IsLocalPlayer || !_context.GetPvpFullData || !_context.GetPvpHistory)
        throw std::invalid_argument("PvpBattleInstance needs the local player test and the PvP server calls");
    if (!_playerActor || !_enemyActor) throw std::invalid_argument("PvpBattleInstance needs both fighters");
    if (!_battleUIProvider) throw std::invalid_argument("PvpBattleInstance needs its UI provider");
    // Subscribing comes last because a throwing constructor runs no destructor, and the bus would
    // be left with a listener that no longer exists.
    if (_context.MessageBus) _context.MessageBus->Subscribe(this);
}

PvpBattleInstance::~PvpBattleInstance() {
    *_alive = false;
    Dispose();
}

std::string PvpBattleInstance::BattleId() const {
    // Opponents of the same clan and level give the same id, so it does not identify a single
    // fight.
    return Engine::Format("{0}:{1}",
                          GameShared::User::Data::RivuruvEnumExtension::ToStringFast(_enemyFullData.Clan),
                          _enemyFullData.Level);
}

const IBattleInstance::DialogSteps& PvpBattleInstance::BattleDialogStepConfigs() const {
    static const DialogSteps none;
    return none;
}

View::BattleView* PvpBattleInstance::BattleView() const {
    // Null until StartPvpBattle has made the view, and again after Dispose.
    return _battleView ? _battleView->BattleView() : nullptr;
}

const Core::BattleResult* PvpBattleInstance::BattleResult() const {
    // Null before the start, while the processor has no result, and after Dispose has dropped the
    // processor.
    if (!_battleProcessor || !_battleProcessor->BattleResult()) return nullptr;
    return &*_battleProcessor->BattleResult();
}

Tasks::Task<void> PvpBattleInstance::StartBattle() {
    auto alive = _alive;
    auto& environment = *_context.Environment;
    // Made before the processor, whose constructor is handed the logger.
    _skillActionLogger = std::make_unique<Logging::SkillActionLogger>();
    PvpBattleProcessorDependencies processorDependencies;
    processorDependencies.messages = _context.Messages;
    processorDependencies.isLocalPlayer = _context.IsLocalPlayer;
    processorDependencies.battleLog = _context.BattleLog;
    _battleProcessor = std::make_shared<PvpBattleProcessor>(
        BattleType(), BattleId(), _playerActor, _enemyActor, _playerPvpData, _enemyPvpData, _roundIndex,
        *_skillActionLogger, std::move(processorDependencies));
    // Passes the processor's own end on to listeners, separately from the splash, which waits for
    // the view or a recovery.
    _subscriptions.push_back(_battleProcessor->OnBattleFinished.Subscribe([this](const Core::BattleResult&) {
        if (_battleProcessor && _battleProcessor->BattleResult())
            OnProcessorBattleFinished.Invoke(*_battleProcessor->BattleResult());
    }));
    // Must precede StartPvpBattle, which hands the manager's chat manager to the view.
    _context.Manager->CreateChatManager(false);
    _battleModuleConfig =
        _context.BattleConfig ? _context.BattleConfig : std::make_shared<Battle::BattleModuleConfig>();
    std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> enemies;
    // Without the callback, or when it gives null, the popup is still shown with an empty list.
    if (_context.EnemyBattleStats)
        if (auto stats = _context.EnemyBattleStats()) enemies.push_back(std::move(stats));
    co_await environment.ShowBattleStartPopup({}, enemies);
    // The flag has to be read first: if the instance was destroyed during the popup, reading
    // _disposed would already touch freed memory.
    if (!*alive || _disposed) co_return;
    environment.HideBattleStartPopup();
    StartPvpBattle();
}

void PvpBattleInstance::StartPvpBattle() {
    auto& environment = *_context.Environment;
    environment.ChangeGameplayCameraLayers(_battleModuleConfig->CameraAddLayers(),
                                           _battleModuleConfig->CameraRemoveLayers());
    environment.SwitchLocationUiToBattle();
    environment.SetLocationCharacterActive(false);
    _battleView = environment.CreateBattleView();
    if (!_battleView)
        throw std::runtime_error("PvpBattleInstance: the scene object BattleView could not be made");
    // The view shares ownership of the processor pointer it is given, and its events are connected
    // before the replay starts so that none is missed.
    _battleView->Initialize(BattleType(), _battleTransform, _battleProcessor, _battleUIProvider,
                            _context.Manager->BattleChatManager(), true);
    _subscriptions.push_back(_battleView->OnLastTurnPlayed.Subscribe(
        [this](const Core::BattleResult& result) { OnLastTurnPlayed.Invoke(result); }));
    _subscriptions.push_back(_battleView->OnBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { FinishBattle(result); }));
    _subscriptions.push_back(_battleView->OnViewFinishedTurn.Subscribe([this](const Core::TurnResult& turn) {
        // The shown round is brought up to date first, so listeners of the finished turn find the
        // view current.
        UpdateRoundIndex();
        OnViewTurnFinished.Invoke(turn);
    }));
    // Not awaited: the replay runs on beside this method until it ends or Dispose cancels the
    // token.
    _battleProcessor->PlayBattle(_cancellationTokenSource.Token()).Forget();
    UpdateRoundIndex();
    // Both teams are empty until this point. They must be filled before the music is chosen,
    // because PlayBattleMusic reads the first enemy.
    _playerTeam = {_playerActor};
    _enemyTeam = {_enemyActor};
    PlayBattleMusic();
    // Raised last, when the view, the teams and the music are in place.
    OnBattleStarted.Invoke();
}

void PvpBattleInstance::UpdateRoundIndex() {
    // Does nothing without a view, which matters because a recovery can run while the versus popup
    // is still open.
    if (_battleView && _battleProcessor) _battleView->UpdateRoundIndex(_battleProcessor->CurrentRound());
}

void PvpBattleInstance::PlayBattleMusic() {
    auto& environment = *_context.Environment;
    environment.PlayMusic(environment.BattleMusicId(_enemyTeam.front()->BattleCharacter().Data().VisualId()));
}

void PvpBattleInstance::ForceFinish(bool) {
    Engine::Debug::LogError("Trying to force finish PvP battle");
}

void PvpBattleInstance::FinishBattle(const Core::BattleResult& result) {
    // The view reports the end the recovery already showed: one splash, one way out of the room.
    if (_finished) return;
    // Set before the popup and the event, so a listener that leads back here finds the battle
    // already finished.
    _finished = true;
    // The splash is not awaited; listeners are told and the location's music returns while it may
    // still be open.
    if (result.ResultType == BattleResultType::Lose)
        _battleUIProvider->ShowPopupLose().Forget();
    else
        _battleUIProvider->ShowPopupWin(_rewards, _enemyFullData.RivuruvId).Forget();
    OnBattleViewFinished.Invoke(result);
    _context.Environment->PlayMusicOnCurrentLocation();
}

void PvpBattleInstance::OnMessage(const ::Core::WebSocketConnectedMessage&) {
    TryRecoverPvpState(0).Forget();
}

void PvpBattleInstance::OnMessage(const ::Core::ApplicationFocusMessage& message) {
    // Only gaining focus counts. A return to the foreground can bring both this and the pause
    // message; while one recovery is under way, the other ends at the _recoveringPvpState test.
    if (message.hasFocus) TryRecoverPvpState(100).Forget();
}

void PvpBattleInstance::OnMessage(const ::Core::ApplicationPauseMessage& message) {
    if (!message.pauseStatus) TryRecoverPvpState(100).Forget();
}

Core::BattleResult PvpBattleInstance::MakeResult(bool isWin) const {
    const std::uint32_t round = _battleProcessor->CurrentRound();
    // The result carries the round before the current one: 5 gives 4, and 0 stays 0 instead of
    // wrapping round to a huge unsigned number. The processor must exist, which RecoverPvpState
    // checks before calling.
    return Core::BattleResult(Core::BattleType::PvP, BattleId(), _playerActor->BattleCharacter().Health,
                              isWin ? BattleResultType::Win : BattleResultType::Lose, 0,
                              round > 0 ? round - 1 : 0, {}, {});
}

Tasks::Task<void> PvpBattleInstance::TryRecoverPvpState(std::uint32_t delayMilliseconds) {
    // The copy lives in the coroutine itself, so the flag stays readable after the instance is
    // gone.
    auto alive = _alive;
    if (delayMilliseconds >= 1) {
        try {
            // Ends early when the application goes, and the cancellation is swallowed because no
            // caller awaits the message-driven recoveries.
            co_await Tasks::Delay(std::chrono::milliseconds(delayMilliseconds), _context.ApplicationLifetime);
        } catch (const Tasks::OperationCanceledException&) {
            co_return;
        }
        if (!*alive || _context.ApplicationLifetime.IsCancellationRequested()) co_return;
    }
    // Tested after the delay, since the battle may have ended or another recovery begun in the
    // meantime. No wait lies between this test and setting the flag, so on the main thread two
    // recoveries cannot both pass.
    if (_disposed || !_battleProcessor || _battleProcessor->BattleFinished() || _recoveringPvpState)
        co_return;
    Engine::Debug::Log("Recovering pvp battle state");
    _recoveringPvpState = true;
    try {
        co_await RecoverPvpState();
    } catch (const std::exception& error) {
        // A server refusal or a lost link alike: the battle stays as it was, the next return tries again.
        if (*alive)
            Engine::Debug::LogWarning(std::string("PvpBattleInstance recovery failed: ") + error.what());
    }
    // Reached after success and failure alike; otherwise one failed attempt would block every
    // later one. It is skipped when the instance is gone.
    if (*alive) _recoveringPvpState = false;
}

Tasks::Task<void> PvpBattleInstance::RecoverPvpState() {
    auto alive = _alive;
    const auto fullData = co_await _context.GetPvpFullData();
    // The battle may have been finished, disposed or destroyed while the server answered, so
    // everything is tested again; the same holds after the history request.
    if (!*alive || _disposed || !_battleProcessor || _battleProcessor->BattleFinished()) co_return;
    if (fullData) {
        const auto& players = fullData->Players;
        // The exception goes no further than TryRecoverPvpState, which logs it and leaves the
        // battle running.
        if (players.size() < 2) throw std::runtime_error("the running fight names fewer than two players");
        // The server's list may name either side first. If the first player is not the local one,
        // the second is taken to be, without a further test.
        const bool firstIsLocal = _context.IsLocalPlayer(players[0].FullInfo.RoomPlayerInfo.RivuruvId);
        const auto& local = firstIsLocal ? players[0].PvpPlayer : players[1].PvpPlayer;
        const auto& opponent = firstIsLocal ? players[1].PvpPlayer : players[0].PvpPlayer;
        _battleProcessor->RecoverPvpState(local, opponent, fullData->NextRound);
        UpdateRoundIndex();
        co_return;
    }
    // No running fight means the server has already ended it, so the verdict is looked up in the
    // player's finished fights.
    auto history = co_await _context.GetPvpHistory(_playerPvpData.RivuruvId);
    if (!*alive || _disposed || !_battleProcessor || _battleProcessor->BattleFinished()) co_return;
    bool win = false;
    if (!history.empty()) {
        // Sorted from oldest to newest so that the last entry is the latest fight. Entries with
        // equal times keep the server's order, and the one listed last decides.
        std::stable_sort(history.begin(), history.end(),
                         [](const auto& a, const auto& b) { return a.Time() < b.Time(); });
        win = _context.IsLocalPlayer(history.back().WinnerRivuruvId());
    } else {
        // With no history at all, win stays false and the battle is closed as a loss.
        Engine::Debug::LogError("Pvp history count is zero. Auto lose");
    }
    // The result is built while the processor still stands at its current round. The processor is
    // finished before the splash, so further recoveries stop at its BattleFinished test.
    const auto result = MakeResult(win);
    _battleProcessor->FinishBattle(result);
    FinishBattle(result);
}

void PvpBattleInstance::Unsubscribe() {
    // The handlers behind these subscriptions capture this, so they must not outlive the instance.
    _subscriptions.clear();
}

void PvpBattleInstance::Dispose() {
    if (_disposed) return;
    // Set before the teardown, so a call arriving from within it, or the later one from the
    // destructor, returns at once.
    _disposed = true;
    // The replay loop of a battle left unfinished ends with it.
    _cancellationTokenSource.Cancel();
    // The processor is disposed explicitly because the view was given a share of it, and resetting
    // this pointer alone need not destroy it.
    if (_battleProcessor) _battleProcessor->Dispose();
    Unsubscribe();
    _battleProcessor.reset();
    // Runs even if the battle never started; the manager is known to exist from the constructor's
    // check.
    _context.Manager->DisposeChatManager();
    if (_context.MessageBus) _context.MessageBus->Unsubscribe(this);
    // The manager destroys the scene's view first, then this instance lets go of its own handle to
    // it.
    _context.Manager->DestroyCurrentBattleView();
    _battleView.reset();
}

}  // namespace Gameplay::NewBattle::Core::Instances
