#pragma once

// The player's health as bars against the health limit (100), not the maximum health: a bar with its
// number and top marker, a pair of bars for current and maximum health, and an animated bar with warning
// states and a heal effect. Their owners (the location HUD, the battle lose popup) feed them. Main thread.

#include <cstdint>

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/ProgressBar.h"

namespace Gameplay::Lobby::StatsDrawers {

// value / maxValue in single precision; 0 for a maximum of 0 (the player model's limit is never 0).
float HealthRatio(std::uint32_t value, std::uint32_t maxValue);

class HpBarDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> hpText;
    Engine::Ref<Engine::Image> hpFill;
    Engine::Ref<Engine::RectTransform> hpTopImage;
    Engine::Ref<Engine::RectTransform> hpImageContainer;

    // The number, the filling and the top marker, which runs from the frame's bottom edge (empty) to its
    // top edge (full) around the frame's centre.
    virtual void Draw(std::uint32_t value, std::uint32_t maxValue);
};

class HpCounter : public Engine::Component {
public:
    Engine::Ref<HpBarDrawer> hpDrawer;
    Engine::Ref<HpBarDrawer> maxHpDrawer;

    // The current health (and, with a maximum bar, the maximum health) against the limit.
    virtual void Draw(std::uint32_t currentHp, std::uint32_t maxHp, std::uint32_t limitHp);
};

class HpProgressBar : public Engine::Component {
public:
    enum class State : std::int32_t { Base = 0, LowHp = 1, CryticalHp = 2, Death = 3 };

    static constexpr const char* StateParameter = "State";
    static constexpr const char* HealingTrigger = "Healing";

    Engine::Ref<Engine::Animator> healthAnimator;
    Engine::Ref<::UI::UIElements::ProgressBar> healthBar;
    Engine::Ref<Core::Transition::TransitionsGroup> healthBarTransition;
    Engine::Ref<Engine::Image> healthBarBackground;

    // The bar moves smoothly to hpNew / limitHp while the background keeps hpOld / limitHp; the maximum
    // health is not drawn here.
    virtual void Draw(std::uint32_t hpOld, std::uint32_t hpNew, std::uint32_t maxHp, std::uint32_t limitHp);
    virtual void SetState(State state);
    // The heal effect.
    virtual void AnimateHill();
};

}  // namespace Gameplay::Lobby::StatsDrawers
