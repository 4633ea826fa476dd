#pragma once

#include "Gameplay/Location/Dialog/Interaction/ShowDialogAction.h"

namespace Gameplay::Location::Dialog {

// The staging of a conversation in the running app: the gameplay services' actor manager, location
// manager and dialog manager, the UI manager's HUD panels and blackout, the player's fade and cameras.
class AppShowDialogEnvironment final : public IShowDialogEnvironment {
public:
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                       Core::Gameplay::States::StateNames state) override;
    void SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) override;
    Engine::Transform* PlayerTransform() override;
    void SetPlayerControllerEnable(Engine::Transform* player, bool value) override;
    void PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                     Engine::Quaternion rotation) override;
    void SetDialogCamera(Engine::GameObject* camera) override;
    Tasks::Task<void> FadePlayer(Engine::Transform* player, bool dissolve) override;
    void ShowBlackout() override;
    std::string CurrentLocationId() const override;
    std::shared_ptr<IDialogManager> DialogManager() const override;

private:
    Engine::Ref<Engine::GameObject> _activeCamera;
};

}  // namespace Gameplay::Location::Dialog
