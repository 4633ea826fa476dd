#pragma once

#include "Core/UI/UIElement.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Gameplay::Location::UI {

// The HUD panel "EncounterPanel": a marker on the edge of the screen that points towards the actor
// pursuing the player. One pursuer is shown at a time; the end of any pursuit hides the marker. Main
// thread.
class EncounterPanel : public Core::UI::UIElement {
public:
    using IActor = ::Core::Gameplay::ActorSystem::IActor;
    static constexpr const char* Id = "EncounterPanel";

    // Where the marker goes for a direction: its anchored position and its rotation about z, degrees.
    struct Placement {
        Engine::Vector2 position;
        float rotation = 0.0f;
    };

    // Screen data.
    Engine::Ref<Engine::Animator> attackSectorAnimator;
    Engine::Ref<Engine::RectTransform> attackSectorRect;
    Engine::Ref<Engine::RectTransform> rootRectTransform;

    // x to the right, y ahead (a unit direction, or zero); sizes of the panel and of the marker.
    static Placement PlaceAttackSector(float x, float y, Engine::Vector2 rootSize,
                                       Engine::Vector2 markerSize);

    void OnPursueStarted(IActor* pursuer);
    void OnPursueFinished(IActor* pursuer);
    void UpdateAttackSectorRect(float x, float y);

    IActor* CurrentPursuer() const { return _currentPursuer; }

protected:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    void SetVisibleFlag(bool visible);

    IActor* _currentPursuer = nullptr;
    Engine::Subscription _started;
    Engine::Subscription _finished;
};

}  // namespace Gameplay::Location::UI
