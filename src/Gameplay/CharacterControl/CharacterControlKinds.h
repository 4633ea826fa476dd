#pragma once

// The player character's control kinds: its controller, inputs, speed effect, animations and the virtual
// controls.

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::CharacterControl {

void RegisterCharacterControlKinds(Engine::World::KindRegistry& registry);

}  // namespace Gameplay::CharacterControl
