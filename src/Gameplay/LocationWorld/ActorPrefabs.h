#pragma once

// The player's character as a prefab factory, and the buttons and tags that the story locations still
// assembled in code give their actors (the story location's villagers are world files).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/ClientEnums/TagNames.h"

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
namespace Engine::World {
class WorldFiles;
}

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

    // The child names of the player's character that its completion finds; ModelHolderName holds the model
    // built from the player's look.
    static constexpr const char* DamageTextPointName = "DamageTextPoint";
    static constexpr const char* ModelHolderName = "Model";
    static constexpr const char* LegTrailsName = "LegTrails";

    // The player's character: the object tagged "Player" of the world file PlayerCharacterFile (the actor,
    // its character controller, inputs, third-person movement, the camera target and the follow camera, the
    // damage-text point, the interactor's trigger, the return to the navigation mesh, and the body that
    // hazards hit), completed with what needs the app's services: the model of the player's look with its
    // animations (under ModelHolderName), the player controller (the object is its own location character)
    // and the leg trails of a fast run.
    static constexpr const char* PlayerCharacterFile = "player_character";
    static Engine::GameObject* MakePlayerCharacter(Engine::World::WorldFiles& files,
                                                   Engine::Transform* parent);

    // The actor's tags (Sense_Available first, then those given), with the glow (SenseMarkName, a
    // particle effect) that shows while the sense marks it.
    static constexpr const char* SenseMarkName = "SenseMark";
    static void AddTags(Engine::GameObject* object, Core::Gameplay::ActorSystem::Actor* actor,
                        std::vector<Core::Gameplay::TagNames> tags);
};

}  // namespace Gameplay::Location::World
