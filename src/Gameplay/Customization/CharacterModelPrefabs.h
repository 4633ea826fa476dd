#pragma once

// The character models of the clan entities ("vampire_male", "vampire_female") and the preview rig
// ("CharacterPreview"), as authored prefabs would be: a model carries its look hooks (attachments, the
// sect belt, a VIP slot, the weapon slot), an animator with the parameters and emote states the look code
// drives (ScriptedEmoteAnimator stands in for the clips headless) and zoom targets for previews.

#include <string>

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Customization {

class CustomizableCharacterView;

struct CharacterModelPrefabs {
    static constexpr const char* MaleModel = "vampire_male";
    static constexpr const char* FemaleModel = "vampire_female";
    // The VIP slot and its models, one per VIP category (the configuration's VIP looks name them).
    static constexpr const char* VipSlot = "vip";
    static constexpr const char* VipModels[] = {"vip_gold", "vip_platinum", "vip_diamond"};

    // The battle models and visual ids of the entities ("vampire_male_battle", ...).
    static constexpr const char* MaleBattleModel = "vampire_male_battle";
    static constexpr const char* FemaleBattleModel = "vampire_female_battle";

    static Engine::GameObject* MakeModel(const std::string& id, Engine::Transform* parent);
    // The look view on model: the body "Body" with its shape blends and its "skin" group, the attachments
    // (Glasses, Belt, Cloak, unlocked by the configuration's levels; the cloak's "cloak" group), the sect
    // belt "SectSignBelt", the "hair" and "weapon" model slots and the VIP slot with its three models.
    static CustomizableCharacterView* AddLookHooks(Engine::GameObject* model);
    // The entities' battle visuals "CharacterVisualConfig/vampire_male" and "/vampire_female", whose battle
    // models are the ones above.
    static void RegisterBattleVisuals();
    static Engine::GameObject* MakeCharacterPreview(const std::string& id, Engine::Transform* parent);
};

// Reads "Emote" on the model's animator: a number 1 to 12 enters that emote's state the next frame and
// leaves it for "Idle" after emoteFrames frames, each change reported to the event handler.
class ScriptedEmoteAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> eventActionsHandler;
    int emoteFrames = 3;

    static void BuildController(Engine::Animator& animator);

protected:
    void Update() override;

private:
    void Enter(const std::string& state);

    int _playing = 0;
    int _frame = 0;
};

}  // namespace Gameplay::Customization
