/*
 * Runs a battle on screen: it takes turns one by one from the battle processor, plays their
 * animation, applies the resulting states to fighters and HUD, and reports the end. Initialize
 * connects the collaborators and launches StartBattle, which in turn launches BattleUpdateLoop;
 * the loop awaits ShowTurn for a turn and TryShowBattleFinish when there is none to show. Taps on
 * equipment and chat phrases run as coroutines beside the loop and change the same processor, so
 * the battle may end between any two awaits and is checked again after them. While such a tap
 * redraws the turn queue, _recalculatingQueue holds back the next turn.
 */
#include "Gameplay/NewBattle/View/BattleView.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/GameplaySystem/Actions/Effects/GameplayEffectActions.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Debug.h"
#include "Engine/DebugHeard.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View {

namespace {
void Log(const char* line) {
    Engine::Debug::Log(line);
}
}  // namespace

// Any of these services may stay null, and the view then skips the step that needs it. The
// gameplay services are only looked up when a session exists.
BattleViewServices BattleViewServices::FromRunningGame() {
    BattleViewServices services;
    if (auto config = ::Core::App::GlobalConfig())
        services.battleModuleConfig = config->GetConfigOfType<Battle::BattleModuleConfig>();
    // The callback holds the account manager weakly, so the view does not keep it alive; once it
    // is gone, the answer is that no error is shown.
    if (auto account = ::Core::App::AccountManager())
        services.isInternetErrorShown = [weak = std::weak_ptr(account)] {
            auto held = weak.lock();
            return held && held->IsInternetErrorShown();
        };
    services.isTest = ::Gameplay::GameplayFlow::CurrentGameplaySession() == nullptr;
    if (!services.isTest) {
        services.offersService =
            ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Shop::IOffersService>();
        services.medicKitService =
            ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Battle::MedicKitService>();
        services.chatActionPhrasesManager =
            ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Battle::IChatActionPhrasesManager>();
        services.playerInfo = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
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

// The order of the steps matters: the timings and the processor are set before the visuals read
// them, the UI provider is initialized before its HUD is fetched, and the HUD gets its callbacks
// before the battle starts.
void BattleView::Initialize(Core::BattleType battleType, Engine::Transform* battleTransform,
                            std::shared_ptr<Core::IBattleProcessor> battleProcessor,
                            std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                            std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager,
                            bool markNearActors, BattleViewServices services) {
    // Both checks come before any member is changed, so a call that throws leaves the view as it
    // was.
    if (!battleProcessor) throw std::invalid_argument("BattleView Initialize: battleProcessor");
    if (!battleUIProvider) throw std::invalid_argument("BattleView Initialize: battleUIProvider");
    Log("BattleView Initialize");
    _battleType = battleType;
    _services = std::move(services);
    // A test run drops these two even when the caller passed them in, so no offer and no medic kit
    // can hold up its turns.
    if (_services.isTest) {
        _services.offersService.reset();
        _services.medicKitService.reset();
    }
    _timings = BattleTimings::From(_services.battleModuleConfig.get());
    _battleProcessor = std::move(battleProcessor);
    _battleUIProvider = std::move(battleUIProvider);
    auto* visuals = battleVisuals.Get();
    if (visuals) {
        visuals->SetEnvironment(_services.scene);
        visuals->Initialize(battleTransform, _battleProcessor->PlayerTeamActors(),
                            _battleProcessor->EnemyTeamActors(), markNearActors,
                            _services.battleModuleConfig);
    }
    _battleUIProvider->Initialize();
    _battleUI = _battleUIProvider->GetBattleUI();
    auto* hud = _battleUI.Get();
    if (hud) hud->Show();
    // The HUD's tap target of equipment targeting.
    auto* selectorView = hud ? hud->EquipmentSelectorView() : nullptr;
    // The selector gets the processor by reference, so _battleProcessor has to stay set for as
    // long as the selector is used. The visuals and the tap target may be null here.
    _equipmentTargetSelector =
        std::make_unique<View::EquipmentTargetSelector>(*_battleProcessor, visuals, selectorView);
    // A selection left from an earlier battle would make the first tap on the same piece count as
    // the second one, which cancels.
    _currentSelectedEquipment.reset();
    _selectEquipmentCancellationTokenSource.reset();
    _recalculatingQueue = false;
    // Taken before any debug change is applied, because OnResetButtonClicked puts exactly these
    // values back.
    if (visuals) _initialBattleVisualDebugData = visuals->GetInitialBattleVisualDebugData(hud);
    _turnResults.clear();
    _damageUI = _battleUIProvider->GetDamageUI();
    _battleChatManager = std::move(chatManager);
    if (hud)
        hud->Initialize(
            _battleType, _battleProcessor.get(), this, _damageUI.Get(),
            [this](const Core::BattleEquipmentPtr& equipment) { OnEquipmentButtonClicked(equipment); },
            [this](const Battle::Chat::ActionPhraseData& phrase) { OnActionPhraseClicked(phrase); },
            _battleChatManager);
    if (hud)
        hud->InitializeMedicKitButton(
            std::dynamic_pointer_cast<Battle::MedicKitService>(_services.medicKitService));
    if (hud) hud->InitializeChatPhrasesButton(_services.chatActionPhrasesManager);
    // The event can fire in the middle of a turn that is still being shown, so the result is only
    // stored here. TryShowBattleFinish picks it up once the loop has no turn left to show.
    _processorFinished = _battleProcessor->OnBattleFinished.Subscribe(
        [this](const Core::BattleResult& result) { _pendingBattleResult = result; });
    // Room for the battle's storage now, not during play.
    const std::size_t fighters =
        std::max(_battleProcessor->PlayerTeamActors().size(), _battleProcessor->EnemyTeamActors().size());
    // PlayNextTurn fills this one kept object by reference, turn after turn, which is why its
    // lists are given their room here.
    auto& use = _turnResult.SkillUseResult.SkillActionUseSnapshot;
    use.SkillUseData.Targets.reserve(fighters);
    use.BeforeActionSnapshot.Reserve(fighters);
    use.AfterActionSnapshot.Reserve(fighters);
    _currentTurn.Targets.reserve(fighters);
    _roundBefore.Reserve(fighters);
    _roundAfter.Reserve(fighters);
    _turnResults.reserve(64);
    _logLine.reserve(64);
    // Fighters may enter the battle with modifiers already on them, and the next redraw comes only
    // with a state change.
    DrawVFXModifiers();
    // Started last, because the coroutine and the loop it launches read nearly everything set
    // above.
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

// Stops what could still call back into this object: the queue's fade tweens, which carry this as
// their tag, an equipment use that waits for a target, and the processor's finish event.
void BattleView::OnDestroy() {
    Engine::Tweens::KillByTag(this);
    if (_selectEquipmentCancellationTokenSource) _selectEquipmentCancellationTokenSource->Cancel();
    _processorFinished.Unsubscribe();
}

// Needs a processor, so it may only be called after Initialize.
bool BattleView::BattleIsFinished() const {
    return _battleProcessor->BattleFinished();
}

// Without an offers service the answer is false, so the waits in ShowTurn pass at once.
bool BattleView::IsShowingOffer() const {
    return _services.offersService && _services.offersService->IsShowingOffer();
}

// Compares by address. Callers take a fighter that is not found here for an enemy.
bool BattleView::IsInPlayerTeam(const Core::IBattleActor* actor) const {
    for (auto* member : _battleProcessor->PlayerTeamActors())
        if (member == actor) return true;
    return false;
}

// Starts the animation without waiting for it; a fighter without a view or an animations view is
// passed over.
void BattleView::PlayAnimation(Core::IBattleActor* actor, CharacterAnimationType type) {
    auto* visuals = battleVisuals.Get();
    auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
    if (view == nullptr || !view->AnimationsView) return;
    view->AnimationsView.Get()->TriggerAnimation(type, DestroyCancellationToken()).Forget();
}

// Covers both teams, not just the enemies. A fighter who is dead at the start never goes from some
// health to none, so ApplyStateToActors would not trigger the death animation for it.
void BattleView::TryPlayDeadEnemiesAnimation() {
    for (auto team : {_battleProcessor->PlayerTeamActors(), _battleProcessor->EnemyTeamActors()})
        for (auto* actor : team)
            if (actor->BattleCharacter().IsDead()) PlayAnimation(actor, CharacterAnimationType::Death);
}

Tasks::Task<void> BattleView::StartBattle(Tasks::CancellationToken token) {
    Log("[BATTLE] Wait for battle start");
    co_await _battleProcessor->WaitForBattleStart();
    // The wait above takes no token, so the view may have been destroyed in the meantime.
    if (token.IsCancellationRequested()) co_return;
    Log("[BATTLE] Battle started");
    TryPlayDeadEnemiesAnimation();
    // Without animation this call has no delay to wait for, so it need not be awaited.
    UpdateTurnsQueue(false, token).Forget();
    // The chat runs in every battle type but PvP, while the phrases are refreshed here for PvE
    // alone.
    if (!IsPvp() && _battleChatManager) {
        _battleChatManager->Start(_battleProcessor->CurrentRound());
        if (_battleType == Core::BattleType::PvE) UpdatePveChat();
    }
    // The loop begins by waiting a frame, so the equipment panel is shown and the listeners of
    // OnBattleStarted have run before the first turn is taken.
    BattleUpdateLoop(token).Forget();
    if (!IsPvp())
        if (auto* panel = EquipmentPanel()) panel->Show();
    OnBattleStarted.Invoke();
}

Tasks::Task<void> BattleView::BattleUpdateLoop(Tasks::CancellationToken token) {
    Log("[BATTLE] Battle update loop started");
    co_await Tasks::NextFrame(token);
    while (!token.IsCancellationRequested()) {
        // The processor is asked for a next turn only while the battle is on. A running chat
        // dialog holds the turn back in the next line, and the loop then idles frame by frame.
        const bool hasTurn = !_battleProcessor->BattleFinished() && _battleProcessor->HasNextTurn();
        if (hasTurn && !(_battleChatManager && _battleChatManager->IsPlayingDialog())) {
            // This only reads the coming turn; it is played later, by PlayNextTurn in ResolveTurn.
            _currentTurn = _battleProcessor->GetNextTurnData();
            const auto counter = _currentTurn.SkillCounter;
            LogTurnLine("[BATTLE] Show turn started ", counter);
            co_await ShowTurn(token);
            if (token.IsCancellationRequested()) co_return;
            LogTurnLine("[BATTLE] Show turn finished ", counter);
            // Goes straight to the next turn without an extra frame between the two.
            continue;
        }
        // Reached when no turn can be shown. A battle that is still on, or one that has finished
        // without a result yet, gives false, and the loop tries again in the next frame.
        if (co_await TryShowBattleFinish(token) || token.IsCancellationRequested()) co_return;
        co_await Tasks::NextFrame(token);
    }
}

void BattleView::LogTurnLine(const char* text, std::uint32_t counter) {
    // Made only for a listener, into one kept buffer: a turn's lines make nothing on the heap.
    if (!Engine::DebugIsHeard()) return;
    _logLine.assign(text);
    // The largest 32-bit counter, 4294967295, has ten digits, so twelve places are enough. No
    // terminator is needed, as the text is appended up to the end pointer.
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
    // The wait above matters because an equipment or phrase tap may be fading the queue; showing a
    // skill in it now would collide with the rebuild.
    Log("[BATTLE] Showing turn Step 1.4. Wait for queue recalculate finished");
    Log("[BATTLE] Showing turn Step 2. Wait for blockers before finished");
    Log("[BATTLE] Showing turn Step 3. Show skill use started");
    const bool hasResult = co_await ShowSkillUse(token);
    Log("[BATTLE] Showing turn Step 4. Show skill use finished");
    if (token.IsCancellationRequested()) co_return;
    // The battle ended before this turn was resolved, for instance through an equipment tap, so
    // nothing is left to show. A turn that ended the battle itself has a result and still passes
    // the waits in step 7.
    if (!hasResult && BattleIsFinished()) co_return;
    if (!BattleIsFinished()) {
        Log("[BATTLE] Showing turn Step 5. Try finish round started");
        // Only a round's last turn has anything to finish; the others cost no task frame.
        if (hasResult && _turnResult.IsLastTurn) co_await TryFinishRound(token);
        if (token.IsCancellationRequested()) co_return;
        Log("[BATTLE] Showing turn Step 6. Try finish round finished");
        // Asked again because the modifiers that tick at the round's end can finish the battle
        // too.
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

// Plays the turn in the processor, and is the one place that does so. The skill animation calls it
// back when the skill lands; ShowSkillUse calls it directly when that did not happen. The returned
// pointer leads to _turnResult and holds good until the next turn overwrites it; null means that
// the battle was over before the turn could be played.
const Core::TurnResult* BattleView::ResolveTurn(bool show) {
    // Set even when there is no result, so that ShowSkillUse does not resolve the same turn a
    // second time after the animation.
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
    const auto& use = snapshot.SkillUseData;
    if (use.Skill && use.Skill->Data)
        SpawnSkillVfx(use.Skill->Data->Visual(), use.SkillUser, use.SkillTargetTeam);
    // The last argument keeps this call from starting death animations; the visuals receive the
    // same snapshot a few lines down.
    ApplyStateToVisual(snapshot.BeforeActionSnapshot, snapshot.AfterActionSnapshot, _turnResult.Round, true,
                       false);
    DrawUIModifiers();
    if (auto* visuals = battleVisuals.Get())
        visuals->PlayAfterDamageAnimations(snapshot, DestroyCancellationToken());
    return &_turnResult;
}

// Gives true when the turn was played, even if it ended the battle, and false when it was
// cancelled or the battle was over first. TryFinishRound relies on this, since _turnResult keeps
// the previous turn's data when nothing was played.
Tasks::Task<bool> BattleView::ShowSkillUse(Tasks::CancellationToken token) {
    _battleViewState = BattleViewState::Battle;
    _currentDisplayingSkillIndex = _currentTurn.SkillCounter;
    if (token.IsCancellationRequested()) co_return false;
    // Both flags are cleared before the animation starts, so whatever they say afterwards belongs
    // to this turn.
    _turnResolved = false;
    _turnHasResult = false;
    auto* user = _currentTurn.SkillUser;
    auto* visuals = battleVisuals.Get();
    // A dead user, or one who has to skip the step, gets no animation. The turn is still resolved
    // further down, because the processor moves on only when PlayNextTurn is called.
    const bool animated = !skipAnimations && visuals != nullptr && _currentTurn.Skill && user != nullptr &&
                          !user->BattleCharacter().IsDead() && !user->BattleCharacter().SkipNextStep;
    if (animated) {
        ShowSkillUserRing(user);
        if (auto* queue = TurnsQueueView()) {
            // An equipment turn is shown on its own, while other turns are looked up in the queue
            // by their skill counter.
            if (_currentTurn.IsEquipmentTurn)
                queue->ShowEquipmentSkill();
            else
                queue->TryShowCurrentSkill(_currentDisplayingSkillIndex);
        }
        co_await visuals->ShowSkillUseAnimation(
            _currentTurn, [this] { return ResolveTurn(true); }, token);
        if (token.IsCancellationRequested()) co_return false;
    }
    // Not animated, or an animation that ended without landing: the turn is resolved at once.
    if (!_turnResolved) ResolveTurn(animated);
    if (!_turnHasResult) co_return false;
    // Stores a copy, as _turnResult is filled anew by the next turn.
    _turnResults.push_back(_turnResult);
    // Only a living enemy is waited for; a dead one would not come back to the ready state and
    // would use up the whole limit.
    if (user != nullptr && !user->BattleCharacter().IsDead() && !IsInPlayerTeam(user) && visuals != nullptr) {
        // The enemy stands ready again (or the limit passes) before the turn goes on.
        auto* view = visuals->TryGetCharacterViewByActor(user);
        auto* animations = view ? view->AnimationsView.Get() : nullptr;
        // Time is counted down in seconds by the frame time: with the default of 5.0 and frames of
        // 0.02 s, the wait gives up after about 250 frames.
        float remaining = _timings.maxAnimationTimeReady;
        while (animations != nullptr && remaining > 0.0f &&
               !animations->IsInState(BattleCharacterAnimationsView::ReadyToTakeDamageAnimations)) {
            co_await Tasks::NextFrame(token);
            remaining -= Engine::Time::DeltaTime();
        }
    }
    // Records in the player's battle state that equipment has been used. Without player info or a
    // state there is nowhere to write it, and the step is skipped.
    if (_currentTurn.IsEquipmentTurn && _services.playerInfo) {
        if (const auto& saved = _services.playerInfo->BattleStateData()) saved->EquipmentSkillsUsed = true;
    }
    if (BattleIsFinished()) co_return true;
    const auto& snapshot = _turnResult.SkillUseResult.SkillActionUseSnapshot;
    // The processor compares the states before and after the skill; only when it asks for a new
    // order is the queue faded out and rebuilt, which costs about a second.
    if (_battleProcessor->IsNeedToRecalculateQueue(snapshot.BeforeActionSnapshot,
                                                   snapshot.AfterActionSnapshot))
        co_await UpdateTurnsQueue(true, token);
    co_return true;
}

// Runs the round's end in a fixed order: cooldowns, a snapshot, the modifiers' tick, a second
// snapshot, then the display of the difference between the two.
Tasks::Task<void> BattleView::TryFinishRound(Tasks::CancellationToken token) {
    // Only a round's last turn ends it; a PvP turn never does (the server ticks the modifiers).
    if (!_turnResult.IsLastTurn) co_return;
    const auto playerTeam = _battleProcessor->PlayerTeamActors();
    const auto enemyTeam = _battleProcessor->EnemyTeamActors();
    for (auto team : {playerTeam, enemyTeam})
        for (auto* actor : team)
            for (const auto& equipment : actor->BattleEquipment()) {
                // The tick changes the cooldown itself, and the next call passes the new value on
                // to whoever observes it.
                equipment->TickCooldown();
                equipment->ApplyCooldownToObservable();
            }
    // The snapshot has to be taken before the modifiers tick, or their damage and healing would
    // not show up as a difference.
    Utils::BattleUtils::CaptureStateSnapshot(playerTeam, enemyTeam, _roundBefore);
    _battleProcessor->TickModifiers(playerTeam, enemyTeam, _roundBefore, _roundAfter);
    // Cleared only after the tick, so the setting still holds while this round's modifiers are
    // applied.
    for (auto team : {playerTeam, enemyTeam})
        for (auto* actor : team) actor->BattleCharacter().SetIgnoreNegativeEffects(std::nullopt);
    // Here death animations are switched on: a fighter can lose its last health to a modifier,
    // with no skill animation around it.
    ApplyStateToVisual(_roundBefore, _roundAfter, _turnResult.Round, true, true);
    DrawUIModifiers();
    if (!BattleIsFinished() && _battleProcessor->IsNeedToRecalculateQueue(_roundBefore, _roundAfter))
        co_await UpdateTurnsQueue(true, token);
    if (token.IsCancellationRequested()) co_return;
    // Comes once a round, with the result of its last turn, and only after the queue has been
    // redrawn.
    OnViewFinishedTurn.Invoke(_turnResult);
}

// WaitForMedicKit uses the service without a null check of its own, so this has to be asked first.
bool BattleView::MedicKitStepApplies() const {
    return !_services.isTest && !IsPvp() && _services.medicKitService != nullptr;
}

Tasks::Task<void> BattleView::WaitForMedicKit(Tasks::CancellationToken token) {
    auto& medicKits = *_services.medicKitService;
    co_await medicKits.TryShowMedicKit();
    // The service may decide not to open the popup; waiting for it to close would then be
    // pointless.
    if (!medicKits.HealthKitPopupOpened()) co_return;
    bool closed = false;
    // The event and the popup's state are both watched: if the popup closed and opened again
    // between two frames, only the event would tell. The handler writes to a local of this
    // coroutine and must not outlive it.
    auto subscription = medicKits.OnPopupClosed.Subscribe([&closed] { closed = true; });
    while (!closed && medicKits.HealthKitPopupOpened()) co_await Tasks::NextFrame(token);
}

void BattleView::UpdatePveChat() {
    if (_services.isTest || IsPvp()) return;
    auto* hud = _battleUI.Get();
    if (auto* panel = hud ? hud->ChatPanel() : nullptr)
        panel->UpdatePhrases(_battleProcessor->CurrentRound());
}

// Gives true once the end has been shown and reported, which stops the loop. False means that the
// battle is still on, that no result has arrived, or that the view was cancelled.
Tasks::Task<bool> BattleView::TryShowBattleFinish(Tasks::CancellationToken token) {
    if (!BattleIsFinished()) co_return false;
    // The result that came with the event goes first; the processor's own is used when the event
    // brought none.
    const auto& result = _pendingBattleResult ? _pendingBattleResult : _battleProcessor->BattleResult();
    if (!result) co_return false;
    // A copy, because the value is needed again after several awaits.
    const Core::BattleResult finished = *result;
    // Ends a target choice that is still open, as its equipment can no longer be used.
    if (_selectEquipmentCancellationTokenSource) _selectEquipmentCancellationTokenSource->Cancel();
    const bool playerWon = finished.ResultType == Core::BattleResultType::Win;
    // The whole team plays the same animation, so in a lost battle fighters who still stand play
    // their death too.
    for (auto* actor : _battleProcessor->PlayerTeamActors())
        PlayAnimation(actor, playerWon ? CharacterAnimationType::Win : CharacterAnimationType::Death);
    for (auto* actor : _battleProcessor->EnemyTeamActors())
        PlayAnimation(actor, playerWon ? CharacterAnimationType::Death : CharacterAnimationType::Win);
    ::Core::UI::ViewModel::Detail::PlayViewSound(playerWon ? ::Core::Media::SoundId::BattleWon
                                                           : ::Core::Media::SoundId::BattleLose);
    if (!IsPvp()) {
        if (auto* panel = EquipmentPanel()) panel->Hide();
        auto* hud = _battleUI.Get();
        if (auto* chat = hud ? hud->ChatPanel() : nullptr) chat->HideChat();
    }
    // Fires before the final animations have been waited for; OnBattleFinished follows after them
    // and the delay.
    OnLastTurnPlayed.Invoke(finished);
    if (!skipAnimations) {
        std::vector<Tasks::Task<void>> waits;
        auto* visuals = battleVisuals.Get();
        auto waitTeam = [&](Core::TeamView team, bool won) {
            for (auto* actor : team) {
                auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
                // A fighter without animations is left out, so it adds nothing to the wait.
                if (view == nullptr || !view->AnimationsView) continue;
                const int state[] = {won ? ::Utils::AnimatorHashes::WinLoop
                                         : ::Utils::AnimatorHashes::LoseLoop};
                waits.push_back(view->AnimationsView.Get()->WaitForState(
                    state, true, _timings.maxAnimationTimeWinLose, token));
            }
        };
        waitTeam(_battleProcessor->PlayerTeamActors(), playerWon);
        waitTeam(_battleProcessor->EnemyTeamActors(), !playerWon);
        // All fighters are waited for together, so the limit counts once and not per fighter. With
        // the defaults, the end is reported about 5 + 2 = 7 seconds later at most.
        co_await Tasks::WhenAll(std::move(waits));
        if (token.IsCancellationRequested()) co_return false;
        co_await Tasks::Delay(std::chrono::milliseconds(_timings.finishBattleDelay), token);
    }
    if (token.IsCancellationRequested()) co_return false;
    OnBattleFinished.Invoke(finished);
    co_return true;
}

// Health and defence are compared separately, so one hit can spawn two numbers. If health goes
// from 50 to 38 and defence from 10 to 4, a Damage text with -12 and a ShieldBreakDamage text with
// -6 appear.
void BattleView::SpawnDamage(Battle::UI::DamageUI& damageUI, Engine::Vector3 position, bool isPlayer,
                             const Core::BattleCharacterStateSnapshot& before,
                             const Core::BattleCharacterStateSnapshot& after) {
    using Battle::UI::DamageTextType;
    // The difference is turned into a signed number, so a loss is passed on as a negative value.
    // Equal values spawn nothing.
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

// Treats the user's and the target's side alike, then redraws the effects of the modifiers once
// for both.
void BattleView::ApplyStateToVisual(const Core::BattleCharactersStatesSnapshot& before,
                                    const Core::BattleCharactersStatesSnapshot& after, std::uint32_t round,
                                    bool updateViewModifiers, bool showDeathAnimation) {
    ApplyStateToActors(before.SkillUserTeamStates, after.SkillUserTeamStates, round, updateViewModifiers,
                       showDeathAnimation);
    ApplyStateToActors(before.SkillTargetTeamStates, after.SkillTargetTeamStates, round, updateViewModifiers,
                       showDeathAnimation);
    DrawVFXModifiers();
}

void BattleView::ApplyStateToActors(const Core::TeamStates& before, const Core::TeamStates& after,
                                    std::uint32_t round, bool updateViewModifiers, bool showDeathAnimation) {
    auto* visuals = battleVisuals.Get();
    auto* damageUI = _damageUI.Get();
    for (const auto& [actor, old] : before) {
        const auto* now = after.Find(actor);
        // A fighter who is missing from the later snapshot keeps what is shown now.
        if (now == nullptr) continue;
        // Observers get the new values even when the fighter has no view; the view is needed only
        // for the numbers and animations below.
        actor->BattleCharacter().ApplySnapshotToObservables(*now, round, updateViewModifiers);
        auto* view = visuals ? visuals->TryGetCharacterViewByActor(actor) : nullptr;
        auto* point = view && view->ModelWrapper ? view->ModelWrapper.Get()->DamageTextPoint() : nullptr;
        if (damageUI != nullptr && point != nullptr)
            SpawnDamage(*damageUI, point->Position(), IsInPlayerTeam(actor), old, *now);
        // Only the step from some health to none counts: 12 to 0 is a death, 0 to 0 is not. The
        // death is thus not replayed when later snapshots show the same dead fighter.
        const bool died = now->Health == 0 && old.Health != 0;
        // The stat plate goes away on every death, whether or not the death animation is started
        // from here.
        if (died && damageUI != nullptr)
            if (auto* drawer = damageUI->GetStatsDrawer(*actor)) drawer->GetGameObject()->SetActive(false);
        if (died && showDeathAnimation) PlayAnimation(actor, CharacterAnimationType::Death);
    }
}

UI::BattleTurnsQueueView* BattleView::TurnsQueueView() const {
    auto* hud = _battleUI.Get();
    return hud ? hud->BattleTurnsQueueView() : nullptr;
}

UI::Drawers::EquipmentBattlePanel* BattleView::EquipmentPanel() const {
    auto* hud = _battleUI.Get();
    return hud ? hud->EquipmentBattlePanel() : nullptr;
}

// Rebuilds the queue from the processor's current order. When animated, it fades out, swaps the
// entries while they are invisible, and fades back in.
Tasks::Task<void> BattleView::UpdateTurnsQueue(bool animated, Tasks::CancellationToken token) {
    auto* queue = TurnsQueueView();
    if (queue == nullptr) co_return;
    // The HUD can be destroyed during the delays, so the queue is reached through this reference
    // and tested again after the first wait.
    Engine::Ref<UI::BattleTurnsQueueView> held(queue);
    auto fade = [this, held](float to) {
        auto* group = held ? held.Get()->CanvasGroup() : nullptr;
        if (group == nullptr) return;
        // The tween runs on after this lambda has returned, so it too must check that the canvas
        // group still exists.
        Engine::Ref<Engine::CanvasGroup> target(group);
        Engine::TweenOptions options;
        // This tag lets OnDestroy kill the fades.
        options.tag = this;
        Engine::Tweens::To(
            group->Alpha(), to, 0.5f,
            [target](float alpha) {
                if (auto* live = target.Get()) live->SetAlpha(alpha);
            },
            nullptr, options);
    };
    if (animated) {
        fade(0.0f);
        // Matches the 0.5 seconds of the tween, so the entries change only once the queue has
        // faded out.
        co_await Tasks::Delay(std::chrono::milliseconds(500), token);
    }
    if (BattleIsFinished() || !held) co_return;
    held.Get()->UpdateTurnsQueue(_battleProcessor->StrategyRoundTurnsData());
    // Must follow the rebuild, because the skill is looked up among the new entries.
    held.Get()->TryShowCurrentSkill(_battleProcessor->GetNextTurnData().SkillCounter);
    if (animated) {
        fade(1.0f);
        co_await Tasks::Delay(std::chrono::milliseconds(500), token);
    } else if (auto* group = held.Get()->CanvasGroup()) {
        // Sets full opacity directly, as no fade is run to bring it there.
        group->SetAlpha(1.0f);
    }
}

// Used by the taps, which run beside the loop and so need the flag to hold back the next turn. The
// loop awaits UpdateTurnsQueue itself and needs no flag.
Tasks::Task<void> BattleView::RecalculateQueue(Tasks::CancellationToken token) {
    _recalculatingQueue = true;
    try {
        co_await UpdateTurnsQueue(true, token);
    } catch (...) {
        // Without this reset an exception would leave the flag set, and ShowTurn would wait for
        // the queue without end.
        _recalculatingQueue = false;
        throw;
    }
    _recalculatingQueue = false;
}

// Spawns the effects once for each target that has a model. The source may be null or have no
// view; a null source model is then passed on.
void BattleView::SpawnSkillVfx(const IBattleSkillVisual& skillVisual, Core::IBattleActor* source,
                               Core::TeamView targets) {
    auto* visuals = battleVisuals.Get();
    // Nothing to show: the effect records are not even looked up.
    if (visuals == nullptr || skillVisual.VFXSpawnDataIds().empty()) return;
    auto* sourceView = source ? visuals->TryGetCharacterViewByActor(source) : nullptr;
    auto* sourceModel = sourceView ? sourceView->ModelWrapper.Get() : nullptr;
    for (auto* target : targets) {
        auto* view = visuals->TryGetCharacterViewByActor(target);
        auto* model = view ? view->ModelWrapper.Get() : nullptr;
        if (model == nullptr) continue;
        ::Core::Gameplay::GameplaySystem::Actions::Effects::BattleSkillVFXSpawnAction::SpawnVfx(
            skillVisual, *model, sourceModel, true);
    }
}

void BattleView::DrawUIModifiers() {
    auto* damageUI = _damageUI.Get();
    if (damageUI == nullptr) return;
    for (auto team : {_battleProcessor->PlayerTeamActors(), _battleProcessor->EnemyTeamActors()})
        for (auto* actor : team)
            if (auto* drawer = damageUI->GetStatsDrawer(*actor))
                if (auto* modifiers = drawer->ModifiersDrawer()) modifiers->DrawViewModifiers();
}

// Initialize calls this before the first turn, and each state change calls it again through
// ApplyStateToVisual.
void BattleView::DrawVFXModifiers() {
    auto* visuals = battleVisuals.Get();
    if (visuals == nullptr || !_battleProcessor) return;
    for (auto team : {_battleProcessor->PlayerTeamActors(), _battleProcessor->EnemyTeamActors()})
        for (auto* actor : team)
            if (auto* view = visuals->TryGetCharacterViewByActor(actor))
                if (auto* modifiers = view->ModifiersVfxView.Get()) modifiers->DrawModifiers();
}

void BattleView::ShowSkillUserRing(Core::IBattleActor* user) {
    auto* visuals = battleVisuals.Get();
    auto* view = visuals ? visuals->TryGetCharacterViewByActor(user) : nullptr;
    if (auto* ring = view ? view->BattleCharacterRing.Get() : nullptr)
        ring->ShowUsingSkill(DestroyCancellationToken()).Forget();
}

// Each tap cancels the use before it and starts its own. When the same piece is tapped twice, the
// first use ends at its cancelled token without touching the selection, and the second finds the
// piece still selected and takes it back.
void BattleView::OnEquipmentButtonClicked(const std::shared_ptr<Core::BattleEquipment>& equipment) {
    if (!equipment || !equipment->IsReady()) return;
    // Cancelled before it is replaced, since emplace destroys the old source and a use still
    // waiting on it would not be told.
    if (_selectEquipmentCancellationTokenSource) _selectEquipmentCancellationTokenSource->Cancel();
    _selectEquipmentCancellationTokenSource.emplace();
    // The use ends with whichever comes first, the next tap or the destruction of this view.
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(
        _selectEquipmentCancellationTokenSource->Token(), DestroyCancellationToken());
    // The linked source lives as long as the use.
    auto use = [](BattleView* view, std::shared_ptr<Core::BattleEquipment> piece,
                  Tasks::CancellationTokenSource source) -> Tasks::Task<void> {
        co_await view->UseEquipment(std::move(piece), source.Token());
    };
    // Everything is passed as a parameter, because parameters are kept in the coroutine's frame
    // while a lambda's captures would be gone once this function returns.
    use(this, equipment, std::move(linked)).Forget();
}

Tasks::Task<void> BattleView::UseEquipment(std::shared_ptr<Core::BattleEquipment> battleEquipment,
                                           Tasks::CancellationToken token) {
    // Checked before the selection is touched, so a tap that comes too late changes nothing on the
    // panel.
    if (IsPvp() || BattleIsFinished() || !battleEquipment || !battleEquipment->Data) co_return;
    auto* panel = EquipmentPanel();
    if (battleEquipment == _currentSelectedEquipment) {
        // A second tap on the piece whose target is being chosen cancels the choice.
        if (_equipmentTargetSelector) _equipmentTargetSelector->CancelSelectingTarget();
        if (panel) panel->UpdateSelectedState(nullptr);
        _currentSelectedEquipment.reset();
        co_return;
    }
    _currentSelectedEquipment = battleEquipment;
    if (panel) panel->UpdateSelectedState(battleEquipment.get());
    const auto& data = battleEquipment->Data;
    const auto skill = data ? data->EquipmentSkill() : nullptr;
    const auto enemies = _battleProcessor->EnemyTeamActors();
    std::vector<Core::IBattleActor*> targets;
    // A skill for multiple targets takes all enemies at once and asks for no choice.
    if (skill && skill->TargetType() == Battle::Skills::SkillTargetType::Multiple) {
        targets.assign(enemies.begin(), enemies.end());
    } else {
        const std::uint32_t index = co_await _equipmentTargetSelector->WaitForTargetSelect(*data, token);
        // An index outside the team means that nobody was chosen: with three enemies, 0 to 2 count
        // and anything else leaves the list empty.
        if (!token.IsCancellationRequested() && index < enemies.size()) targets.push_back(enemies[index]);
    }
    // Cancelled: the next tap, or the end of the battle, takes over the selection.
    if (token.IsCancellationRequested() || targets.empty()) co_return;
    // Takes effect at once, beside the loop, even while a turn is being animated; ResolveTurn
    // therefore checks for a finished battle before it plays that turn.
    const auto result = _battleProcessor->UseEquipment(*data, targets);
    const auto& snapshot = result.SkillActionUseSnapshot;
    ApplyStateToVisual(snapshot.BeforeActionSnapshot, snapshot.AfterActionSnapshot,
                       _battleProcessor->CurrentRound(), true, true);
    if (skill) {
        const auto players = _battleProcessor->PlayerTeamActors();
        // Equipment has no user of its own, so the first fighter of the player's team stands in as
        // the source of the effects.
        SpawnSkillVfx(skill->Visual(), players.empty() ? nullptr : players.front(), targets);
    }
    DrawUIModifiers();
    // The panel is fetched anew, because the HUD may have gone while the target was being chosen.
    if (auto* still = EquipmentPanel()) still->ResetSelectedState();
    // The cooldown restarts from the current round, and only then is it published; the other way
    // round, the old value would be shown.
    battleEquipment->ResetCooldown(_battleProcessor->CurrentRound());
    battleEquipment->ApplyCooldownToObservable();
    if (!BattleIsFinished() && _battleProcessor->IsNeedToRecalculateQueue(snapshot.BeforeActionSnapshot,
                                                                          snapshot.AfterActionSnapshot))
        co_await RecalculateQueue(token);
    // While the queue was being redrawn, another piece may have been tapped; its selection must
    // not be cleared here.
    if (_currentSelectedEquipment == battleEquipment) _currentSelectedEquipment.reset();
}

void BattleView::OnActionPhraseClicked(const Battle::Chat::ActionPhraseData& actionPhrase) {
    UseActionPhrase(actionPhrase).Forget();
}

// Takes the phrase by value, as the caller's reference need not last beyond the first await.
Tasks::Task<void> BattleView::UseActionPhrase(Battle::Chat::ActionPhraseData actionPhrase) {
    if (BattleIsFinished()) co_return;
    // A phrase is aimed at the whole enemy team, so no target has to be chosen.
    const auto result = _battleProcessor->UseActionPhrase(actionPhrase, _battleProcessor->EnemyTeamActors());
    const auto& snapshot = result.SkillActionUseSnapshot;
    ApplyStateToVisual(snapshot.BeforeActionSnapshot, snapshot.AfterActionSnapshot,
                       _battleProcessor->CurrentRound(), true, true);
    DrawUIModifiers();
    if (!BattleIsFinished() && _battleProcessor->IsNeedToRecalculateQueue(snapshot.BeforeActionSnapshot,
                                                                          snapshot.AfterActionSnapshot))
        co_await RecalculateQueue(DestroyCancellationToken());
}

void BattleView::OnBattleVisualDebugDataChanged(const Dev::UI::BattleVisualDebugData& data) {
    if (auto* visuals = battleVisuals.Get()) visuals->ApplyVisualDebugData(data, _battleUI.Get());
}

// Goes the same way as an edit in the debug panel, with the values saved in Initialize.
void BattleView::OnResetButtonClicked() {
    OnBattleVisualDebugDataChanged(_initialBattleVisualDebugData);
}

}  // namespace Gameplay::NewBattle::View
