#pragma once

// The actor tags' kinds: the tag component and the tag actions.

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::Taggable {

void RegisterTaggableKinds(Engine::World::KindRegistry& registry);

}  // namespace Gameplay::Taggable
