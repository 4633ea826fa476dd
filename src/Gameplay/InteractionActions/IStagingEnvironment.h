#pragma once

// What the staging actions of a location (camera zooms, camera clips, cinematics, tutorial steps, timed and
// HUD actions, analytics reports) ask of the running app: the player, the cameras, the screens, the asset
// system, the sound bus, the tutorial's variables and analytics. Implemented by AppStagingEnvironment;
// tests pass their own. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Math.h"
#include "Network/ClientEnums/SoundId.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UICategory.h"

namespace Core::Data::AssetsManager {
class AssetReference;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
namespace Gameplay::Tutorial::UI {
class TutorialPopupViewModel;
}

namespace Gameplay::InteractionActions {

class IStagingEnvironment {
public:
    virtual ~IStagingEnvironment() = default;

    // The scene transform of the player's actor; nullptr without one.
    virtual Engine::Transform* PlayerTransform() = 0;
    virtual void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                               Core::Gameplay::States::StateNames state) = 0;
    // Puts the player there and lines the physics up.
    virtual void PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                             Engine::Quaternion rotation) = 0;
    // Fades the player out (dissolve) or in near the camera; completes when done. Throws
    // std::runtime_error when the player has no fade object.
    virtual Tasks::Task<void> FadePlayer(Engine::Transform* player, bool dissolve) = 0;

    // The dialog camera on (the player's own camera off), or off again (the player's camera on).
    virtual void EnableDialogCamera(Engine::GameObject* camera, Engine::Transform* player) = 0;
    virtual void DisableDialogCamera(Engine::Transform* player) = 0;
    // The camera that shows the location; nullptr without the app's camera stack.
    virtual Engine::Camera* GameplayCamera() = 0;
    virtual void EnableGameplayCamera() = 0;
    virtual void DisableGameplayCamera(bool uiCamAudioListener) = 0;
    virtual void SetNearCamFadeEnabled(bool enabled) = 0;

    // The blocking tutorial overlay ("TutorialPopupView").
    virtual void ShowTutorialPopup(std::shared_ptr<Tutorial::UI::TutorialPopupViewModel> model) = 0;
    virtual void HideTutorialPopup() = 0;
    // The vampire-sense button's rectangle on screen (the HUD's "SensePanel", made when missing) and the
    // sort order that puts a popup over the lobby navigation panel; none without a HUD.
    virtual std::optional<Engine::Rect> SenseButtonRect() = 0;
    virtual int OverNavigationSortOrder() = 0;
    // "VideoPopupView" of the clip, without skip, on the loading background; onClose when it closes.
    virtual void ShowVideoPopup(const std::string& videoId, std::function<void()> onClose) = 0;
    // "ControlsHelper" with an empty message; onClose when it closes.
    virtual void ShowControlsHelper(std::function<void()> onClose) = 0;
    virtual void SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) = 0;

    // An instance of the referenced asset under parent (keeping its world placement when
    // instantiateInWorldSpace); nullptr when it cannot be made.
    virtual Engine::GameObject* CreateObjectFromReference(
        const Core::Data::AssetsManager::AssetReference& asset, Engine::Transform* parent,
        bool instantiateInWorldSpace) = 0;
    virtual void DestroyObject(Engine::GameObject* object) = 0;
    // A PlaySoundMessage without sender on the app's message bus.
    virtual void PlaySound(Core::Media::SoundId sound) = 0;

    virtual bool GetTutorialVariable(const std::string& id) = 0;
    virtual void SetTutorialVariable(const std::string& id, bool value) = 0;
    virtual std::string CurrentLocationId() = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
};

// The frame rate the analytics reports carry: 1 over the smoothed frame time, rounded half to even.
int FrameRateSample();

}  // namespace Gameplay::InteractionActions
