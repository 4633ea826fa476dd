#pragma once

// The character models as world files (assets/world/prefabs): the clan entities' models "vampire_male" and
// "vampire_female" (the look's hooks, the equipment views, the emote animator, zoom targets), their battle
// models "vampire_male_battle" and "vampire_female_battle" (the fighter's views and the same look hooks) and
// the preview rig "CharacterPreview". The rig's spawn adds what needs the app's services before it wakes:
// the character creator (spawning through the app's assets manager) and the animations view (its emotes'
// sounds on the app's bus) on its rotation, the creator switching the model's near-camera fade off.

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::World {
class WorldFiles;
}

namespace Gameplay::Location::World {

struct CharacterModelFiles {
    // The world files with the world's kinds.
    static std::shared_ptr<Engine::World::WorldFiles> MakeFiles();
    // Registers the five prefabs with the addressable assets; each file is read at its first spawn.
    static void Register();
    // The rig made under parent and completed; DataFileError when the file is broken.
    static Engine::GameObject* MakePreview(Engine::World::WorldFiles& files, Engine::Transform* parent);
};

}  // namespace Gameplay::Location::World
