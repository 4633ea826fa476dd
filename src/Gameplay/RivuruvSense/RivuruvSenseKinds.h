#pragma once

// The sense's kinds: its effect component and the highlight action.

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::RivuruvSense {

void RegisterRivuruvSenseKinds(Engine::World::KindRegistry& registry);

}  // namespace Gameplay::RivuruvSense
