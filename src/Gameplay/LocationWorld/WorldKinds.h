#pragma once

// Every kind that the built-in world's files may name, registered layer by layer (engine, core, location,
// rooms, mini-games, the world's own), the gameplay actions working in the environments handed in.

#include <memory>

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::Location::World {

struct LocationActionEnvironments;

std::shared_ptr<Engine::World::KindRegistry> MakeWorldKinds(const LocationActionEnvironments& environments);

}  // namespace Gameplay::Location::World
