#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Dungeons {

// What a finished station battle tells the dungeon: the outcome, the player's health and aid kits, and the
// health of each fighter of the enemy team after the battle.
struct StationBattleResult {
    bool IsWin = false;
    std::uint32_t PlayerHealthLeft = 0;
    std::uint32_t AidKitsUsed = 0;
    std::vector<std::uint32_t> EnemyHealths;
};

// The scenes and bundles of a station's battle location.
struct DungeonLocationScene {
    std::vector<std::string> scenes;  // the first loads single, the others additively
    std::string triggersKey;          // may be empty
    std::string sceneBundle;
    std::string locationBundle;
};

// A playing cinematic timeline object.
class IDungeonCinematic {
public:
    virtual ~IDungeonCinematic() = default;
    virtual bool IsPlaying() const = 0;
    // The name of the timeline asset.
    virtual std::string TimelineName() const = 0;
};

// What the dungeon's nested flow asks of the running game: the location and its screens, scene loading,
// the battle manager, cinematics and sounds. The app's is AppDungeonFlowEnvironment. Main thread.
class IDungeonFlowEnvironment {
public:
    virtual ~IDungeonFlowEnvironment() = default;

    // Switches the location's screen flow (when there is one) to its empty state.
    virtual void SwitchLocationUiToEmpty() = 0;
    virtual Tasks::Task<void> UnloadCurrentLocationAsync() = 0;
    virtual void ClearHiddenUI() = 0;
    // The scenes of the location key; throws (after the location manager's error line) for an unknown key.
    virtual DungeonLocationScene LocationSceneOf(const std::string& locationKey) = 0;
    // Under the "downloading_assets" popup with the image background: resets its bar, brings the bundles
    // local, then starts its simulated progress and hides it unless cancelled.
    virtual Tasks::Task<void> PreloadLocationBundles(const DungeonLocationScene& scene,
                                                     Tasks::CancellationToken token) = 0;
    // Hides the "downloading_assets" popup of a preload that did not finish.
    virtual void HideDownloadingPopup() = 0;
    virtual Tasks::Task<void> LoadSceneAsync(const std::string& scene, bool additive) = 0;
    // Makes the triggers object and initializes its location's effects.
    virtual void InitializeLocationTriggers(const std::string& triggersKey) = 0;
    virtual void CreateUIFlow(bool startOnEmptyState) = 0;
    // The work under the transparent "loading_location" overlay.
    virtual Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> work) = 0;
    // The battle manager's dungeon battle of the current station; onViewBattleSequenceFinished runs when
    // its view has finished. False when the player closed the strategy choice: no battle was started.
    virtual Tasks::Task<bool> StartDungeonBattle(
        std::function<void(const StationBattleResult&)> onViewBattleSequenceFinished) = 0;
    // Whether a station battle's result screens call DungeonService::Leave when they close; without them
    // the dungeon leaves by itself once the result is reported.
    virtual bool HasStationResultScreens() const = 0;
    // Loads the lobby again after a failed station start (the location was already unloaded).
    virtual void LoadLobby() = 0;

    // The cinematic object of the asset id, playing; nullptr when the id makes nothing.
    virtual std::shared_ptr<IDungeonCinematic> CreateCinematic(const std::string& assetId) = 0;
    virtual void DestroyCinematic(const std::shared_ptr<IDungeonCinematic>& cinematic) = 0;
    // CinematicOpen or CinematicClose on the message bus.
    virtual void PlayCinematicSound(bool open) = 0;
    // 1 / the engine's smoothed frame time.
    virtual float SmoothedFps() const = 0;
};

}  // namespace Gameplay::Dungeons
