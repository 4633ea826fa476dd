#pragma once

// The facilities' scene kinds: a building's view and its interact-button visual.

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::Facilities {

void RegisterFacilityKinds(Engine::World::KindRegistry& registry);

}  // namespace Gameplay::Facilities
