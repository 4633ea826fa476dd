#pragma once

// The online rooms' kinds: the doors' interaction actions (joining, leaving, the trips and the stairs) and
// the remote players' actions, all working in the rooms environment the caller hands in.

#include <memory>

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::Online {

namespace Actions {
class IOnlineActionsEnvironment;
}

void RegisterOnlineKinds(Engine::World::KindRegistry& registry,
                         const std::shared_ptr<Actions::IOnlineActionsEnvironment>& environment);

}  // namespace Gameplay::Online
