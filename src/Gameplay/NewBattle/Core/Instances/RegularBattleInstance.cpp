/*
 * Runs one PvE battle from set-up to disposal, tying together a battle processor, the view that
 * shows it and the player's saved record. StartBattle makes sure a record exists, then builds the
 * processor from it and subscribes to the view, whose events later drive the saves and the closing
 * popups. The record in PlayerInfo is the shared state: the processor resumes from its indices and
 * WriteSave writes the progress back into it. A dungeon battle takes the same path and changes the
 * dialog choice and the save through virtual calls.
 */
#include "Gameplay/NewBattle/Core/Instances/RegularBattleInstance.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/IMedicKitService.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"
#include "Gameplay/NewBattle/Core/Saves/BattleStateSaveHandler.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/NewBattle/INewBattleEnvironment.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::Core::Instances {

namespace {

// Looks at the first enemy only. An empty team, a null first enemy or character data of another
// kind gives an empty id, which Contains never matches.
std::string StaticIdOf(const IBattleInstance::Team& enemies) {
    if (enemies.empty() || !enemies.front()) return {};
    const auto* data =
        dynamic_cast<const Data::StaticBattleCharacterData*>(&enemies.front()->BattleCharacter().Data());
    return data ? data->StaticId() : std::string();
}

// An empty id matches nothing, even if the list holds an empty string.
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Holds neither the instance nor its view: a refusal ends the battle, which disposes both. No answer: the
// manager went down while the server answered, and with it the environment.
Tasks::Task<void> ShowWinOnceAccepted(std::function<Tasks::Task<std::optional<bool>>()> accepted,
                                      INewBattleEnvironment* environment, INewBattleManager* manager,
                                      std::shared_ptr<Battle::UI::IBattleUIProvider> provider,
                                      std::vector<Items::InventoryItemPair> rewards,
                                      std::shared_ptr<const Battle::BattleModuleConfig> config) {
    // Carries the outcome out of the try block, because co_await is not allowed inside a catch
    // handler and the refusal path below has to wait a frame.
    bool taken = true;
    try {
        const std::optional<bool> answer = co_await accepted();
        // Tests whether there is an answer, not what it says: an answer of false passes here and
        // becomes a refusal below.
        if (!answer) co_return;
        taken = *answer;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("BattleInstance win outcome unknown: ") + error.what());
        // A failed request is handled as a refusal, so no win is shown that the server did not
        // confirm.
        taken = false;
    }
    if (taken) {
        environment->ShowPopupWin(*provider, rewards);
        co_return;
    }
    // An answer already there comes while the view raises its end: the battle goes down a frame later.
    co_await Tasks::NextFrame();
    // The battle's layers come off the camera as the splash would take them.
    if (config)
        environment->ChangeGameplayCameraLayers(config->CameraRemoveLayers(), config->CameraAddLayers());
    manager->FinishBattleView();
    environment->ShowOutcomeRefused();
}

}  // namespace

// _enemyStaticId is read from the member _enemyActors, as the parameter has been moved from by
// then. Members are initialized in the order of their declaration, so _enemyActors must stay
// declared before _enemyStaticId.
RegularBattleInstance::RegularBattleInstance(Team playerActors, Team enemyActors, std::string enemyActorId,
                                             Engine::Transform* battleTransform,
                                             std::vector<Items::InventoryItemPair> rewards,
                                             std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                                             std::uint32_t selectedStrategy, BattleInstanceContext context)
    : _playerActors(std::move(playerActors)),
      _enemyActors(std::move(enemyActors)),
      _enemyStaticId(StaticIdOf(_enemyActors)),
      _battleTransform(battleTransform),
      _rewards(std::move(rewards)),
      _battleUIProvider(std::move(battleUIProvider)),
      _enemyActorId(std::move(enemyActorId)),
      _selectedStrategy(selectedStrategy),
      _context(std::move(context)) {
    if (!_context.Manager || !_context.Environment || !_context.PlayerInfo)
        throw std::invalid_argument(
            "RegularBattleInstance needs the battle manager, its environment and the player");
    // Later code calls front() on the enemy team without asking again. StaticIdOf has already run
    // at this point, which is why it copes with an empty team itself.
    if (_playerActors.empty() || _enemyActors.empty())
        throw std::invalid_argument("RegularBattleInstance needs a fighter on each side");
    // A counter supplied by the caller is kept. The default one captures its own shared pointer
    // and not this, so copies of the rules can use it independently of the instance; without a
    // medic kit service it counts 0.
    if (!_context.Rules.AidKitsUsed) {
        auto kits = _context.MedicKits;
        _context.Rules.AidKitsUsed = [kits] { return kits ? kits->UsedCount() : 0u; };
    }
}

// Defined here because the header only forward-declares types held by unique_ptr members, and
// deleting them needs their full definitions.
RegularBattleInstance::~RegularBattleInstance() = default;

// The shared empty list lets a reference be returned even before StartBattle has chosen the steps.
const IBattleInstance::DialogSteps& RegularBattleInstance::BattleDialogStepConfigs() const {
    static const DialogSteps none;
    return _dialogSteps ? *_dialogSteps : none;
}

View::BattleView* RegularBattleInstance::BattleView() const {
    return _battleView ? _battleView->BattleView() : nullptr;
}

// Null until the processor has a result, and null again once Dispose has dropped the processor, so
// the pointer should not be kept past that.
const Core::BattleResult* RegularBattleInstance::BattleResult() const {
    if (!_battleProcessor || !_battleProcessor->BattleResult()) return nullptr;
    return &*_battleProcessor->BattleResult();
}

// The order matters: the view is handed the manager's chat manager, and StartRegularBattle
// dereferences the saved record, so both must exist before it runs.
Tasks::Task<void> RegularBattleInstance::StartBattle() {
    _dialogSteps = GetBattleDialogStepsConfigs();
    _context.Manager->CreateChatManager(true);
    InitializeBattleStateData();
    StartRegularBattle();
    PlayBattleMusic();
    co_return;
}

void RegularBattleInstance::InitializeBattleStateData() {
    Engine::Debug::Log("BattleManager InitializeBattleStateData");
    if (const auto& saved = _context.PlayerInfo->BattleStateData()) {
        // The record is kept if it names this enemy or has no location part. A dungeon battle has
        // an empty enemy id and so creates its record without a location part, which lets it find
        // that record again on resuming.
        if (saved->EnemyActorId == _enemyActorId || !saved->LocationBattleStateData) return;
        // A record of another fight is stale here: this fight keeps its own, so that it can be resumed.
        Engine::Debug::LogWarning("BattleStateData cleared: it names the enemy " + saved->EnemyActorId +
                                  ", not " + _enemyActorId + " of this battle");
        _context.PlayerInfo->SetBattleStateData(nullptr);
    }
    auto record =
        std::make_shared<Battle::BattleStateData>(_enemyActorId, GetLocationBattleState(), _selectedStrategy);
    _context.PlayerInfo->SetBattleStateData(record);
    Engine::Debug::Log(
        Engine::Format("BattleManager BattleStateData Initialized: \n{0}", record->ToString()));
}

// Both poses are needed: if either is missing, or the enemy id is empty, the record is made
// without a location part and the battle still starts.
std::optional<Battle::LocationBattleStateData> RegularBattleInstance::GetLocationBattleState() const {
    auto& environment = *_context.Environment;
    const auto player = environment.PlayerActorPose();
    const auto enemy = _enemyActorId.empty() ? std::nullopt : environment.ActorPose(_enemyActorId);
    if (!player || !enemy) {
        Engine::Debug::Log(
            "GetLocationBattleState Player or Enemy actor is null. Saving location battle state cancelled.");
        return std::nullopt;
    }
    Engine::Debug::Log("GetLocationBattleState " + player->Name + " " + enemy->Name);
    // Filled only while the location runs a scenario.
    std::optional<Battle::EventLocationBattleStateData> eventPart;
    if (auto scenario = environment.CurrentLocationScenario())
        eventPart.emplace(scenario->ScenarioId, scenario->CreatedAt);
    return Battle::LocationBattleStateData(player->Position, enemy->Position, player->Yaw, enemy->Yaw,
                                           std::move(eventPart));
}

void RegularBattleInstance::StartRegularBattle() {
    auto& environment = *_context.Environment;
    // With the default in place the member is not null from here on, so the camera calls below can
    // dereference it.
    _battleModuleConfig =
        _context.BattleConfig ? _context.BattleConfig : std::make_shared<Battle::BattleModuleConfig>();
    auto& battleLog =
        _context.Rules.BattleLog ? *_context.Rules.BattleLog : Logging::EngineBattleLog::Instance();
    battleLog.Log("[BATTLE][OFFLINE] Battle started. Enemy static id: " + _enemyStaticId);
    _skillActionLogger = std::make_unique<Logging::SkillActionLogger>();
    const auto& record = *_context.PlayerInfo->BattleStateData();
    // The three indices come from the record, so a saved battle resumes where it stopped.
    // BattleType and BattleId are virtual, so a dungeon battle passes its own values.
    _battleProcessor = std::make_shared<PveBattleProcessor>(
        BattleType(), BattleId(), _playerActors, _enemyActors, *_skillActionLogger, record.RoundIndex,
        record.SkillIndex, record.StrategyRoundIndex, _context.Rules);
    // Adds the battle's layers and removes the others; ShowWinOnceAccepted passes the two sets
    // swapped to undo this.
    environment.ChangeGameplayCameraLayers(_battleModuleConfig->CameraAddLayers(),
                                           _battleModuleConfig->CameraRemoveLayers());
    environment.SwitchLocationUiToBattle();
    environment.SetLocationCharacterActive(false);
    // The saved state goes into the processor's own actors and round data before Initialize, which
    // thus starts from the restored values.
    Saves::BattleStateSaveHandler::RefreshBattleStateFromSave(record, _battleProcessor->PlayerTeamActors(),
                                                              _battleProcessor->EnemyTeamActors(),
                                                              &_battleProcessor->RoundData());
    _battleProcessor->Initialize();
    _battleView = environment.CreateBattleView();
    if (!_battleView)
        throw std::runtime_error("RegularBattleInstance: the scene object BattleView could not be made");
    _battleView->Initialize(BattleType(), _battleTransform, _battleProcessor, _battleUIProvider,
                            _context.Manager->BattleChatManager(), true);
    // The handlers capture this, so the subscriptions are kept in a member that Dispose clears
    // before anything else.
    _subscriptions.push_back(_battleView->OnLastTurnPlayed.Subscribe(
        [this](const Core::BattleResult& result) { OnLastTurnPlayed.Invoke(result); }));
    _subscriptions.push_back(_battleView->OnBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { OnViewBattleFinished(result); }));
    _subscriptions.push_back(_battleView->OnViewFinishedTurn.Subscribe(
        [this](const Core::TurnResult& turn) { OnViewFinishedTurn(turn); }));
    _subscriptions.push_back(_battleProcessor->OnBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { OnProcessorBattleFinished.Invoke(result); }));
    // Saves once before any turn has been shown, through the virtual method, so a dungeon battle's
    // first save has its dungeon part too.
    SaveBattleState(_battleProcessor->CurrentRound(), _battleProcessor->SkillIndex());
    _battleView->UpdateRoundIndex(_battleProcessor->CurrentRound());
    // Raised last, so that listeners find the processor and the view ready.
    OnBattleStarted.Invoke();
}

void RegularBattleInstance::PlayBattleMusic() {
    const auto& visualId = _enemyActors.front()->BattleCharacter().Data().VisualId();
    _context.Environment->PlayMusic(_context.Environment->BattleMusicId(visualId));
}

void RegularBattleInstance::SaveBattleState(std::uint32_t currentRound, std::uint32_t skillIndex) {
    WriteSave(currentRound, skillIndex, std::nullopt);
}

// The local pointer keeps the record alive while PlayerInfo's slot is empty. The record is put
// back only when fully written, so nobody reads a half-written one from PlayerInfo in between. The
// round is stored as given; choosing the right one is up to the caller.
void RegularBattleInstance::WriteSave(std::uint32_t currentRound, std::uint32_t skillIndex,
                                      std::optional<Battle::DungeonBattleStateData> dungeonPart) {
    Engine::Debug::Log("BattleInstance SaveBattleState");
    auto record = _context.PlayerInfo->BattleStateData();
    _context.PlayerInfo->SetBattleStateData(nullptr);
    if (!record) throw std::runtime_error("Attempt to save battle state data which is null");
    const std::uint32_t medicKits = _context.MedicKits ? _context.MedicKits->UsedCount() : 0u;
    Saves::BattleStateSaveHandler::WriteBattleState(
        *record, currentRound, skillIndex, _battleProcessor->CurrentStrategyRound(), medicKits,
        _battleProcessor->PlayerTeamActors(), _battleProcessor->EnemyTeamActors(),
        &_battleProcessor->RoundData());
    // Assigned even when empty, so a location battle's save clears any dungeon part the record
    // had.
    record->DungeonBattleStateData = std::move(dungeonPart);
    _context.PlayerInfo->SetBattleStateData(record);
    Engine::Debug::Log(Engine::Format("BattleInstance BattleStateData Saved: \n{0}", record->ToString()));
}

void RegularBattleInstance::OnViewFinishedTurn(const Core::TurnResult& turnResult) {
    if (!_battleProcessor) return;
    // The shown round is over, so the next one is stored: after a turn of round 3 the record says
    // 4, and resuming does not replay round 3. A finished battle is not saved again.
    if (!_battleProcessor->BattleFinished())
        SaveBattleState(turnResult.Round + 1, _battleProcessor->SkillIndex());
    if (_battleView) _battleView->UpdateRoundIndex(_battleProcessor->CurrentRound());
    OnViewTurnFinished.Invoke(turnResult);
}

// Without a UI provider no popup appears, but the rest still runs. Any result other than Lose is
// treated as a win. When the server must accept the win, the popup task is detached, and the
// event, the chat disposal and the music change do not wait for the answer.
void RegularBattleInstance::OnViewBattleFinished(const Core::BattleResult& result) {
    if (_battleUIProvider) {
        if (result.ResultType == BattleResultType::Lose)
            _context.Environment->ShowPopupLose(*_battleUIProvider);
        else if (_context.WinAccepted)
            ShowWinOnceAccepted(_context.WinAccepted, _context.Environment, _context.Manager,
                                _battleUIProvider, _rewards, _battleModuleConfig)
                .Forget();
        else
            _context.Environment->ShowPopupWin(*_battleUIProvider, _rewards);
    }
    OnBattleViewFinished.Invoke(result);
    // Reset after the event, so its listeners can still read how many kits were used.
    if (_context.MedicKits) _context.MedicKits->ResetMedicKitUsedCount();
    _context.Manager->DisposeChatManager();
    _context.Environment->PlayMusicOnCurrentLocation();
}

// Does nothing before the set-up or after disposal, when there is no processor.
void RegularBattleInstance::ForceFinish(bool win) {
    if (_battleProcessor) _battleProcessor->FinishBattle(win);
}

void RegularBattleInstance::Unsubscribe() {
    _subscriptions.clear();
}

// Unsubscribing first keeps events raised during the teardown from reaching this instance.
// Resetting the processor releases only this instance's share, as the view was given one as well.
void RegularBattleInstance::Dispose() {
    Unsubscribe();
    _battleProcessor.reset();
    _context.Manager->DestroyCurrentBattleView();
    _battleView.reset();
}

IBattleInstance::DialogSteps RegularBattleInstance::DefaultDialogSteps() const {
    const auto config = _context.Environment->PveChatConfig();
    if (!config) return {};
    // The first entry that lists the enemy's static id wins, so the order of the configuration
    // matters.
    for (const auto& entry : config->DefaultDialogConfigs)
        if (entry && Contains(entry->StaticIds, _enemyStaticId)) return entry->DialogSteps;
    return {};
}

IBattleInstance::DialogSteps RegularBattleInstance::GetBattleDialogStepsConfigs() const {
    const auto config = _context.Environment->PveChatConfig();
    if (!config) return {};
    const auto locationId = _context.Environment->CurrentLocationConfigId();
    // An entry must name both the current location and this enemy's actor id. The check for an
    // empty LocationId keeps such an entry from matching when the current location id is empty
    // too. With no match, the choice falls back to the static id.
    for (const auto& entry : config->DialogConfigs)
        if (entry && !entry->LocationId.empty() && entry->LocationId == locationId &&
            Contains(entry->ActorIds, _enemyActorId))
            return entry->DialogSteps;
    return DefaultDialogSteps();
}

// The base gets an empty enemy actor id, so dialogs are matched by static id instead. BattleId is
// overridden to join the two dungeon ids: "d1" and "s2" give "d1:s2".
DungeonBattleInstance::DungeonBattleInstance(Team playerActors, Team enemyActors,
                                             Engine::Transform* battleTransform,
                                             std::vector<Items::InventoryItemPair> rewards,
                                             std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                                             std::string dungeonScenarioId, std::string dungeonStationId,
                                             std::uint32_t selectedStrategy, BattleInstanceContext context)
    : RegularBattleInstance(std::move(playerActors), std::move(enemyActors), std::string(), battleTransform,
                            std::move(rewards), std::move(battleUIProvider), selectedStrategy,
                            std::move(context)),
      _dungeonScenarioId(std::move(dungeonScenarioId)),
      _dungeonStationId(std::move(dungeonStationId)) {}

void DungeonBattleInstance::SaveBattleState(std::uint32_t currentRound, std::uint32_t skillIndex) {
    std::optional<Battle::DungeonBattleStateData> part;
    // The station is asked of the service at each save, not taken from _dungeonStationId. With no
    // current station its id is saved empty; with no service the save has no dungeon part.
    if (const auto& dungeons = Context().Dungeons) {
        const auto* station = dungeons->CurrentStationConfig();
        part.emplace(dungeons->CreatedAt(), station ? station->StaticId : std::string());
    }
    WriteSave(currentRound, skillIndex, std::move(part));
}

IBattleInstance::DialogSteps DungeonBattleInstance::GetBattleDialogStepsConfigs() const {
    const auto config = Context().Environment->PveChatConfig();
    if (!config) return {};
    // Scenario and station must both match and be non-empty. ActorIds is compared with the enemy's
    // static id here, as the actor id is empty.
    for (const auto& entry : config->DialogConfigs)
        if (entry && !entry->DungeonId.empty() && entry->DungeonId == _dungeonScenarioId &&
            !entry->StationId.empty() && entry->StationId == _dungeonStationId &&
            Contains(entry->ActorIds, EnemyStaticId()))
            return entry->DialogSteps;
    return DefaultDialogSteps();
}

}  // namespace Gameplay::NewBattle::Core::Instances
