#pragma once

// The kinds of the application core: the actors, states and their handlers, observation, interaction,
// impacts, event handlers, the generic, effect and gameplay actions, conditions, filters and visuals, the
// fog, sound and visual-effect components.

#include <memory>

namespace Engine::World {
class KindRegistry;
}

namespace Core::Gameplay::GameplaySystem::Actions {
class ILocationActionsEnvironment;
class IRewardActionsEnvironment;
class IRoomActivityEnvironment;
}  // namespace Core::Gameplay::GameplaySystem::Actions

namespace Core::Gameplay {

// What the gameplay actions work in: the running play session's environments (doubles in tests).
struct CoreKindServices {
    std::shared_ptr<GameplaySystem::Actions::ILocationActionsEnvironment> locationActions;
    std::shared_ptr<GameplaySystem::Actions::IRewardActionsEnvironment> rewards;
    std::shared_ptr<GameplaySystem::Actions::IRoomActivityEnvironment> roomActivities;
};

void RegisterCoreKinds(Engine::World::KindRegistry& registry, const CoreKindServices& services);

}  // namespace Core::Gameplay
