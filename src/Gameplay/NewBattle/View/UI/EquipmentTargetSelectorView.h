#pragma once

// The battle HUD's full-screen tap target of equipment targeting (battle presentation): while a choice is
// under way it turns a tap into a ray from the gameplay camera into the battle scene and answers the living
// fighter of the allowed ones that the ray meets first. Main thread.

#include <array>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/NewBattle/View/BattleCharacterSelectorView.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::NewBattle::View::UI {

class EquipmentTargetSelectorView : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // How far a tap's ray reaches, and how many hits of it are looked at.
    static constexpr float MaxRayDistance = 100.0f;
    static constexpr std::size_t MaxHits = 10;

    // Editor data: the tap catcher, shown only while waiting for a tap.
    Engine::Ref<Engine::RectTransform> raycastTarget;

    // Shows the tap target and waits, polling once a frame, for a tap on a living fighter of
    // actorsTeamToCheck; any earlier choice is forgotten. The token cancelled: selection mode ends (as
    // CancelSelectingTarget) and the answer is nullptr. The fighters must outlive the wait.
    Tasks::Task<BattleCharacterSelectorView*> WaitForSelectTarget(
        std::vector<Core::IBattleActor*> actorsTeamToCheck, Tasks::CancellationToken cancellationToken);
    // Only while waiting: TrySelectTarget at the click's position.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // A ray from the gameplay camera through the screen position (pixels), at most MaxRayDistance: the first
    // hit with a BattleCharacterSelectorView decides; it is chosen when its fighter is allowed and alive.
    void TrySelectTarget(Engine::Vector2 screenPosition);
    // Forgets the choice, stops waiting, hides the tap target.
    void CancelSelectingTarget();

    bool IsWaitingForSelect() const { return _isWaitingForSelect; }
    // The camera the rays start from (the gameplay camera, taken when the component wakes).
    void SetCamera(Engine::Camera* camera);

protected:
    void Awake() override;

private:
    void SetTapTargetActive(bool active);

    Engine::Ref<Engine::Camera> _camera;
    bool _isWaitingForSelect = false;
    Engine::Ref<BattleCharacterSelectorView> _selectedCharacter;
    std::vector<Core::IBattleActor*> _actorsTeamToCheck;
    std::array<Engine::RaycastHit, MaxHits> _hits{};
};

}  // namespace Gameplay::NewBattle::View::UI
