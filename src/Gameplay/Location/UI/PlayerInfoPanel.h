#pragma once

#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"

namespace Gameplay::Location::UI {

// The location HUD panel "PlayerInfoPanel" (gameplay flow and location world): here the anchors of the
// blood-flow animations and the blood counter that they count up; the health display joins them with the
// location HUD. It never blocks the game's input.
class PlayerInfoPanel : public Core::UI::UIElement {
public:
    static constexpr const char* Id = "PlayerInfoPanel";

    // Screen data.
    Engine::Ref<Lobby::StatsDrawers::CounterAnimations> bloodCounterAnimations;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowAnimation;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowHealAnimation;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> bloodFlowRivuruvSenseAnimation;

    Lobby::StatsDrawers::CounterAnimations* BloodCounterAnimations() const {
        return bloodCounterAnimations.Get();
    }
    BloodVisuals::BloodFlowAnimationView* BloodFlowAnimation() const { return bloodFlowAnimation.Get(); }
    BloodVisuals::BloodFlowAnimationView* BloodFlowHealAnimation() const {
        return bloodFlowHealAnimation.Get();
    }
    BloodVisuals::BloodFlowAnimationView* BloodFlowRivuruvSenseAnimation() const {
        return bloodFlowRivuruvSenseAnimation.Get();
    }
};

}  // namespace Gameplay::Location::UI
