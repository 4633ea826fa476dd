#pragma once

// The location's scene kinds: its controller, spawn points, points of interest, checkpoints, the
// characters' dialog visuals and the location's completion, which works in the environment handed in.

#include <memory>

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::Location {

namespace Dialog {
class ICompleteLocationEnvironment;
}

void RegisterLocationKinds(Engine::World::KindRegistry& registry,
                           const std::shared_ptr<Dialog::ICompleteLocationEnvironment>& completeLocation);

}  // namespace Gameplay::Location
