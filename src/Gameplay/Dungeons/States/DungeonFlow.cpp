/*
 * Takes a station battle from the resting state through loading to the fight and hands its outcome
 * to the dungeon service. Loading swaps the current location for the station's scenes and requests
 * the battle transition itself; the battle state plays an optional cinematic, starts the battle
 * and waits for a callback from its view. Both working states hold a copy of one context with the
 * service, the environment and the screens. Errors during entry are reported to the service, while
 * cancellation ends the entry silently.
 */
#include "Gameplay/Dungeons/States/DungeonFlow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Tasks/Waits.h"

namespace Gameplay::Dungeons {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

// A failure of a state's entry (not a cancellation): the dungeon goes back to the lobby.
void ReportStartFailure(DungeonService* service, const std::exception& error) {
    if (service) service->OnStationStartFailed(error.what());
}

}  // namespace

// ---- loading ----

Tasks::Task<void> DungeonLoadingState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    // The copy lives in the coroutine frame, so the environment stays alive across the waits
    // below.
    const auto context = _context;
    try {
        // Thrown inside the try so that a missing environment is reported to the service like any
        // other failed start.
        if (!context.environment) throw std::logic_error("DungeonLoadingState: no flow environment");
        context.environment->SwitchLocationUiToEmpty();
        co_await context.environment->UnloadCurrentLocationAsync();
        if (token.IsCancellationRequested()) co_return;
        // Looked up after the unload, so a missing station is found when the old location is
        // already gone; the failure report has to bring the player back.
        const auto* station = context.service->CurrentStationConfig();
        if (!station) throw std::logic_error("DungeonLoadingState: no current station");
        auto load = LoadScene(context, station->LocationSceneKey, token);
        co_await context.environment->ShowLoadingWhileExecuting(std::move(load));
        // LoadScene returns normally when cancelled, so without this check a half-loaded location
        // would get its screen flow.
        if (token.IsCancellationRequested()) co_return;
        context.environment->CreateUIFlow(true);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        ReportStartFailure(context.service, error);
        // Keeps a failed load from reaching the transition to the battle below.
        co_return;
    }
    RequestTransition(DungeonFlow::DungeonBattleTransition);
}

Tasks::Task<void> DungeonLoadingState::LoadScene(const DungeonStateContext& context, std::string locationKey,
                                                 Tasks::CancellationToken token) {
    // The context is a reference into the caller's frame; the environment is held here by its own
    // shared pointer for the length of the load.
    const auto environment = context.environment;
    environment->ClearHiddenUI();
    const auto scene = environment->LocationSceneOf(locationKey);
    // The bundles are brought local before the first scene that needs them is loaded.
    co_await environment->PreloadLocationBundles(scene, token);
    if (token.IsCancellationRequested()) co_return;
    for (std::size_t i = 0; i < scene.scenes.size(); ++i) {
        // The flag is false for index 0 and true after it: three scenes load as single, additive,
        // additive.
        co_await environment->LoadSceneAsync(scene.scenes[i], i > 0);
        if (token.IsCancellationRequested()) co_return;
        // A frame also passes after the last scene, so the triggers are made one frame after it
        // has loaded.
        co_await Tasks::NextFrame(token);
        if (token.IsCancellationRequested()) co_return;
    }
    if (!scene.triggersKey.empty()) environment->InitializeLocationTriggers(scene.triggersKey);
}

// ---- battle ----

Tasks::Task<void> DungeonBattleState::OnEnter(Tasks::CancellationToken token) {
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    const auto context = _context;
    // A copy kept by the state; the cinematic lookup below searches it, so it must be set before
    // that call.
    _dungeonConfig = context.service->ClientConfig();
    try {
        if (!context.environment) throw std::logic_error("DungeonBattleState: no flow environment");
        co_await ShowDungeonCinematic(token);
        if (token.IsCancellationRequested()) co_return;
        // The environment keeps the callback until the battle view ends. A weak pointer lets the
        // state go in the meantime; the callback then does nothing.
        std::weak_ptr<FlowState> self = weak_from_this();
        // Named before the co_await: GCC 12 mishandles the temporaries of a co_await operand.
        std::function<void(const StationBattleResult&)> finished = [self](const StationBattleResult& result) {
            if (auto live = std::static_pointer_cast<DungeonBattleState>(self.lock()))
                live->OnViewBattleSequenceFinished(result);
        };
        const bool started = co_await context.environment->StartDungeonBattle(std::move(finished));
        // The location is gone already: a closed strategy choice goes back to the lobby like a failure.
        if (!started && !token.IsCancellationRequested()) context.service->OnStationStartAbandoned();
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        ReportStartFailure(context.service, error);
    }
}

Tasks::Task<void> DungeonBattleState::OnExit(Tasks::CancellationToken token) {
    co_await FlowState::OnExit(token);
}

Tasks::Task<void> DungeonBattleState::ShowDungeonCinematic(Tasks::CancellationToken token) {
    const auto& service = *_context.service;
    if (_dungeonConfig.Cinematics.empty() || service.HasSavedDungeonBattle()) co_return;
    const auto scenario = service.CurrentScenario();
    const auto* station = service.CurrentStationConfig();
    // No scenario or station means no cinematic, not a failure: the battle still starts.
    if (!scenario || !station) co_return;
    // Scenario and station must both match, since the station id alone is not enough to pick an
    // entry; null entries are passed over and the first match wins.
    const auto it = std::find_if(_dungeonConfig.Cinematics.begin(), _dungeonConfig.Cinematics.end(),
                                 [&](const auto& cinematic) {
                                     return cinematic && cinematic->Scenario == scenario->StaticId &&
                                            cinematic->StationId == station->StaticId;
                                 });
    if (it == _dungeonConfig.Cinematics.end()) co_return;
    const auto environment = _context.environment;
    auto cinematic = environment->CreateCinematic((*it)->CinematicAssetId);
    if (!cinematic) co_return;
    // FireEvent takes the timeline name from this field and sends nothing while it is null, so it
    // is set before the start event and cleared after the end event.
    _playable = cinematic;
    FireEvent(static_cast<int>(AnalyticEventId::CutsceneStart));
    environment->PlayCinematicSound(true);
    // Polled once a frame; the battle is not started until the timeline stops playing.
    while (cinematic->IsPlaying()) {
        co_await Tasks::NextFrame(token);
        if (token.IsCancellationRequested()) co_return;
    }
    FireEvent(static_cast<int>(AnalyticEventId::CutsceneEnd));
    environment->PlayCinematicSound(false);
    _playable = nullptr;
    environment->DestroyCinematic(cinematic);
}

void DungeonBattleState::FireEvent(int eventId) {
    if (!_context.screens || !_playable) return;
    // Rounded to the nearest whole number rather than cut: 59.7 is sent as 60.
    const auto fps = static_cast<std::int32_t>(std::nearbyint(_context.environment->SmoothedFps()));
    _context.screens->FireEvent(
        static_cast<AnalyticEventId>(eventId),
        {{AnaliticParameterId::CutsceneId, _playable->TimelineName()}, {AnaliticParameterId::Fps, fps}});
}

namespace {

// The result is taken by value because this coroutine can outlive the callback that passed it.
// Leaving waits for the report to finish, and its argument is true for a lost battle.
Tasks::Task<void> FinishAndLeave(DungeonService* service, StationBattleResult result, int index) {
    co_await service->FinishStationBattleAsync(result, index);
    service->Leave(!result.IsWin);
}

}  // namespace

void DungeonBattleState::OnViewBattleSequenceFinished(const StationBattleResult& result) {
    // Enemy healths of 0, 35 and 0 give 2; a team with no entries gives 0.
    const auto index =
        static_cast<int>(std::count(result.EnemyHealths.begin(), result.EnemyHealths.end(), 0u));
    // Without result screens nothing else would call Leave, so the dungeon leaves here once the
    // result is reported; with them, closing the screens does it.
    if (_context.environment && !_context.environment->HasStationResultScreens())
        FinishAndLeave(_context.service, result, index).Forget();
    else
        _context.service->FinishStationBattleAsync(result, index).Forget();
    _context.service->ClearSavedBattle();
}

// ---- flow ----

DungeonFlow::DungeonFlow(DungeonStateContext context, Tasks::CancellationToken token)
    : BaseFlow(std::move(token)) {
    Build(context);
}

void DungeonFlow::Build(const DungeonStateContext& context) {
    auto notInDungeon = CreateState<NotInDungeonState>();
    auto loading = CreateState<DungeonLoadingState>();
    auto battle = CreateState<DungeonBattleState>();
    // The resting state gets no context because it does nothing on entry.
    loading->Bind(context);
    battle->Bind(context);
    // The battle is reached through loading alone, and both working states have a way back to
    // rest. A state can request just the transitions added to it here.
    notInDungeon->AddTransition(DungeonLoadingTransition, loading);
    loading->AddTransition(NotInDungeonTransition, notInDungeon);
    loading->AddTransition(DungeonBattleTransition, battle);
    battle->AddTransition(NotInDungeonTransition, notInDungeon);
    SetEntryState(notInDungeon);
}

bool DungeonFlow::IsNotInDungeon() const {
    // Also false while there is no current state, as the cast of a null pointer gives null.
    return std::dynamic_pointer_cast<NotInDungeonState>(CurrentState()) != nullptr;
}

}  // namespace Gameplay::Dungeons
