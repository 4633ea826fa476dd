// Loading, set-up, placing of the player, music and unloading of a location.

#include <stdexcept>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/SectMusicProvider.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location {

namespace {
// A player without a sect has none to look up (the lookup of sect 0 is logged as an error).
Configuration::MusicId SectMusic(const Player::PlayerInfo* player) {
    const auto look = player ? player->TryCustomizationInfo() : nullptr;
    if (!look || look->SectId() == 0) return Configuration::MusicId::None;
    return Customization::SectMusicProvider(look).MusicId();
}

// Compares the squared length, which spares a square root: 1e-10 here means a length of 1e-5. A
// vector such as (0, 0.001, 0) gives 1e-6 and so does not count as zero.
bool IsZero(Engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace

void LocationManager::FireStep(const std::string& step, const std::string& locationId) {
    using namespace ::Services::Analytics;
    Screens().FireEvent(AnalyticEventId::LocationStep, {{AnaliticParameterId::LoginStep, step},
                                                        {AnaliticParameterId::LocationId, locationId}});
}

// Fills the _currentLocation fields from _targetLocationId and leaves that id set, because
// SetupLocationAsync takes it over afterwards. A stopped load ends with a plain co_return rather
// than an exception, so a caller cannot tell it from a finished one by the task alone. Missing
// configurations do throw.
Tasks::Task<void> LocationManager::LoadTargetLocation(Tasks::CancellationToken token,
                                                      std::string loadingLocalizationKey) {
    Engine::Debug::Log("LocationManager LoadTargetLocation: " + _targetLocationId);
    // A session that ends meanwhile (a log-out) takes the location's records with it: the load stops.
    const auto run = _disposals;
    // The token is captured by reference, which holds across suspensions because the parameter
    // lives in the coroutine frame. The run number is a copy, so it keeps the value from the start
    // of the load.
    const auto stopped = [this, run, &token] {
        if (DisposedSince(run)) {
            Engine::Debug::Log("LocationManager LoadTargetLocation stopped: the session ended");
            return true;
        }
        return token.IsCancellationRequested();
    };
    _screens->ShowLoading("location_loading", loadingLocalizationKey);
    _currentLocationConfig = LocationConfigById(_targetLocationId, true);
    if (!_currentLocationConfig)
        throw std::invalid_argument("Could not find location config with id: " + _targetLocationId);
    _currentLocationSceneConfig = LocationSceneById(_currentLocationConfig->locationSceneId, true);
    if (!_currentLocationSceneConfig)
        throw std::invalid_argument("Could not find location scene with id: " +
                                    _currentLocationConfig->locationSceneId);
    _currentLocationScenario = GetLocationScenario(_currentLocationConfig->id);
    auto progress = co_await RefreshLocationProgressAsync(_currentLocationConfig->id, token);
    // A cancelled token alone does not stop the load here if progress did arrive: the progress is
    // stored first and the check after the delay ends the load. With no progress and no
    // cancellation the load goes on, and SetupLocationAsync later throws on the empty progress.
    if ((DisposedSince(run) || (!progress && token.IsCancellationRequested())) && stopped()) co_return;
    _currentLocationProgress = std::move(progress);

    co_await Tasks::Delay(std::chrono::milliseconds(100));
    if (stopped()) co_return;
    _screens->ClearHiddenUI();
    _scenes->CleanAssets();
    // The handle lets HideLoading end this second display by itself; the location_loading one
    // shown at the start is not hidden by this method.
    const LoadingHandle downloading = _screens->ShowLoading("", "downloading_assets");
    co_await _scenes->PreloadLocationBundles(_currentLocationSceneConfig->sceneBundle,
                                             _currentLocationConfig->locationBundle, token);
    if (stopped()) co_return;
    _screens->HideLoading(downloading);
    FireStep("refresh progress", _targetLocationId);

    co_await Tasks::Delay(std::chrono::milliseconds(100));
    if (stopped()) co_return;
    FireStep("load scene", _targetLocationId);
    bool first = true;
    // Scenes load one after another in list order, and only the first gets true: A, B, C become
    // (A, true), (B, false), (C, false). Both suspensions in the body are followed by a check, so
    // an ended session stops the loop before the next scene is requested.
    for (const std::string& scene : _currentLocationSceneConfig->locationScenes) {
        co_await _scenes->LoadSceneAsync(scene, first);
        first = false;
        if (stopped()) co_return;
        co_await Tasks::NextFrame();
        if (stopped()) co_return;
    }
    FireStep("load scene done", _targetLocationId);
    // With an empty key no location object is created here, and SetupLocationAsync throws if
    // _currentLocation is still null.
    if (!_currentLocationSceneConfig->locationTriggersKey.empty())
        _currentLocation = _scenes->CreateLocationObject(_currentLocationSceneConfig->locationTriggersKey);
    co_await PreInitializeObjects();
    if (stopped()) co_return;
    FireStep("load done", _targetLocationId);
    co_await Tasks::NextFrame();
}

// Empties the pool before filling it, so nothing pooled for an earlier location remains. Entries
// are handled one per frame, which spreads the work, and an unknown type throws out through
// LoadTargetLocation.
Tasks::Task<void> LocationManager::PreInitializeObjects() {
    _scenes->ClearObjectsPool();
    _scenes->InitObjectsPool();
    using Type = Configuration::PreInitializationData::PreInitializationType;
    for (const auto& entry : ModuleConfig().PreInitializationObjects()) {
        switch (entry.initializationType) {
            case Type::LoadAsset:
                co_await _scenes->LoadAsset(entry.key);
                break;
            case Type::AddToPool:
                _scenes->WarmPool(entry.key, entry.count);
                break;
            default:
                throw std::out_of_range("initializationType");
        }
        co_await Tasks::NextFrame();
    }
}

// Needs a completed LoadTargetLocation: it turns the target into the current location and then
// starts the gameplay on it.
Tasks::Task<void> LocationManager::SetupLocationAsync() {
    FireStep("setup", _targetLocationId);
    const auto scenario = GetLocationScenario(_targetLocationId);
    _lastLocationId = _targetLocationId;
    _lastLocationScenarioId = scenario ? scenario->ScenarioId : "";
    _currentLocationId = _targetLocationId;
    // From here on the target id is empty, so later steps have to use _currentLocationId. The
    // enter point id is a separate field and stays for ResetPlayerPosition.
    _targetLocationId.clear();
    // A new run of the location: it may be finished once more.
    std::erase(_finishing, _currentLocationId);
    if (!_currentLocation)
        throw std::logic_error("LocationManager SetupLocationAsync without a loaded location");
    _currentLocation->Initialize();
    CreateUIFlow(false);
    if (!_currentLocationProgress)
        throw std::logic_error("LocationManager SetupLocationAsync without the location's progress");
    // A copy for the log below, since an unload during the wait clears _currentLocationId.
    const std::string locationId = _currentLocationId;
    // Comparing counters also catches a location that was unloaded and replaced during the wait,
    // when _currentLocation would again be non-null. If the count was 4 and is now 5, this set-up
    // no longer owns the state.
    const auto unloads = _unloads;
    const auto disposals = _disposals;
    co_await _runtime->InitializeGameplayAsync(_currentLocation, *_currentLocationConfig,
                                               *_currentLocationProgress);
    // Left (or the session ended) while the actors were made: this set-up is over.
    if (_unloads != unloads || DisposedSince(disposals)) {
        Engine::Debug::Log("LocationManager SetupLocationAsync stopped: " + locationId + " was unloaded");
        co_return;
    }
    FireStep("setup done", _currentLocationId);
}

// Expects _uiFlow to be empty, which UnloadCurrentLocationAsync ensures by stopping and resetting
// it. A leftover flow is logged as an error and still replaced.
void LocationManager::CreateUIFlow(bool startOnEmptyState) {
    if (_uiFlow)
        Engine::Debug::LogError(
            "LocationManager SetupLocationAsync create new LocationUiFlow, when previous not stopped");
    _uiFlow = _screens->CreateUiFlow(startOnEmptyState);
}

// An enter point takes priority over the saved pose, and an unknown one throws instead of falling
// back to it.
Tasks::Task<void> LocationManager::ResetPlayerPosition() {
    if (!_targetLocationEnterPointId.empty()) {
        const auto pose = _runtime->ActorPose(_targetLocationEnterPointId);
        if (!pose)
            throw std::runtime_error("Enter Point Actor with ID: " + _targetLocationEnterPointId +
                                     " do not exist");
        // The last argument makes the enter point's pose count even when it lies at the origin or
        // has no rotation.
        co_await SetupPlayerCharacter(pose->first, pose->second, 0.0f, 0.0f, true);
        co_return;
    }
    Engine::Vector3 position;
    Engine::Vector3 rotation;
    if (_currentLocationProgress && _currentLocationProgress->PlayerPosition) {
        const auto& saved = *_currentLocationProgress->PlayerPosition;
        const Engine::Vector3 candidate{saved.X, saved.Y, saved.Z};
        // A saved position at the origin is treated as none, so SetupPlayerCharacter leaves the
        // character where it stands.
        if (!IsZero(candidate)) position = candidate;
    }
    float pitch = 0.0f;
    float yaw = 0.0f;
    if (_currentLocation) {
        if (const auto rotationY = _currentLocation->SavedPlayerRotationY())
            rotation = {0.0f, *rotationY, 0.0f};
        pitch = _currentLocation->SavedCameraPitch();
        yaw = _currentLocation->SavedCameraYaw();
    }
    co_await SetupPlayerCharacter(position, rotation, pitch, yaw, false);
}

// Without zeroApply a zero position or rotation means "not known" and is skipped, each
// independently of the other.
Tasks::Task<void> LocationManager::SetupPlayerCharacter(Engine::Vector3 position, Engine::Vector3 rotation,
                                                        float pitch, float yaw, bool zeroApply) {
    if (!_runtime->EnsurePlayerCharacter()) co_return;
    if (zeroApply || !IsZero(position)) _runtime->SetPlayerPosition(position);
    if (zeroApply || !IsZero(rotation)) _runtime->SetPlayerRotation(rotation);
    // An existing camera is kept and the given angles are ignored. For a new one, both angles at
    // zero mean nothing was saved, while pitch 0 with yaw 90 is still passed on as a pair.
    if (!_runtime->HasPlayerCamera()) {
        if (yaw != 0.0f || pitch != 0.0f)
            _runtime->InitPlayerCamera(std::make_pair(pitch, yaw));
        else
            _runtime->InitPlayerCamera(std::nullopt);
    }
    // The character is switched off for one frame after its pose is applied; when this task
    // completes it is active again.
    _runtime->SetCharacterLocationActive(false);
    co_await Tasks::NextFrame();
    _runtime->SetCharacterLocationActive(true);
}

// The location's own music wins, then the scene's, either by sect or fixed; Lobby is used only
// when no location is loaded. None is also passed to PlayMusic, for example for a Sect scene and a
// player without a sect.
void LocationManager::PlayMusicOnCurrentLocation() {
    using Configuration::MusicId;
    MusicId music = MusicId::Lobby;
    if (_currentLocationConfig) {
        music = _currentLocationConfig->musicId;
        if (music == MusicId::None) {
            const auto scene = LocationSceneById(_currentLocationConfig->locationSceneId, true);
            if (!scene)
                music = MusicId::None;
            else if (scene->musicProvider == Configuration::LocationSceneConfig::MusicProviderKind::Sect)
                music = SectMusic(_player.get());
            else
                music = scene->musicId;
        }
    }
    _runtime->PlayMusic(music);
}

// Keeps the _currentLocation pointer, so a later unload calls Deinitialize on the same object
// again.
void LocationManager::DeinitializeLocation() {
    if (_currentLocation) _currentLocation->Deinitialize();
}

Tasks::Task<void> LocationManager::UnloadCurrentLocationAsync() {
    Engine::Debug::Log(std::string("LocationManager UnloadCurrentLocationAsync ") +
                       (_currentLocation ? _currentLocationId : std::string("null")));
    // Counted even when no location is loaded, and before the first suspension below, so a set-up
    // still waiting for its actors sees the change when it resumes.
    ++_unloads;
    if (_uiFlow) {
        _uiFlow->Stop();
        _uiFlow.reset();
    }
    if (_currentLocation) {
        // Gameplay is taken down while the location object still exists; the object is destroyed
        // only after its own Deinitialize.
        _runtime->DeinitializeGameplay();
        _currentLocation->Deinitialize();
        _scenes->DestroyLocationObject(_currentLocation);
        // Has to run before the current id and scenario are cleared below. Without a location
        // object the last ids keep their earlier values.
        _lastLocationId = _currentLocationId;
        _lastLocationScenarioId = _currentLocationScenario ? _currentLocationScenario->ScenarioId : "";
    }
    _runtime->DisableGameplayCamera();
    // The state is cleared before the empty scene is awaited, so code running during that wait
    // finds no current location.
    _currentLocationId.clear();
    _currentLocationConfig.reset();
    _currentLocationSceneConfig.reset();
    _currentLocationProgress.reset();
    _currentLocationScenario.reset();
    _currentLocation.reset();
    _scenes->ClearObjectsPool();
    _screens->ClearHiddenUI();
    co_await _scenes->LoadEmptySceneAsync();
    Engine::Debug::Log("LocationManager UnloadCurrentLocationAsync done");
}

}  // namespace Gameplay::Location
