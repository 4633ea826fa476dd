#include "Gameplay/NewBattle/View/BattleView.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/OffersService.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View {

namespace {
void Log(const char* line) {
    Engine::Debug::Log(line);
}
}  // namespace

BattleViewServices BattleViewServices::FromRunningGame() {
    BattleViewServices services;
    if (auto config = ::Core::App::GlobalConfig())
        services.battleModuleConfig = config->GetConfigOfType<Battle::BattleModuleConfig>();
    if (auto account = ::Core::App::AccountManager())
        services.isInternetErrorShown = [weak = std::weak_ptr(account)] {
            auto held = weak.lock();
            return held && held->IsInternetErrorShown();
        };
    services.isTest = GameplayFlow::GameplayServices::Instance() == nullptr;
    if (!services.isTest) {
        services.offersService = GameplayFlow::GameplayServices::OffersService();
        services.medicKitService = GameplayFlow::GameplayServices::MedicKitService();
        services.playerInfo = GameplayFlow::GameplayServices::TryPlayerInfo();
    }
    return services;
}

BattleView::BattleView() = default;
BattleView::~BattleView() = default;

UI::NewBattleUI* BattleView::BattleUI() const {
    return _battleUI.Get();
}

View::BattleVisuals* BattleView::BattleVisuals() const {
    return battleVisuals.Get();
}

void BattleView::Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                            std::shared_ptr<Core::IBattleProcessor> battleProcessor,
                            std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                            std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager,
                            bool markNearActors) {
    Initialize(battleType, battleTransform, std::move(battleProcessor), std::move(battleUIProvider),
               std::move(chatManager), markNearActors, BattleViewServices::FromRunningGame());
}

void BattleView::Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                            std::shared_ptr<Core::IBattleProcessor> battleProcessor,
                            std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                            std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager,
                            bool markNearActors, BattleViewServices services) {
    if (!battleProcessor) throw std::invalid_argument("BattleView Initialize: battleProcessor");
    if (!battleUIProvider) throw std::invalid_argument("BattleView Initialize: battleUIProvider");
    Log("BattleView Initialize");
    _battleType = battleType;
    _services = std::move(services);
    if (_services.isTest) {
        _services.offersService.reset();
        _services.medicKitService.reset();
    }
    _timings = BattleTimings::From(_services.battleModuleConfig.get());
    _battleProcessor = std::move(battleProcessor);
    _battleUIProvider = std::move(battleUIProvider);
    if (auto* visuals = battleVisuals.Get())
        visuals->Initialize(battleTransform, _battleProcessor->PlayerTeamActors(),
                            _battleProcessor->EnemyTeamActors(), markNearActors,
                            _services.battleModuleConfig);
    _battleUIProvider->Initialize();
    _battleUI = _battleUIProvider->GetBattleUI();
    if (auto* hud = _battleUI.Get()) hud->Show();
    _turnResults.clear();
    _damageUI = _battleUIProvider->GetDamageUI();
    if (auto* hud = _battleUI.Get())
        hud->Initialize(_battleType, _battleProcessor.get(), this, _damageUI.Get());
    _processorFinished = _battleProcessor->OnBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { _pendingBattleResult = result; });
    _battleChatManager = std::move(chatManager);
    // Room for the battle's storage now, not during play.
    const std::size_t fighters =
        std::max(_battleProcessor->PlayerTeamActors().size(), _battleProcessor->EnemyTeamActors().size());
    auto& use = _turnResult.SkillUseResult.SkillActionUseSnapshot;
    use.SkillUseData.Targets.reserve(fighters);
    use.BeforeActionSnapshot.Reserve(fighters);
    use.AfterActionSnapshot.Reserve(fighters);
    _currentTurn.Targets.reserve(fighters);
    _roundBefore.Reserve(fighters);
    _roundAfter.Reserve(fighters);
    _turnResults.reserve(64);
    _logLine.reserve(64);
    StartBattle(DestroyCancellationToken()).Forget();
}

void BattleView::Deinitialize() {
    Log("BattleView Deinitialize");
    if (auto* hud = _battleUI.Get()) {
        hud->Deinitialize();
        hud->Hide();
    }
    if (auto* visuals = battleVisuals.Get()) visuals->Deinitialize();
    _processorFinished.Unsubscribe();
}

void BattleView::OnDestroy() {
    _processorFinished.Unsubscribe();
}

bool BattleView::BattleIsFinished() const {
    return _battleProcessor->BattleFinished();
}

bool BattleView::IsShowingOffer() const {
    return _services.offersService && _services.offersService->IsShowingOffer();
}

bool BattleView::IsInPlayerTeam(const Core::IBattleActor* actor) const {
    for (auto* member : _battleProcessor->PlayerTeamActors())
        if (member == actor) return true;
    return false;
}

void BattleView::PlayAnimation(Core::IBattleActor* actor, CharacterAnimationType type) {
    auto* visuals = battleVisuals.Get();
    auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
    if (view == nullptr || !view->AnimationsView) return;
    view->AnimationsView.Get()->TriggerAnimation(type, DestroyCancellationToken()).Forget();
}

void BattleView::TryPlayDeadEnemiesAnimation() {
    for (auto team : {_battleProcessor->PlayerTeamActors(), _battleProcessor->EnemyTeamActors()})
        for (auto* actor : team)
            if (actor->BattleCharacter().IsDead()) PlayAnimation(actor, CharacterAnimationType::Death);
}

Tasks::Task<void> BattleView::StartBattle(Tasks::CancellationToken token) {
    Log("[BATTLE] Wait for battle start");
    co_await _battleProcessor->WaitForBattleStart();
    if (token.IsCancellationRequested()) co_return;
    Log("[BATTLE] Battle started");
    TryPlayDeadEnemiesAnimation();
    if (!IsPvp() && _battleChatManager) {
        _battleChatManager->Start(_battleProcessor->CurrentRound());
        if (_battleType == Core::BattleType::PvE) UpdatePveChat();
    }
    BattleUpdateLoop(token).Forget();
    OnBattleStarted.Invoke();
}

Tasks::Task<void> BattleView::BattleUpdateLoop(Tasks::CancellationToken token) {
    Log("[BATTLE] Battle update loop started");
    co_await Tasks::NextFrame(token);
    while (!token.IsCancellationRequested()) {
        const bool hasTurn = !_battleProcessor->BattleFinished();
        if (hasTurn && !(_battleChatManager && _battleChatManager->IsPlayingDialog())) {
            _currentTurn = _battleProcessor->GetNextTurnData();
            const auto counter = _currentTurn.SkillCounter;
            LogTurnLine("[BATTLE] Show turn started ", counter);
            co_await ShowTurn(token);
            if (token.IsCancellationRequested()) co_return;
            LogTurnLine("[BATTLE] Show turn finished ", counter);
            continue;
        }
        if (co_await TryShowBattleFinish(token) || token.IsCancellationRequested()) co_return;
        co_await Tasks::NextFrame(token);
    }
}

void BattleView::LogTurnLine(const char* text, std::uint32_t counter) {
    // Into one kept buffer: a turn's lines make nothing on the heap.
    _logLine.assign(text);
    char digits[12];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), counter);
    _logLine.append(digits, end);
    Engine::Debug::Log(_logLine);
}

// The blockers are polled inline, once a frame: a shown turn then costs few task frames.
Tasks::Task<void> BattleView::ShowTurn(Tasks::CancellationToken token) {
    OnViewTurnStarted.Invoke();
    Log("[BATTLE] Showing turn Step 1. Wait for blockers before started");
    // Blockers before the turn.
    Log("[BATTLE] Showing turn Step 1.1. Wait for offers to show started");
    while (IsShowingOffer()) co_await Tasks::NextFrame(token);
    Log("[BATTLE] Showing turn Step 1.2. Wait for offers to show finished");
    Log("[BATTLE] Showing turn Step 1.3. Wait for queue recalculate started");
    while (_recalculatingQueue) co_await Tasks::NextFrame(token);
    Log("[BATTLE] Showing turn Step 1.4. Wait for queue recalculate finished");
    Log("[BATTLE] Showing turn Step 2. Wait for blockers before finished");
    Log("[BATTLE] Showing turn Step 3. Show skill use started");
    const bool hasResult = co_await ShowSkillUse(token);
    Log("[BATTLE] Showing turn Step 4. Show skill use finished");
    if (token.IsCancellationRequested()) co_return;
    if (!hasResult && BattleIsFinished()) co_return;
    if (!BattleIsFinished()) {
        Log("[BATTLE] Showing turn Step 5. Try finish round started");
        if (hasResult) TryFinishRound();
        Log("[BATTLE] Showing turn Step 6. Try finish round finished");
        if (!BattleIsFinished()) {
            if (MedicKitStepApplies()) co_await WaitForMedicKit(token);
            if (token.IsCancellationRequested()) co_return;
            UpdatePveChat();
        }
    }
    Log("[BATTLE] Showing turn Step 7. Wait for blockers after started");
    // Blockers after the turn; the connection error does not hold the standalone test scene.
    while (IsShowingOffer()) co_await Tasks::NextFrame(token);
    while (!_services.isTest && _services.isInternetErrorShown && _services.isInternetErrorShown())
        co_await Tasks::NextFrame(token);
    Log("[BATTLE] Showing turn Step 8. Wait for blockers after finished");
}

const Core::TurnResult* BattleView::ResolveTurn(bool show) {
    _turnResolved = true;
    if (BattleIsFinished()) {
        _turnHasResult = false;
        return nullptr;
    }
    _battleProcessor->PlayNextTurn(_turnResult);
    _turnHasResult = true;
    // A turn that is not animated shows nothing of its own; the round end shows where the states went.
    if (!show) return &_turnResult;
    const auto& snapshot = _turnResult.SkillUseResult.SkillActionUseSnapshot;
    // The skill effects on the targets come with the next issue's effect views.
    ApplyStateToVisual(snapshot.BeforeActionSnapshot, snapshot.AfterActionSnapshot, _turnResult.Round, true,
                       false);
    if (auto* visuals = battleVisuals.Get())
        visuals->PlayAfterDamageAnimations(snapshot, DestroyCancellationToken());
    return &_turnResult;
}

Tasks::Task<bool> BattleView::ShowSkillUse(Tasks::CancellationToken token) {
    _battleViewState = BattleViewState::Battle;
    _currentDisplayingSkillIndex = _currentTurn.SkillCounter;
    if (token.IsCancellationRequested()) co_return false;
    _turnResolved = false;
    _turnHasResult = false;
    auto* user = _currentTurn.SkillUser;
    auto* visuals = battleVisuals.Get();
    const bool animated = !skipAnimations && visuals != nullptr && _currentTurn.Skill && user != nullptr &&
                          !user->BattleCharacter().IsDead() && !user->BattleCharacter().SkipNextStep;
    if (animated) {
        co_await visuals->ShowSkillUseAnimation(
            _currentTurn, [this] { return ResolveTurn(true); }, token);
        if (token.IsCancellationRequested()) co_return false;
    }
    // Not animated, or an animation that ended without landing: the turn is resolved at once.
    if (!_turnResolved) ResolveTurn(animated);
    if (!_turnHasResult) co_return false;
    _turnResults.push_back(_turnResult);
    if (user != nullptr && !user->BattleCharacter().IsDead() && !IsInPlayerTeam(user) && visuals != nullptr) {
        // The enemy stands ready again (or the limit passes) before the turn goes on.
        auto* view = visuals->TryGetCharacterViewByActor(user);
        auto* animations = view ? view->AnimationsView.Get() : nullptr;
        float remaining = _timings.maxAnimationTimeReady;
        while (animations != nullptr && remaining > 0.0f &&
               !animations->IsInState(BattleCharacterAnimationsView::ReadyToTakeDamageAnimations)) {
            co_await Tasks::NextFrame(token);
            remaining -= Engine::Time::DeltaTime();
        }
    }
    if (_currentTurn.IsEquipmentTurn && _services.playerInfo) {
        if (const auto& saved = _services.playerInfo->BattleStateData()) saved->EquipmentSkillsUsed = true;
    }
    // The turn-queue strip of the HUD comes with the next issue; without it there is no queue to rebuild.
    co_return true;
}

void BattleView::TryFinishRound() {
    if (!_turnResult.IsLastTurn) return;
    const auto playerTeam = _battleProcessor->PlayerTeamActors();
    const auto enemyTeam = _battleProcessor->EnemyTeamActors();
    for (auto team : {playerTeam, enemyTeam})
        for (auto* actor : team)
            for (const auto& equipment : actor->BattleEquipment()) {
                equipment->TickCooldown();
                equipment->ApplyCooldownToObservable();
            }
    Utils::BattleUtils::CaptureStateSnapshot(playerTeam, enemyTeam, _roundBefore);
    _battleProcessor->TickModifiers(playerTeam, enemyTeam, _roundBefore, _roundAfter);
    for (auto team : {playerTeam, enemyTeam})
        for (auto* actor : team) actor->BattleCharacter().SetIgnoreNegativeEffects(std::nullopt);
    ApplyStateToVisual(_roundBefore, _roundAfter, _turnResult.Round, true, true);
    // The turn-queue strip comes with the next issue: there is no queue to rebuild before the event.
    OnViewFinishedTurn.Invoke(_turnResult);
}

bool BattleView::MedicKitStepApplies() const {
    return !_services.isTest && !IsPvp() && _services.medicKitService != nullptr;
}

Tasks::Task<void> BattleView::WaitForMedicKit(Tasks::CancellationToken token) {
    auto& medicKits = *_services.medicKitService;
    co_await medicKits.TryShowMedicKit();
    if (!medicKits.HealthKitPopupOpened()) co_return;
    bool closed = false;
    auto subscription = medicKits.OnPopupClosed.Subscribe([&closed] { closed = true; });
    while (!closed && medicKits.HealthKitPopupOpened()) co_await Tasks::NextFrame(token);
}

void BattleView::UpdatePveChat() {
    // The HUD's chat panel comes with the next issue; without it there are no phrases to update.
}

Tasks::Task<bool> BattleView::TryShowBattleFinish(Tasks::CancellationToken token) {
    if (!BattleIsFinished()) co_return false;
    const auto& result = _pendingBattleResult ? _pendingBattleResult : _battleProcessor->BattleResult();
    if (!result) co_return false;
    const Core::BattleResult finished = *result;
    const bool playerWon = finished.ResultType == Core::BattleResultType::Win;
    for (auto* actor : _battleProcessor->PlayerTeamActors())
        PlayAnimation(actor, playerWon ? CharacterAnimationType::Win : CharacterAnimationType::Death);
    for (auto* actor : _battleProcessor->EnemyTeamActors())
        PlayAnimation(actor, playerWon ? CharacterAnimationType::Death : CharacterAnimationType::Win);
    ::Core::UI::ViewModel::Detail::PlayViewSound(playerWon ? ::Core::Media::SoundId::BattleWon
                                                           : ::Core::Media::SoundId::BattleLose);
    OnLastTurnPlayed.Invoke(finished);
    if (!skipAnimations) {
        std::vector<Tasks::Task<void>> waits;
        auto* visuals = battleVisuals.Get();
        auto waitTeam = [&](Core::TeamView team, bool won) {
            for (auto* actor : team) {
                auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
                if (view == nullptr || !view->AnimationsView) continue;
                const int state[] = {won ? ::Utils::AnimatorHashes::WinLoop
                                         : ::Utils::AnimatorHashes::LoseLoop};
                waits.push_back(view->AnimationsView.Get()->WaitForState(
                    state, true, _timings.maxAnimationTimeWinLose, token));
            }
        };
        waitTeam(_battleProcessor->PlayerTeamActors(), playerWon);
        waitTeam(_battleProcessor->EnemyTeamActors(), !playerWon);
        co_await Tasks::WhenAll(std::move(waits));
        if (token.IsCancellationRequested()) co_return false;
        co_await Tasks::Delay(std::chrono::milliseconds(_timings.finishBattleDelay), token);
    }
    if (token.IsCancellationRequested()) co_return false;
    OnBattleFinished.Invoke(finished);
    co_return true;
}

void BattleView::SpawnDamage(Battle::UI::DamageUI& damageUI, Engine::Vector3 position, bool isPlayer,
                             const Core::BattleCharacterStateSnapshot& before,
                             const Core::BattleCharacterStateSnapshot& after) {
    using Battle::UI::DamageTextType;
    if (after.Health != before.Health)
        damageUI.Spawn(static_cast<std::int32_t>(after.Health - before.Health), position,
                       after.Health >= before.Health ? DamageTextType::Heal : DamageTextType::Damage,
                       isPlayer);
    const std::int32_t oldDefence = before.TotalDefence();
    const std::int32_t newDefence = after.TotalDefence();
    if (newDefence != oldDefence)
        damageUI.Spawn(
            newDefence - oldDefence, position,
            newDefence >= oldDefence ? DamageTextType::ShieldRestore : DamageTextType::ShieldBreakDamage,
            isPlayer);
}

void BattleView::ApplyStateToVisual(const Core::BattleCharactersStatesSnapshot& before,
                                    const Core::BattleCharactersStatesSnapshot& after, std::uint32_t round,
                                    bool updateViewModifiers, bool showDeathAnimation) {
    ApplyStateToActors(before.SkillUserTeamStates, after.SkillUserTeamStates, round, updateViewModifiers,
                       showDeathAnimation);
    ApplyStateToActors(before.SkillTargetTeamStates, after.SkillTargetTeamStates, round, updateViewModifiers,
                       showDeathAnimation);
}

void BattleView::ApplyStateToActors(const Core::TeamStates& before, const Core::TeamStates& after,
                                    std::uint32_t round, bool updateViewModifiers, bool showDeathAnimation) {
    auto* visuals = battleVisuals.Get();
    auto* damageUI = _damageUI.Get();
    for (const auto& [actor, old] : before) {
        const auto* now = after.Find(actor);
        if (now == nullptr) continue;
        actor->BattleCharacter().ApplySnapshotToObservables(*now, round, updateViewModifiers);
        auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
        auto* point = view && view->ModelWrapper ? view->ModelWrapper.Get()->DamageTextPoint() : nullptr;
        if (damageUI != nullptr && point != nullptr)
            SpawnDamage(*damageUI, point->Position(), IsInPlayerTeam(actor), old, *now);
        const bool died = now->Health == 0 && old.Health != 0;
        if (died && showDeathAnimation) PlayAnimation(actor, CharacterAnimationType::Death);
    }
}

}  // namespace Gameplay::NewBattle::View
