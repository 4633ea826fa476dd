/*
 * Carries out the staging actions' requests by forwarding each one to a manager of the play
 * session or of the app. Session managers are looked up through the stored services source and app
 * ones through Core::App, anew on every call, so a manager that appears or goes between two calls
 * is noticed. Queries answer with null, false, zero, an empty string or nullopt when their source
 * is absent, and callers branch on that. FadePlayer differs: it throws when there is nothing to
 * fade, and its caller has to deal with the exception.
 */
#include "Gameplay/InteractionActions/AppStagingEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationConstants.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Popups/VideoPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::InteractionActions {

namespace {
// View ids handed to ViewShow; the tutorial popup needs none here because its view class carries
// its own Id.
constexpr const char* VideoPopupId = "VideoPopupView";
constexpr const char* ControlsHelperId = "ControlsHelper";
}  // namespace

AppStagingEnvironment::AppStagingEnvironment(GameplayFlow::SessionServicesSource services)
    : _services(std::move(services)) {}

// Each step of the chain may be missing: the actor manager, the player actor, its scene object.
// The first gap turns all that follows into null, so null means only that there is no player to
// stage at this moment.
Engine::Transform* AppStagingEnvironment::PlayerTransform() {
    auto actors = GameplayFlow::TryService<Core::Gameplay::ActorSystem::IActorManager>(_services);
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    auto* object = player ? player->ActorObject() : nullptr;
    return object ? object->GetTransform() : nullptr;
}

void AppStagingEnvironment::SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                                          Core::Gameplay::States::StateNames state) {
    if (auto actors = GameplayFlow::TryService<Core::Gameplay::ActorSystem::IActorManager>(_services))
        actors->SetActorState(actor, state);
}

void AppStagingEnvironment::PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                                        Engine::Quaternion rotation) {
    if (!player) return;
    player->SetPosition(position);
    player->SetRotation(rotation);
    // Moving a transform does not by itself bring the physics scene up to date. Without the sync,
    // a physics query made later in the same frame could still find the player's colliders at the
    // old place.
    Engine::Physics::SyncTransforms();
}

// True dissolves the player, false brings him back. The task ends with the fade, so a caller can
// order camera changes around it.
Tasks::Task<void> AppStagingEnvironment::FadePlayer(Engine::Transform* player, bool dissolve) {
    Engine::Ref<::Rendering::NearCamFadeObject> fader =
        player ? player->GetComponentInChildren<::Rendering::NearCamFadeObject>(true) : nullptr;
    // A null player ends here too, since the search above then gives a null fader. The zoom
    // actions rely on this exception reaching CameraZoomActionBase::Guarded, which logs it and
    // lets the interaction go on.
    if (!fader) throw std::runtime_error("the player has no NearCamFadeObject");
    if (dissolve)
        co_await fader->Dissolve();
    else
        co_await fader->Undissolve();
}

// The player's own camera is switched off even when there is no camera manager, because the two
// steps are independent. DisableDialogCamera undoes both, so the calls belong in pairs with the
// same player.
void AppStagingEnvironment::EnableDialogCamera(Engine::GameObject* camera, Engine::Transform* player) {
    if (auto* cameras = Core::App::CameraManager()) cameras->EnableActiveDialogCamera(camera);
    Location::LocationManager::SetPlayerCameraEnable(player, false);
}

void AppStagingEnvironment::DisableDialogCamera(Engine::Transform* player) {
    if (auto* cameras = Core::App::CameraManager()) cameras->DisableActiveDialogCamera();
    Location::LocationManager::SetPlayerCameraEnable(player, true);
}

// On null, ShowCinematicAction leaves out the slide back to the gameplay view but still finishes
// its cinematic.
Engine::Camera* AppStagingEnvironment::GameplayCamera() {
    auto* cameras = Core::App::CameraManager();
    return cameras ? cameras->GameplayCamera() : nullptr;
}

void AppStagingEnvironment::EnableGameplayCamera() {
    if (auto* cameras = Core::App::CameraManager()) cameras->EnableGameplayCamera();
}

void AppStagingEnvironment::DisableGameplayCamera(bool uiCamAudioListener) {
    if (auto* cameras = Core::App::CameraManager()) cameras->DisableGameplayCamera(uiCamAudioListener);
}

void AppStagingEnvironment::SetNearCamFadeEnabled(bool enabled) {
    if (auto* fading = ::Rendering::NearCamFadeManager::Instance()) fading->SetEnabled(enabled);
}

void AppStagingEnvironment::ShowTutorialPopup(std::shared_ptr<Tutorial::UI::TutorialPopupViewModel> model) {
    using Tutorial::UI::TutorialPopupView;
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<TutorialPopupView, Tutorial::UI::TutorialPopupViewModel>(TutorialPopupView::Id,
                                                                              std::move(model));
}

void AppStagingEnvironment::HideTutorialPopup() {
    using Tutorial::UI::TutorialPopupView;
    if (auto ui = Core::App::UIManager()) ui->ViewHide<TutorialPopupView>(TutorialPopupView::Id);
}

// The button's rectangle is worked out against the UI camera, so the panel alone is not enough: if
// either is absent the result is nullopt, which callers can tell from a rectangle of zero size.
std::optional<Engine::Rect> AppStagingEnvironment::SenseButtonRect() {
    auto ui = Core::App::UIManager();
    auto* cameras = Core::App::CameraManager();
    auto* camera = cameras ? cameras->UICamera() : nullptr;
    auto* panel =
        ui ? ui->GetUiElement<Location::UI::SenseButtonPanel>(Location::GameplayUIElements::SensePanel, true)
           : nullptr;
    if (!panel || !camera) return std::nullopt;
    // The last two values are width and height, not the far corner: x 10, y 20, width 30, height
    // 40 reaches to 40 and 60.
    const auto rect = panel->GetSenseButtonRect(*camera);
    return Engine::Rect(rect.x, rect.y, rect.width, rect.height);
}

// The sense zoom adds one to this to put its popup above the navigation panel: an order of 12
// gives 13, and with no panel the popup gets 1.
int AppStagingEnvironment::OverNavigationSortOrder() {
    auto ui = Core::App::UIManager();
    auto* panel = ui ? ui->GetUiElement<Lobby::Navigation::NavigationPanel>(
                           Location::GameplayUIElements::NavigationPanel, false)
                     : nullptr;
    return panel ? panel->SortOrder() : 0;
}

void AppStagingEnvironment::ShowVideoPopup(const std::string& videoId, std::function<void()> onClose) {
    using ::UI::UIElements::Popups::VideoPopupView;
    using ::UI::UIElements::Popups::VideoPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        // The callback runs inside this call, before it returns, so a caller must have set up
        // whatever onClose touches beforehand. The test is needed because calling an empty
        // std::function throws std::bad_function_call.
        if (onClose) onClose();
        return;
    }
    // The view model takes over the callback here; onClose must not be used after the move.
    ui->ViewShow<VideoPopupView, VideoPopupViewModel>(
        VideoPopupId, std::make_shared<VideoPopupViewModel>(videoId, false, true, std::move(onClose)));
}

// Follows the same contract as ShowVideoPopup: with no UI manager, onClose runs synchronously and
// the call returns.
void AppStagingEnvironment::ShowControlsHelper(std::function<void()> onClose) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        if (onClose) onClose();
        return;
    }
    ui->ViewShow<MessagePopupView, MessagePopupViewModel>(
        ControlsHelperId, std::make_shared<MessagePopupViewModel>("", std::move(onClose), "", false, false));
}

void AppStagingEnvironment::SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) {
    if (auto ui = Core::App::UIManager()) ui->SetGamePanelsVisibility(panels, visible);
}

// Null covers both a missing asset system and a creation that gave nothing; ShowCinematicAction
// turns it into an exception. What is created here should be removed through DestroyObject, so
// that the asset system gets to handle its own instance.
Engine::GameObject* AppStagingEnvironment::CreateObjectFromReference(
    const Core::Data::AssetsManager::AssetReference& asset, Engine::Transform* parent,
    bool instantiateInWorldSpace) {
    auto assets = Core::App::AssetsManager();
    return assets ? assets->CreateObjectFromReference(&asset, parent, instantiateInWorldSpace) : nullptr;
}

// The asset system is asked first because CreateObjectFromReference gets its instances from it. If
// it is gone, the engine destroys the object directly, so that it does not stay behind in the
// scene.
void AppStagingEnvironment::DestroyObject(Engine::GameObject* object) {
    if (auto assets = Core::App::AssetsManager())
        assets->DestroyObject(object);
    else if (object)
        Engine::Object::Destroy(object);
}

void AppStagingEnvironment::PlaySound(Core::Media::SoundId sound) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlaySoundMessage(sound, nullptr));
}

// A missing tutorial manager reads the same as a variable that is false. Since SetTutorialVariable
// drops the write in that case, setting true and reading it back can give false.
bool AppStagingEnvironment::GetTutorialVariable(const std::string& id) {
    auto tutorials = GameplayFlow::TryService<Tutorial::ITutorialManager>(_services);
    return tutorials && tutorials->GetGlobalVariable(id);
}

void AppStagingEnvironment::SetTutorialVariable(const std::string& id, bool value) {
    if (auto tutorials = GameplayFlow::TryService<Tutorial::ITutorialManager>(_services))
        tutorials->SetGlobalVariable(id, value);
}

// An empty id is the answer when the session has no location manager, so callers should not take
// it for a real location.
std::string AppStagingEnvironment::CurrentLocationId() {
    auto locations = GameplayFlow::TryService<Location::LocationManager>(_services);
    return locations ? locations->CurrentLocationId() : std::string();
}

void AppStagingEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                      const Services::Analytics::AnalyticParameters& parameters) {
    if (auto analytics = Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

}  // namespace Gameplay::InteractionActions
