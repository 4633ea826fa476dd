#pragma once

#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"

namespace Gameplay::InteractionActions {

// The staging actions in the running app: the play session's actor, location and tutorial managers (from
// the services source), the app's camera stack, UI manager, asset system, message bus and analytics. What
// the app lacks is skipped; a popup that cannot be shown counts as closed at once, so no action waits for
// ever.
class AppStagingEnvironment final : public IStagingEnvironment {
public:
    explicit AppStagingEnvironment(GameplayFlow::SessionServicesSource services);

    Engine::Transform* PlayerTransform() override;
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                       Core::Gameplay::States::StateNames state) override;
    void PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                     Engine::Quaternion rotation) override;
    Tasks::Task<void> FadePlayer(Engine::Transform* player, bool dissolve) override;
    void EnableDialogCamera(Engine::GameObject* camera, Engine::Transform* player) override;
    void DisableDialogCamera(Engine::Transform* player) override;
    Engine::Camera* GameplayCamera() override;
    void EnableGameplayCamera() override;
    void DisableGameplayCamera(bool uiCamAudioListener) override;
    void SetNearCamFadeEnabled(bool enabled) override;
    void ShowTutorialPopup(std::shared_ptr<Tutorial::UI::TutorialPopupViewModel> model) override;
    void HideTutorialPopup() override;
    std::optional<Engine::Rect> SenseButtonRect() override;
    int OverNavigationSortOrder() override;
    void ShowVideoPopup(const std::string& videoId, std::function<void()> onClose) override;
    void ShowControlsHelper(std::function<void()> onClose) override;
    void SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) override;
    Engine::GameObject* CreateObjectFromReference(const Core::Data::AssetsManager::AssetReference& asset,
                                                  Engine::Transform* parent,
                                                  bool instantiateInWorldSpace) override;
    void DestroyObject(Engine::GameObject* object) override;
    void PlaySound(Core::Media::SoundId sound) override;
    bool GetTutorialVariable(const std::string& id) override;
    void SetTutorialVariable(const std::string& id, bool value) override;
    std::string CurrentLocationId() override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;

private:
    GameplayFlow::SessionServicesSource _services;
};

}  // namespace Gameplay::InteractionActions
