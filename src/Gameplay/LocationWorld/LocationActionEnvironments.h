#pragma once

// The app's forms of what the built-in world's interaction actions ask of the game around them, made once
// when the world is registered and handed to the builders of its scenes and actors. Each reaches the play
// session running at the time of a call through the services source it is made with.

#include <memory>

#include "Gameplay/Interfaces/SessionServicesSource.h"

namespace Core::Gameplay::GameplaySystem::Actions {
class ILocationActionsEnvironment;
class IRewardActionsEnvironment;
class IRoomActivityEnvironment;
}  // namespace Core::Gameplay::GameplaySystem::Actions
namespace Gameplay::InteractionActions {
class IStagingEnvironment;
}
namespace Gameplay::Location::Dialog {
class ICompleteLocationEnvironment;
}
namespace Gameplay::Online::Actions {
class IOnlineActionsEnvironment;
}

namespace Gameplay::Location::World {

struct LocationActionEnvironments {
    // Battles, obstacles, server reports, skills on actors, impacts, the movement switch.
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::ILocationActionsEnvironment> locationActions;
    // Chests, pickups, lootboxes, amulets.
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRewardActionsEnvironment> rewards;
    // Activities that take the player out of a room for a while (shops, re-customization, mini-games).
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment> roomActivities;
    // Camera zooms and clips, cinematics, tutorial steps, HUD toggles, analytics reports.
    std::shared_ptr<InteractionActions::IStagingEnvironment> staging;
    // The location-complete screen and the finish.
    std::shared_ptr<Dialog::ICompleteLocationEnvironment> completeLocation;
    // The rooms' doors.
    std::shared_ptr<Online::Actions::IOnlineActionsEnvironment> online;

    static LocationActionEnvironments MakeApp(GameplayFlow::SessionServicesSource services);
};

}  // namespace Gameplay::Location::World
