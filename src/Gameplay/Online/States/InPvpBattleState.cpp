/*
 * Turns the manager's current battle data into a running PvP battle and follows it until it ends.
 * OnEnter hands over to Enter, which checks its dependencies, builds both actors, starts the
 * battle and only then subscribes to the pushes and the battle's end. From there the pushes drive
 * the turn countdown, while OnBattleEnded reports and stores the result. An exception out of Enter
 * drops the subscriptions and sends the flow back to not being in a room; OnExit drops them
 * together with the countdown.
 */
#include "Gameplay/Online/States/InPvpBattleState.h"

#include <exception>
#include <stdexcept>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/NetworkPlayerBattleActor.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"
#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/NetworkPlayerBattleStats.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/States/EntryFailure.h"
#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Online/UI/PvpTurnCountdown.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Online::States {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

// One side's fighter: the server's name, health and defence, no speed, damage or mana of its own.
std::unique_ptr<NewBattle::Core::BattleCharacter> FighterOf(
    const GameShared::Room::Data::RoomPlayerFullInfo& fullData, const Battle::IBattleCharacterStats& stats) {
    // Name and avatar come from the room's player info, while health, defence and visual id come
    // from the battle stats.
    auto data = std::make_shared<NewBattle::Data::NetworkPlayerCharacterData>(
        std::string(fullData.Name), stats.CurrentHealth(), stats.MaxHealth(), stats.Defence(),
        InPvpBattleState::MaxDefence, 0, 0, 0u, stats.VisualId(), std::string(fullData.AvatarId));
    return std::make_unique<NewBattle::Core::BattleCharacter>(std::move(data));
}

// Wraps each skill of the stats in a battle skill of its own, in the same order; no skills give an
// empty list.
std::vector<NewBattle::Core::BattleSkillPtr> SkillsOf(const Battle::IBattleCharacterStats& stats) {
    std::vector<NewBattle::Core::BattleSkillPtr> skills;
    for (const auto& skill : stats.Skills())
        skills.push_back(std::make_shared<NewBattle::Core::BattleSkill>(
            std::make_shared<Battle::Skills::StaticSkillData>(skill)));
    return skills;
}

// The first place's look; a module without team places (the shipped one) gives the plain look, as the PvE
// battles do.
const NewBattle::Core::BattleActorVisualConfig& FirstOf(
    const std::vector<NewBattle::Core::BattleActorVisualConfig>& configs, const char*) {
    // Static, because the function returns a reference and this fallback has to outlive the call.
    static const NewBattle::Core::BattleActorVisualConfig none{};
    return configs.empty() ? none : configs.front();
}

}  // namespace

InPvpBattleState::InPvpBattleState(OnlineRoomsStateContext context)
    : OnlineRoomsFlowState(std::move(context)) {}

InPvpBattleState::~InPvpBattleState() = default;

Tasks::Task<void> InPvpBattleState::OnEnter(Tasks::CancellationToken token) {
    // Keeps the state alive across the await, even if the flow lets go of it meanwhile.
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    // Cancellation is caught apart from other exceptions, so that it neither logs an error nor
    // requests a transition.
    try {
        Enter();
    } catch (const Tasks::OperationCanceledException&) {
        // The flow is going away: nothing more to do.
    } catch (const std::exception& error) {
        // Enter can throw after some subscriptions were made, and their handlers capture a plain
        // this, so they are ended before the transition is requested.
        _skillUsed.Unsubscribe();
        _finished.Unsubscribe();
        _battleEnded.Unsubscribe();
        FallBackToNotInRoom(*this, error);
    }
}

// Runs to its end without waiting: the battle starts, the pushes are followed and the pending starts
// are dropped within one call.
void InPvpBattleState::Enter() {
    Engine::Debug::Log("In PvP battle");
    auto* manager = _context.manager;
    // Set before the checks below, so an entry that fails has already announced InBattle; the
    // fallback transition then moves the flow on.
    manager->CurrentState.SetValue(OnlineRoomsManager::State::InBattle);
    _context.environment->SetLobbyNavigationNone();

    // The explicit checks that throw all come before StartPvpBattle, so missing data or a missing
    // dependency ends the entry with no battle started.
    const auto battleData = manager->CurrentBattleData();
    if (!battleData) throw std::runtime_error("Current battle data is null");
    auto& environment = Required(_context.pvpAndLeaving, "PvP and leaving environment");
    auto& locations = Required(_context.locationManager, "location manager");
    auto reward = environment.PvpRewardToDisplay();

    auto playerCharacter = FighterOf(battleData->PlayerFullData, *battleData->PlayerBattleStats);
    auto enemyCharacter = FighterOf(battleData->EnemyFullData, *battleData->EnemyBattleStats);
    auto playerSkills = SkillsOf(*battleData->PlayerBattleStats);
    auto enemySkills = SkillsOf(*battleData->EnemyBattleStats);

    const auto moduleConfig = environment.BattleModuleConfig();
    if (!moduleConfig) throw std::runtime_error("The battle module configuration is missing");
    // Both references may point into moduleConfig, which therefore has to stay held until the
    // actors are built.
    const auto& playerVisual = FirstOf(moduleConfig->PlayerTeamConfigs(), "player team");
    const auto& enemyVisual = FirstOf(moduleConfig->EnemyTeamConfigs(), "enemy team");

    // The enemy's look is read from the network kind of stats. With another kind the cast gives
    // null, and the enemy actor is built with a null look.
    const auto* enemyStats =
        dynamic_cast<const NetworkPlayerBattleStats*>(battleData->EnemyBattleStats.get());
    std::shared_ptr<Player::ICustomizationInfo> enemyLook;
    if (enemyStats) enemyLook = enemyStats->CustomizationInfo;
    // The player's own look comes from the local player info, not from the battle data as the
    // enemy's does.
    auto playerActor = std::make_shared<NewBattle::Core::NetworkPlayerBattleActor>(
        std::move(playerCharacter), std::move(playerSkills), playerVisual,
        _context.playerInfo->TryCustomizationInfo());
    auto enemyActor = std::make_shared<NewBattle::Core::NetworkPlayerBattleActor>(
        std::move(enemyCharacter), std::move(enemySkills), enemyVisual, std::move(enemyLook));

    // An unset provider and a provider that returns null end in the same exception.
    const auto battleManager = _context.battleManager ? _context.battleManager() : nullptr;
    if (!battleManager) throw std::runtime_error("No battle manager to start the PvP battle");
    Pvp::PvpBattleStartData start;
    start.playerBattleActor = std::move(playerActor);
    start.enemyBattleActor = std::move(enemyActor);
    // The PvP and full records of both sides are copied into shared objects of their own, so the
    // battle can keep them after the manager's battle data is replaced.
    start.playerPvpData = std::make_shared<const GameShared::Pvp::Data::PvpPlayer>(battleData->PlayerPvpData);
    start.playerFullData =
        std::make_shared<const GameShared::Room::Data::RoomPlayerFullInfo>(battleData->PlayerFullData);
    start.enemyPvpData = std::make_shared<const GameShared::Pvp::Data::PvpPlayer>(battleData->EnemyPvpData);
    start.enemyFullData =
        std::make_shared<const GameShared::Room::Data::RoomPlayerFullInfo>(battleData->EnemyFullData);
    start.roundIndex = battleData->RoundIndex;
    start.battleTransform = battleData->BattleTransform.Get();
    start.pvpReward = std::move(reward);
    start.onlineBattleUIProvider = environment.CreateOnlineBattleUIProvider();
    battleManager->StartPvpBattle(std::move(start));

    // Subscribed after the start, so a start that throws leaves no push handler behind.
    _skillUsed.Subscribe(_context.networkMessages,
                         [this](const auto& message) { OnPvpSkillUsedMessageReceived(message); });
    _finished.Subscribe(_context.networkMessages,
                        [this](const auto& message) { OnPvpFinishedMessageReceived(message); });
    // A start message still queued here would be picked up by the next InRoomState::OnEnter and
    // send the player into a fight again.
    manager->ClearPendingPvpStartedMessages();
    _context.screens->FireEvent(AnalyticEventId::PvpStart,
                                {{AnaliticParameterId::EnemyRivuruvId, battleData->EnemyRivuruvId}});
    _battleEnded = locations.LocationEvents().OnBattleEnded.Subscribe(
        [this](const NewBattle::Core::BattleResult& result) { OnBattleEnded(result); });
    // The player info takes health and defence from the PvP record, whereas the fighter above took
    // them from the battle stats.
    _context.playerInfo->SetCurrentHealth(battleData->PlayerPvpData.Health);
    _context.playerInfo->SetDefence(battleData->PlayerPvpData.PersistentDefence);
    // The timer view is looked up through a callback because it is null while the HUD is not
    // shown. The callback holds its own share of the environment, so it does not depend on this
    // state's context.
    _countdown = std::make_unique<UI::PvpTurnCountdown>(
        [screens = _context.pvpAndLeaving] { return screens->PvpTurnTimer(); }, manager->PvpTimerDuration());
    // The first turn counts from the seconds left in the battle data, not from the manager's full
    // timer duration.
    _countdown->Start(battleData->SecondsLeft);
}

Tasks::Task<void> InPvpBattleState::OnExit(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await OnlineRoomsFlowState::OnExit(token);
    if (token.IsCancellationRequested()) co_return;
    // The handlers end first, since the push handlers use the countdown that is dropped last.
    _skillUsed.Unsubscribe();
    _finished.Unsubscribe();
    _battleEnded.Unsubscribe();
    _countdown.reset();
}

void InPvpBattleState::OnBattleEnded(const NewBattle::Core::BattleResult& battleResult) {
    auto* manager = _context.manager;
    // Without battle data the event still goes out, with 0 as the enemy's id.
    const auto& battleData = manager->CurrentBattleData();
    // The event knows two outcomes: whatever is not Win is sent as "Lose", while the stored result
    // keeps its own type.
    const bool won = battleResult.ResultType == NewBattle::Core::BattleResultType::Win;
    _context.screens->FireEvent(
        AnalyticEventId::PvpEnd,
        {{AnaliticParameterId::EnemyRivuruvId, battleData ? battleData->EnemyRivuruvId : std::int64_t{0}},
         {AnaliticParameterId::BattleResult, Services::Analytics::AnalyticEnumMember{won ? "Win" : "Lose"}},
         {AnaliticParameterId::PlayerHealth, static_cast<std::int64_t>(battleResult.PlayerHealthLeft)}});
    // Stores a copy, because the result is only lent to this handler by reference.
    manager->SetLastBattleResult(std::make_shared<const NewBattle::Core::BattleResult>(battleResult));
}

void InPvpBattleState::OnPvpSkillUsedMessageReceived(
    const GameShared::Pvp::Message::PvpSkillUsedMessage& message) {
    // A message without a skill id is logged with empty brackets, "Skill: [] ".
    Engine::Debug::Log(
        std::string("Pvp skill used. ") +
        Engine::Format("Attacker player ID: [{0}]({1}). ", message.Attacker.RivuruvId,
                       message.Attacker.Health) +
        Engine::Format("Target player ID: [{0}]{1}. ", message.Target.RivuruvId, message.Target.Health) +
        Engine::Format("Skill: [{0}] ", message.SkillId ? message.SkillId->ToString() : std::string()) +
        Engine::Format("Round: [{0}]", message.Round));
    // The flag tells whether the local player was the target: true when the enemy's skill hits the
    // local player, false when the local player's skill hits the enemy.
    if (_countdown) _countdown->OnSkillUsed(OnlineRoomsManager::IsLocalPlayer(message.Target.RivuruvId));
}

void InPvpBattleState::OnPvpFinishedMessageReceived(
    const GameShared::Pvp::Message::PvpFinishedMessage& message) {
    Engine::Debug::Log(Engine::Format("Pvp finished. Winner ID: [{0}]", message.WinnerRivuruvId));
    // Stops the countdown but keeps the object until OnExit; the result itself arrives separately
    // through OnBattleEnded.
    if (_countdown) _countdown->Stop();
}

}  // namespace Gameplay::Online::States
