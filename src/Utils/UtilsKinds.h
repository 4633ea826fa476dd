#pragma once

// The utility components: value and colour changers, layout and raycast helpers, the heat-map points, the
// editor markers.

namespace Engine::World {
class KindRegistry;
}

namespace Utils {

void RegisterUtilsKinds(Engine::World::KindRegistry& registry);

}  // namespace Utils
