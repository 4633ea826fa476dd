#pragma once

// The staging actions: camera zooms and clips, cinematics, tutorial steps, controls and analytics reports,
// working in the staging environment handed in.

#include <memory>

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::InteractionActions {
class IStagingEnvironment;

void RegisterInteractionActionKinds(Engine::World::KindRegistry& registry,
                                    const std::shared_ptr<IStagingEnvironment>& staging);

}  // namespace Gameplay::InteractionActions
