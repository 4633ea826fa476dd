#pragma once

// The ids of the character models of the clan entities ("vampire_male", "vampire_female"), their battle
// models and slots, and the entities' battle visuals. The models themselves are world files
// (assets/world/prefabs): a model carries its look hooks (attachments, the sect belt, a VIP slot, the weapon
// slot), an animator with the parameters and emote states the look code drives (ScriptedEmoteAnimator stands
// in for the clips headless) and zoom targets for previews.

#include <string>

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Gameplay::Customization {

struct CharacterModelPrefabs {
    static constexpr const char* MaleModel = "vampire_male";
    static constexpr const char* FemaleModel = "vampire_female";
    // The VIP slot and its models, one per VIP category (the configuration's VIP looks name them).
    static constexpr const char* VipSlot = "vip";
    static constexpr const char* VipModels[] = {"vip_gold", "vip_platinum", "vip_diamond"};

    // The battle models and visual ids of the entities ("vampire_male_battle", ...).
    static constexpr const char* MaleBattleModel = "vampire_male_battle";
    static constexpr const char* FemaleBattleModel = "vampire_female_battle";

    // The entities' battle visuals "CharacterVisualConfig/vampire_male" and "/vampire_female", whose battle
    // models are the ones above.
    static void RegisterBattleVisuals();
};

// Reads "Emote" on the model's animator: a number 1 to 12 enters that emote's state the next frame and
// leaves it for "Idle" after emoteFrames frames, each change reported to the event handler.
class ScriptedEmoteAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> eventActionsHandler;
    int emoteFrames = 3;

protected:
    void Update() override;

private:
    void Enter(const std::string& state);

    int _playing = 0;
    int _frame = 0;
};

}  // namespace Gameplay::Customization
