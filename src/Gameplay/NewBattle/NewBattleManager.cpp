/*
 * Runs a battle from its opening popups to its clean-up, with one current instance held at a time.
 * The regular and dungeon starts play the opening, build the fighters and hand an instance to
 * StartBattle; a PvP start gets its instance from the provider and goes straight there. When the
 * instance reports its result, OnBattleFinished sends the outcome to the server, and
 * FinishBattleView later disposes the instance and raises the location's battle end. The kill
 * answer in _kill links these two steps: a refused kill must suppress the callback of the regular
 * battle.
 */
#include "Gameplay/NewBattle/NewBattleManager.h"

#include <stdexcept>

#include "Core/Gameplay/Fields/Values.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Random.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/Chat/PveBattleChatManager.h"
#include "Gameplay/Battle/Chat/PvpBattleChatManager.h"
#include "Gameplay/Battle/IMedicKitService.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/ILocationBattleEvents.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Interfaces/IStrategiesPopupView.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Instances/RegularBattleInstance.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleEnvironment.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::NewBattle {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEnumMember;
using Services::Analytics::AnalyticEventId;

namespace {

// The switch has no default label, so a compiler can warn when a new battle type lacks a case; a
// value outside the enumerators falls through to "PvE".
const char* BattleTypeName(Core::BattleType type) {
    switch (type) {
        case Core::BattleType::PvE:
            return "PvE";
        case Core::BattleType::PvP:
            return "PvP";
        case Core::BattleType::Dungeon:
            return "Dungeon";
    }
    return "PvE";
}

const char* ResultTypeName(Core::BattleResultType type) {
    return type == Core::BattleResultType::Win ? "Win" : "Lose";
}

// Returns a reference, so the fallback is a static object that outlives the call. With two
// configured places, index 1 gives the second and index 2 gives the empty config instead of
// reading past the end.
const Core::BattleActorVisualConfig& PlaceConfig(const std::vector<Core::BattleActorVisualConfig>& places,
                                                 std::size_t index) {
    static const Core::BattleActorVisualConfig none{};
    return index < places.size() ? places[index] : none;
}

// Joins the ids in order of use. A skill without data keeps its place as "null": ids 12 and 15
// with such a skill between them give "12,null,15".
std::string UsedSkillsText(const Core::BattleResult& result) {
    std::string text;
    for (const auto& used : result.UsedSkills()) {
        if (!text.empty()) text += ",";
        text += used.PlayerSkill && used.PlayerSkill->Data ? used.PlayerSkill->Data->Id().ToString() : "null";
    }
    return text;
}

}  // namespace

// Only the environment and the player are required here. Other dependencies may be null and are
// checked where they are used, some of them by throwing once a battle needs them.
NewBattleManager::NewBattleManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.environment || !_dependencies.playerInfo)
        throw std::invalid_argument("NewBattleManager needs its environment and the player");
    // A missing config is replaced by a default one, so _battleConfig is never null after
    // construction.
    _battleConfig = _dependencies.battleConfig ? _dependencies.battleConfig
                                               : std::make_shared<const Battle::BattleModuleConfig>();
    // Without a source of the caller's, the chat draws from one seeded by the system.
    if (!_dependencies.chatRandom) _dependencies.chatRandom = std::make_shared<Engine::RandomSource>();
}

// A WinAccepted call may still be waiting for the kill's answer. It shares ownership of this
// record and reads the flag after resuming, so it learns that the manager is gone without touching
// it.
NewBattleManager::~NewBattleManager() {
    if (_kill) _kill->managerGone = true;
}

BloodVisuals::BloodFlowAnimationView* NewBattleManager::LifestealBloodFlowAnimation() const {
    auto* view = CurrentBattleView();
    auto* hud = view ? view->BattleUI() : nullptr;
    return hud ? hud->LifestealBloodFlowAnimation() : nullptr;
}

View::BattleView* NewBattleManager::CurrentBattleView() const {
    return _currentBattleInstance ? _currentBattleInstance->BattleView() : nullptr;
}

// ---- starts ----

Tasks::Task<void> NewBattleManager::StartRegularBattle(
    Stats enemiesStats, Stats alliesStats, std::vector<Items::InventoryItemPair> rewards,
    std::shared_ptr<const ::Core::Gameplay::Fields::IBattlePositionValue> battlePosition, std::string actorID,
    ResultCallback onLocationEventsBattleEnded) {
    // Stored before the opening starts, so a closed strategy choice has to clear it again through
    // AbandonBattleStart.
    _onBattleFinished = std::move(onLocationEventsBattleEnded);
    const auto chosen = co_await PLayBattleStartSequence(alliesStats, enemiesStats, true);
    if (!chosen) {
        AbandonBattleStart();
        co_return;
    }
    const std::uint32_t strategyIndex = *chosen;
    // Built only after the opening, so the player's health, skills and equipment are read as they
    // stand once the popups are done.
    auto player = MakePlayerActor(strategyIndex);
    auto enemies = CreateEnemyActors(enemiesStats);
    IBattleInstance::Team team{std::move(player)};
    // Place 0 of the player's team belongs to the player, hence i + 1: the first ally takes place
    // 1. Allies beyond the configured places get the empty config.
    for (std::size_t i = 0; i < alliesStats.size(); ++i)
        team.push_back(MakeComputerActor(alliesStats[i], PlaceConfig(Config().PlayerTeamConfigs(), i + 1)));
    // A battle without a position, or whose position has no container, gets a null transform.
    auto container = battlePosition ? battlePosition->positionContainer() : nullptr;
    auto instance = std::make_shared<Core::Instances::RegularBattleInstance>(
        std::move(team), std::move(enemies), actorID, container ? container->battleTransform.Get() : nullptr,
        std::move(rewards), _dependencies.environment->CreateOfflineBattleUIProvider(*this), strategyIndex,
        InstanceContext());
    // The start is not awaited, so a failure inside it does not reach the caller of
    // StartRegularBattle. Failures in the opening or while building the fighters do.
    StartBattle(instance).Forget();
    // The stored callback is not called from the battle instance but through the location's battle
    // end, which FinishBattleView raises.
    if (auto* events = _dependencies.environment->LocationEvents())
        _locationBattleEnded = events->SubscribeBattleEnded(
            [this](const Core::BattleResult& result) { OnLocationEventsBattleEnded(result); });
}

Tasks::Task<bool> NewBattleManager::StartDungeonBattle(ResultCallback onViewBattleSequenceFinished) {
    auto& environment = *_dependencies.environment;
    const auto& dungeons = _dependencies.dungeonService;
    const auto* entry = dungeons ? dungeons->CurrentDungeonScenarioEntry() : nullptr;
    const auto* station = dungeons ? dungeons->CurrentStationConfig() : nullptr;
    const auto scenario = dungeons ? dungeons->CurrentScenario() : nullptr;
    // All three must exist: the entry supplies enemies and rewards, the station the battle
    // position, and the scenario its id for the instance.
    if (!entry || !station || !scenario)
        throw std::logic_error("StartDungeonBattle: no dungeon station is current");
    // The flag depends on the station's role, not on the single enemy, so every enemy of a
    // finishing station is created with it set.
    const bool unique = entry->Role == GameShared::Config::DungeonEntryRole::Finish;
    Stats enemiesStats;
    for (const auto& reference : entry->Enemies)
        enemiesStats.push_back(
            std::make_shared<Battle::StaticConfigCharacterStats>(*reference.Value(), unique));
    // The empty first list is the allies: in a dungeon the player's team is the player alone.
    const auto chosen = co_await PLayBattleStartSequence({}, enemiesStats, true);
    if (!chosen) {
        AbandonBattleStart();
        co_return false;
    }
    const std::uint32_t strategyIndex = *chosen;
    auto rewards = Items::ItemPairArrayExtensions::ToInventoryItemPairs(entry->Reward.Items);
    auto* battleTransform = environment.BattlePositionTransform(station->BattlePositionKey);
    auto provider = environment.CreateDungeonBattleUIProvider(*this);
    environment.EnableGameplayCamera();
    IBattleInstance::Team team{MakePlayerActor(strategyIndex)};
    auto instance = std::make_shared<Core::Instances::DungeonBattleInstance>(
        std::move(team), CreateEnemyActors(enemiesStats), battleTransform, std::move(rewards),
        std::move(provider), scenario->StaticId, station->StaticId, strategyIndex, InstanceContext());
    // Subscribed before the battle starts, so the end of the view cannot be missed. An empty
    // callback is left out, since calling an empty std::function throws.
    if (onViewBattleSequenceFinished)
        _dungeonViewFinished =
            instance->OnBattleViewFinished.Subscribe(std::move(onViewBattleSequenceFinished));
    StartBattle(instance).Forget();
    co_return true;
}

// Skips the tutorial and the strategy popup of the other starts. A missing provider and a provider
// that returns nullptr end in the same logged error, with no battle state changed.
void NewBattleManager::StartPvpBattle(Online::Pvp::PvpBattleStartData data) {
    auto instance = _dependencies.pvpBattleProvider
                        ? _dependencies.pvpBattleProvider->CreatePvpBattleInstance(*this, std::move(data))
                        : nullptr;
    if (!instance) {
        Engine::Debug::LogError("NewBattleManager StartPvpBattle: no PvP battle instance could be made");
        return;
    }
    StartBattle(std::move(instance)).Forget();
}

// The instance must not be null, as it is read at once for the analytics event. What follows the
// await runs only after the instance's own start has completed without throwing.
Tasks::Task<void> NewBattleManager::StartBattle(std::shared_ptr<IBattleInstance> battleInstance) {
    auto& environment = *_dependencies.environment;
    const auto& player = *_dependencies.playerInfo;
    const auto locationId = environment.CurrentLocationId();
    environment.FireAnalyticEvent(
        AnalyticEventId::BattleStart,
        {{AnaliticParameterId::BattleType, AnalyticEnumMember{BattleTypeName(battleInstance->BattleType())}},
         {AnaliticParameterId::BattleId, battleInstance->BattleId()},
         {AnaliticParameterId::LocationId, locationId},
         {AnaliticParameterId::PlayerHealth, std::int64_t(player.CurrentHealth())},
         {AnaliticParameterId::LocationId, locationId}});
    // Set before the instance starts, because code called during that start may ask the manager
    // for the current battle or its view.
    _currentBattleInstance = battleInstance;
    // The processor's end triggers the outcome handling in OnBattleFinished. That comes before
    // FinishBattleView, which waits for the result screen.
    _processorFinished = battleInstance->OnProcessorBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { OnBattleFinished(result); });
    if (const auto& kits = MedicKits()) kits->BattleStarted(battleInstance);
    co_await battleInstance->StartBattle();
    if (auto* events = environment.LocationEvents()) events->BattleStarted();
    // The blocker is identified by the address of _serviceBlocker; FinishBattleView must pass the
    // same address to remove it.
    if (_dependencies.unionManager) _dependencies.unionManager->AddBlocker(&_serviceBlocker);
    environment.HideScreensOnBattleStart();
}

// ---- opening ----

Tasks::Task<std::optional<std::uint32_t>> NewBattleManager::PLayBattleStartSequence(
    Stats alliesStats, Stats enemiesStats, bool haveToSelectStrategy) {
    // The tutorial is awaited first, so its popup is closed before the battle start popup opens.
    co_await TryShowFirstBattleTutorial(GameShared::Config::DeckType::Pve);
    co_return co_await ShowStartAndSelectStrategy(std::move(alliesStats), std::move(enemiesStats),
                                                  haveToSelectStrategy);
}

Tasks::Task<std::optional<std::uint32_t>> NewBattleManager::ShowStartAndSelectStrategy(
    Stats alliesStats, Stats enemiesStats, bool haveToSelectStrategy) {
    auto& environment = *_dependencies.environment;
    co_await environment.ShowBattleStartPopup(alliesStats, enemiesStats);
    // Strategy 0 applies when nothing is saved and no choice is asked for. A saved battle state
    // wins over the popup: with StrategySelected 2 the result is 2 and the player is not asked.
    // The result can be empty only when SelectPveStrategy returns no index, which the callers
    // treat as a cancelled start.
    std::optional<std::uint32_t> index = 0u;
    if (const auto& saved = _dependencies.playerInfo->BattleStateData())
        index = saved->StrategySelected;
    else if (haveToSelectStrategy)
        index = co_await environment.SelectPveStrategy();
    environment.HideBattleStartPopup();
    co_return index;
}

void NewBattleManager::AbandonBattleStart() {
    // The player left the choice: nothing was started, the location goes on.
    Engine::Debug::Log("NewBattleManager: the strategy choice was closed, the battle is not started");
    _onBattleFinished = nullptr;
    _dungeonViewFinished.Unsubscribe();
}

// Without a tutorial manager no flag can be read, so the tutorial is tried on each call. Without a
// skills manager or a popup it completes without waiting for the player.
Tasks::Task<void> NewBattleManager::TryShowFirstBattleTutorial(GameShared::Config::DeckType deckType) {
    const char* flag = deckType == GameShared::Config::DeckType::Pve ? PveTutorialFlag : PvpTutorialFlag;
    const auto& tutorials = _dependencies.tutorialManager;
    if (tutorials && tutorials->GetGlobalVariable(flag)) co_return;
    if (const auto& skills = _dependencies.skillsManager) {
        skills->SetStrategiesPopupType(deckType);
        if (auto* popup = skills->OpenSkillsPopupView()) {
            Tasks::TaskCompletionSource<void> closed;
            // Turns the close callback into something to await. The lambda holds its own copy of
            // the completion source, and TrySetResult tolerates a second close. Subscribing before
            // the sequence plays means that an early close still ends the wait.
            popup->SubscribeOnClose([closed]() mutable { closed.TrySetResult(); });
            popup->PlayTutorialSequence(deckType, true);
            co_await closed.Task();
        }
        // Lifts the deck type set above, also when no popup could be opened.
        skills->SetStrategiesPopupType(std::nullopt);
    }
    if (tutorials) tutorials->SetGlobalVariable(FirstBattleFlag, true);
}

// ---- fighters ----

std::shared_ptr<Core::IBattleActor> NewBattleManager::MakePlayerActor(std::uint32_t strategyIndex) const {
    if (!_dependencies.skillsManager)
        throw std::logic_error("NewBattleManager: no skills manager to take a deck from");
    const auto strategies = _dependencies.skillsManager->StrategiesByType(GameShared::Config::DeckType::Pve);
    // The index may come from a saved state or from the popup, so it is checked against the
    // current list: with 3 strategies, 0 to 2 pass and 3 throws. An empty slot in the list throws
    // as well.
    if (strategyIndex >= strategies.size() || !strategies[strategyIndex])
        throw std::out_of_range(Engine::Format("NewBattleManager: no PvE strategy at index {0} of {1}",
                                               strategyIndex, strategies.size()));
    const auto& chosen = *strategies[strategyIndex];
    // Skills that cannot be used at the moment are left out here, so the fighter's deck may be
    // shorter than the strategy the player chose.
    std::vector<Core::Strategies::BattleStrategyData::SkillPtr> playable;
    for (const auto& skill : chosen.Skills())
        if (skill && _dependencies.skillsManager->IsSkillAvailableForUse(*skill)) playable.push_back(skill);
    const Core::Strategies::BattleStrategyData strategy(chosen.Name, playable, chosen.DeckType);
    const auto& player = *_dependencies.playerInfo;
    auto character = std::make_unique<Core::BattleCharacter>(std::make_shared<Data::BattleCharacterData>(
        player.LocalizedName(), player.CurrentHealth(), player.MaxHealth(), 0u, PlayerMaxDefence, 0, 0, 0u,
        player.VisualId()));
    std::vector<Core::BattleSkillPtr> skills;
    for (const auto& skill : strategy.Skills()) skills.push_back(std::make_shared<Core::BattleSkill>(skill));
    return std::make_shared<Core::PlayerBattleActor>(
        std::move(character), std::move(skills), GetActiveEquipment(),
        PlaceConfig(Config().PlayerTeamConfigs(), 0), player.TryCustomizationInfo());
}

std::shared_ptr<Core::IBattleActor> NewBattleManager::MakeComputerActor(
    const std::shared_ptr<Battle::IBattleCharacterStats>& stats,
    const Core::BattleActorVisualConfig& visualConfig) const {
    // Accepts only stats backed by an enemy record, since the skills are read from it. The cast
    // yields null for another stats type and for a null pointer alike, and both throw.
    auto staticStats = std::dynamic_pointer_cast<const Battle::StaticConfigCharacterStats>(stats);
    if (!staticStats)
        throw std::invalid_argument("NewBattleManager: a computer-controlled fighter needs its enemy record");
    std::vector<Core::BattleSkillPtr> skills;
    for (const auto& skill : staticStats->Skills())
        skills.push_back(
            std::make_shared<Core::BattleSkill>(std::make_shared<Battle::Skills::StaticSkillData>(skill)));
    auto character = std::make_unique<Core::BattleCharacter>(
        std::make_shared<Data::StaticBattleCharacterData>(staticStats));
    return std::make_shared<Core::AIBattleActor>(std::move(character), std::move(skills), visualConfig);
}

// The position in the list picks the visual place: the first enemy takes place 0, the second place
// 1. One enemy without a record makes the whole creation throw.
std::vector<std::shared_ptr<Core::IBattleActor>> NewBattleManager::CreateEnemyActors(
    const Stats& enemies) const {
    std::vector<std::shared_ptr<Core::IBattleActor>> actors;
    std::size_t counter = 0;
    for (const auto& stats : enemies)
        actors.push_back(MakeComputerActor(stats, PlaceConfig(Config().EnemyTeamConfigs(), counter++)));
    return actors;
}

std::vector<std::shared_ptr<Core::BattleEquipment>> NewBattleManager::GetActiveEquipment() const {
    std::vector<std::shared_ptr<Core::BattleEquipment>> pieces;
    if (!_dependencies.equipmentManager) return pieces;
    for (const auto& piece : _dependencies.equipmentManager->ActiveEquipment()) {
        // A piece passes only if the environment accepts it and it has a skill whose location
        // skill type is None. Pieces without a skill, or with a location skill, are skipped.
        if (!piece || !_dependencies.environment->IsAvailableEquipment(*piece)) continue;
        const auto skill = piece->EquipmentSkill();
        if (!skill || skill->LocationSkillType() != Battle::Skills::LocationSkillType::None) continue;
        pieces.push_back(std::make_shared<Core::BattleEquipment>(piece));
    }
    return pieces;
}

// Collects what an instance needs from the manager. Several entries are raw pointers and
// WinAccepted captures this, so the context may be used only while the manager lives. A missing
// random source or missing skill records throw here, before an instance is made.
Core::Instances::BattleInstanceContext NewBattleManager::InstanceContext() {
    if (!_dependencies.random || !_dependencies.skillStatics)
        throw std::logic_error("NewBattleManager: a battle needs its random source and the skill records");
    Core::Instances::BattleInstanceContext context;
    context.Manager = this;
    context.Environment = _dependencies.environment.get();
    context.PlayerInfo = _dependencies.playerInfo;
    context.MedicKits = MedicKits();
    context.BattleConfig = _battleConfig;
    context.Dungeons = _dependencies.dungeonService;
    context.Rules.DamageProgressionStep = _dependencies.damageProgressionStep;
    context.Rules.Random = _dependencies.random.get();
    context.Rules.SkillStatics = _dependencies.skillStatics.get();
    context.Rules.BattleLog = _dependencies.battleLog;
    context.WinAccepted = [this] { return WinAccepted(); };
    return context;
}

// ---- end ----

void NewBattleManager::OnBattleFinished(const Core::BattleResult& battleResult) {
    auto& environment = *_dependencies.environment;
    const auto& player = *_dependencies.playerInfo;
    Engine::Debug::Log(Engine::Format("{0} FinishBattle {1} battleResult: {2}", "NewBattleManager",
                                      BattleTypeName(battleResult.BattleType),
                                      ResultTypeName(battleResult.ResultType)));
    // Both values stay default-constructed when no instance is current; the event is sent all the
    // same.
    Services::Analytics::AnalyticValue type, id;
    if (_currentBattleInstance) {
        type = AnalyticEnumMember{BattleTypeName(_currentBattleInstance->BattleType())};
        id = _currentBattleInstance->BattleId();
    }
    environment.FireAnalyticEvent(
        AnalyticEventId::BattleEnd,
        {{AnaliticParameterId::BattleType, type},
         {AnaliticParameterId::BattleId, id},
         {AnaliticParameterId::LocationId, environment.CurrentLocationId()},
         {AnaliticParameterId::BattleResult, AnalyticEnumMember{ResultTypeName(battleResult.ResultType)}},
         {AnaliticParameterId::PlayerMaxHealth, std::int64_t(player.MaxHealth())},
         {AnaliticParameterId::PlayerHealth, std::int64_t(player.CurrentHealth())},
         {AnaliticParameterId::BattleTurnsCount, std::int64_t(battleResult.TurnsCount)},
         {AnaliticParameterId::BattleUsedSkills, UsedSkillsText(battleResult)}});
    // The finish is published and the screens are hidden before TryFinishBattleForPve sends
    // commands and updates the player's health. Subscribers therefore run before the new health is
    // stored.
    environment.PublishBattleFinished(BattleFinishedMessage(battleResult));
    environment.HideScreensOnBattleEnd();
    TryFinishBattleForPve(battleResult);
}

void NewBattleManager::TryFinishBattleForPve(const Core::BattleResult& battleResult) {
    auto& environment = *_dependencies.environment;
    auto& player = *_dependencies.playerInfo;
    // Clears the saved battle for every battle type; otherwise the next opening would take its
    // strategy from it instead of asking.
    player.SetBattleStateData(nullptr);
    // Only PvE battles report an outcome here: a loss fails the location battle and finishes the
    // scenario as not won, a win sends the player's position and then the kill. PvP and dungeon
    // battles skip the block.
    if (battleResult.BattleType == Core::BattleType::PvE) {
        const std::uint32_t healthLeft = battleResult.PlayerHealthLeft;
        const auto locationId = environment.CurrentLocationId();
        const auto scenario = environment.CurrentLocationScenario();
        const std::string scenarioId = scenario ? scenario->ScenarioId : std::string();
        if (battleResult.ResultType == Core::BattleResultType::Lose) {
            ObserveOutcomeSend("FailLocationBattleCommand", locationId,
                               environment.FailLocationBattleAsync(locationId, battleResult.BattleId,
                                                                   healthLeft, battleResult.AidKitsUsed));
            if (_dependencies.dungeonService)
                ObserveOutcomeSend("FinishScenarioLocation", locationId,
                                   _dependencies.dungeonService->FinishScenarioLocation(scenarioId, false));
        } else {
            const auto pose = environment.PlayerActorPose();
            ObserveOutcomeSend("SetLocationPlayerPositionCommand", locationId,
                               environment.SetLocationPlayerPositionAsync(
                                   locationId, pose ? pose->Position : GameShared::Config::SharedVector3{}));
            // The only send marked as a kill. Its answer decides what WinAccepted returns and
            // whether the regular battle's callback runs.
            ObserveOutcomeSend("KillLocationEnemyCommand", locationId,
                               environment.KillLocationEnemyAsync(locationId, battleResult.BattleId,
                                                                  healthLeft, battleResult.AidKitsUsed),
                               true);
        }
    }
    // Stands outside the PvE branch, so the health left is taken over after every kind of battle.
    player.SetCurrentHealth(battleResult.PlayerHealthLeft);
}

// Watches one command without making the caller wait. A refusal is logged and followed by a
// refresh of the location's progress, and for a kill the answer is also recorded for WinAccepted.
void NewBattleManager::ObserveOutcomeSend(const char* commandName, std::string locationId,
                                          Tasks::Task<void> send, bool isKill) {
    std::shared_ptr<KillAnswer> kill;
    if (isKill) {
        // The record is shared between the manager and the observing coroutine, so the answer can
        // still be written after FinishBattleView has dropped _kill.
        kill = _kill = std::make_shared<KillAnswer>();
        kill->answer.emplace();
    }
    // Captures nothing on purpose: parameters are kept in the coroutine's frame, while captures
    // would die with the lambda object at the end of this function. The shared environment pointer
    // also lets it finish without the manager.
    auto observe = [](std::shared_ptr<INewBattleEnvironment> environment, std::string command,
                      std::string location, Tasks::Task<void> sent,
                      std::shared_ptr<KillAnswer> kill) -> Tasks::Task<void> {
        // C++ does not allow co_await inside a catch handler, so the error text is carried out of
        // the handlers and the refresh is awaited below them.
        std::string refusal;
        try {
            co_await std::move(sent);
            if (kill) kill->answer->TrySetResult(true);
            co_return;
        } catch (const std::exception& error) {
            refusal = error.what();
        } catch (...) {
            refusal = "unknown error";
        }
        Engine::Debug::LogError(Engine::Format("NewBattleManager {0} refused: {1}", command, refusal));
        // Set before the refresh, so a battle end raised while the refresh is still running
        // already sees the refusal.
        if (kill) kill->refused = true;
        try {
            co_await environment->RefreshLocationProgressAsync(location);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(Engine::Format(
                "NewBattleManager location progress refresh after {0} failed: {1}", command, error.what()));
        } catch (...) {
            Engine::Debug::LogError("NewBattleManager location progress refresh failed");
        }
        // Answered only after the refresh has completed or failed, so a waiter does not go on
        // before that attempt. The handlers above make sure this line is reached and the waiter is
        // not left hanging.
        if (kill) kill->answer->TrySetResult(false);
    };
    observe(_dependencies.environment, commandName, std::move(locationId), std::move(send), std::move(kill))
        .Forget();
}

// Gives true at once when no kill is recorded, true or false once a kill is answered, and an empty
// result when the manager was destroyed during the wait.
Tasks::Task<std::optional<bool>> NewBattleManager::WinAccepted() {
    if (!_kill) co_return true;
    // Local copies keep the record and its answer alive across the await. After it only locals are
    // read, because the manager and its _kill may no longer exist.
    const auto kill = _kill;
    auto answer = *kill->answer;
    const bool taken = co_await answer.Task();
    if (kill->managerGone) co_return std::nullopt;
    co_return taken;
}

void NewBattleManager::OnLocationEventsBattleEnded(const Core::BattleResult& battleResult) {
    // The server keeps a refused kill's enemy alive: its Win interaction must not kill it here.
    const bool refused = _kill && _kill->refused;
    if (_onBattleFinished && !refused) _onBattleFinished(battleResult);
    // Ends the subscription from within its own callback, so one regular battle hears one location
    // battle end.
    _locationBattleEnded = {};
}

void NewBattleManager::FinishBattleView() {
    if (!_currentBattleInstance) {
        Engine::Debug::LogError("Current battle instance is null. Failed to finish");
        return;
    }
    // Holds the instance until the function returns, although the member is cleared on the way.
    auto instance = _currentBattleInstance;
    std::optional<Core::BattleResult> result;
    // Copied before Dispose, because the pointer refers to a result held by the instance and the
    // copy is still needed for the location event.
    if (const auto* held = instance->BattleResult()) result = *held;
    _processorFinished = {};
    _dungeonViewFinished = {};
    // Must come before the member is cleared: while being disposed the instance calls
    // DestroyCurrentBattleView, which finds the view through _currentBattleInstance.
    instance->Dispose();
    _currentBattleInstance = nullptr;
    auto& environment = *_dependencies.environment;
    environment.SetLocationCharacterActive(true);
    // Raised after the teardown, so listeners find no current battle. An instance that ended
    // without a result raises no event, but the clean-up below still runs.
    if (result)
        if (auto* events = environment.LocationEvents()) events->BattleEnded(*result);
    // Dropped only after the event, since OnLocationEventsBattleEnded reads the refusal from it.
    _kill = nullptr;
    _dependencies.playerInfo->SetBattleStateData(nullptr);
    if (_dependencies.unionManager) _dependencies.unionManager->RemoveBlocker(&_serviceBlocker);
}

void NewBattleManager::DestroyCurrentBattleView() {
    if (auto* view = CurrentBattleView()) _dependencies.environment->DestroyBattleView(*view);
}

// Both chats share the manager's random source but differ in the rest: the PvE chat takes phrases
// and the power service, the PvP chat takes network messages and a send function.
void NewBattleManager::CreateChatManager(bool isPve) {
    if (isPve) {
        Battle::Chat::PveBattleChatManager::Dependencies chat;
        chat.battleManager = this;
        chat.config = _dependencies.environment->PveChatConfig();
        chat.phrasesManager = _dependencies.chatActionPhrasesManager;
        chat.powerService = _dependencies.powerService;
        chat.random = _dependencies.chatRandom;
        _battleChatManager = std::make_shared<Battle::Chat::PveBattleChatManager>(std::move(chat));
        return;
    }
    Battle::Chat::PvpBattleChatManager::Dependencies chat;
    chat.battleManager = this;
    chat.config = _dependencies.pvpChatConfig;
    chat.messages = _dependencies.networkMessages;
    chat.sendPvpChatMessage = _dependencies.sendPvpChatMessage;
    // Without a send function each line fails instead of vanishing silently. The co_return is
    // never reached but makes the lambda a coroutine, so the exception arrives through the
    // returned task and not at the call.
    if (!chat.sendPvpChatMessage)
        chat.sendPvpChatMessage = [](std::string key) -> Tasks::Task<void> {
            throw std::logic_error("no server to send the chat line " + key + " to");
            co_return;
        };
    chat.random = _dependencies.chatRandom;
    _battleChatManager = std::make_shared<Battle::Chat::PvpBattleChatManager>(std::move(chat));
}

// Clearing the pointer makes a repeated call do nothing.
void NewBattleManager::DisposeChatManager() {
    if (_battleChatManager) _battleChatManager->Dispose();
    _battleChatManager = nullptr;
}

}  // namespace Gameplay::NewBattle
