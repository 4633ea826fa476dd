#pragma once

// The visuals of the built-in world's actors, as prefab factories: the player's character and plain actors
// (an actor with its one Main state and nothing else).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/ClientEnums/TagNames.h"

namespace Core::Gameplay::GameplaySystem::Actions {
class ILocationActionsEnvironment;
}
namespace Core::Gameplay::ActorSystem {
class Actor;
class IActor;
}  // namespace Core::Gameplay::ActorSystem
namespace Core::Gameplay::InteractionSystem {
class IInteractableVisual;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Location::World {

class ActorPrefabs {
public:
    // The interaction templates (assets/config/interaction_templates.json) of the interact panel's buttons.
    struct Buttons {
        static constexpr std::int32_t Use = 1;
        static constexpr std::int32_t Talk = 2;
        static constexpr std::int32_t Fight = 3;
        static constexpr std::int32_t Take = 4;
        static constexpr std::int32_t BloodPrice = 5;
        static constexpr std::int32_t SkillPrice = 6;
        static constexpr std::int32_t Build = 7;
    };
    // The button of one template, read from the app's item storages when shown.
    static std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> TemplateButton(
        std::int32_t templateId);
    // The button of an actor whose interaction may have a price: the blood or the skill price's button when
    // its price record asks one, else the use button.
    static std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractableVisual> PriceButton(
        Core::Gameplay::ActorSystem::IActor* actor);

    // The child names of the player's character.
    static constexpr const char* CameraTargetName = "PlayerCameraRoot";
    static constexpr const char* FollowCameraName = "PlayerFollowCamera";
    static constexpr const char* DamageTextPointName = "DamageTextPoint";
    static constexpr const char* InteractionTriggerName = "InteractionTrigger";
    static constexpr const char* BodyName = "Body";
    // The townsfolk's builds (muscle, fat): a burly hunter, a lean elder, a stout peasant.
    struct Build {
        float muscle;
        float fat;
    };
    static constexpr Build HunterBuild{0.9f, 0.1f};
    static constexpr Build TalkerBuild{0.1f, 0.05f};
    static constexpr Build VictimBuild{0.3f, 0.8f};
    // Holds the model built from the player's look.
    static constexpr const char* ModelHolderName = "Model";
    static constexpr const char* LegTrailsName = "LegTrails";
    static constexpr float PresenceRadius = 0.3f;

    // The object tagged "Player": the actor, its character controller, inputs, third-person movement and
    // player controller (the object is its own location character), the model of the player's look with
    // its animations (under ModelHolderName), the camera target and the follow
    // camera, the damage-text point, the interactor's trigger, the return to the navigation mesh, and the
    // body that hazards hit.
    static Engine::GameObject* MakePlayerCharacter(Engine::Transform* parent);
    static Engine::GameObject* MakeActor(const std::string& name, Engine::Transform* parent);
    // A villager the player may feed on: its body, marked for the sense as blood, idling at random, falling
    // as a ragdoll.
    static Engine::GameObject* MakeVictim(const std::string& name, Engine::Transform* parent);
    static constexpr const char* IdleRandomParameter = "idleRandom";
    // The actor's tags (Sense_Available first, then those given), with the glow (SenseMarkName, a
    // particle effect) that shows while the sense marks it.
    static constexpr const char* SenseMarkName = "SenseMark";
    static void AddTags(Engine::GameObject* object, Core::Gameplay::ActorSystem::Actor* actor,
                        std::vector<Core::Gameplay::TagNames> tags);
    // An enemy that the player fights: its body, and its interaction point whose Interact and Battle (the
    // resume of a saved battle), while it is in its Main state, start a battle with its own battle
    // statistics and reward, staged where it stands; a won battle makes it Dead and completes the point, a
    // lost one fails the point.
    // A character the player talks to: its interaction point's Interact runs the dialog of that group
    // (the dialog's own staging: both sides in Interaction, the HUD hidden, back to Main afterwards).
    static Engine::GameObject* MakeTalker(const std::string& name, Engine::Transform* parent,
                                          const std::string& dialogGroup, const std::string& dialog);
    static Engine::GameObject* MakeEnemy(
        const std::string& name, Engine::Transform* parent,
        std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::ILocationActionsEnvironment> environment);
    // A building of the player's lair: the facility's view (one model per level from 0 to levels - 1,
    // under FacilityModelsName) and its interaction point, whose Interact opens the facility's building
    // popup while the facility's zone is open.
    static constexpr const char* FacilityModelsName = "FacilityModels";
    static Engine::GameObject* MakeLairFacility(const std::string& name, Engine::Transform* parent,
                                                const std::string& facilityId, int levels);
};

}  // namespace Gameplay::Location::World
