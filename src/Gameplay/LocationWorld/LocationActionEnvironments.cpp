/*
 * Creates the app's implementations of the six environment interfaces and returns them in one
 * struct. Four are given the session services source; the other two are built without arguments.
 * The struct holds shared pointers, so copies of it refer to the same six objects.
 */
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"

#include <utility>

#include "Gameplay/InteractionActions/AppLocationActionsEnvironment.h"
#include "Gameplay/InteractionActions/AppRewardActionsEnvironment.h"
#include "Gameplay/InteractionActions/AppStagingEnvironment.h"
#include "Gameplay/Location/Dialog/Interaction/AppCompleteLocationEnvironment.h"
#include "Gameplay/Online/Actions/AppOnlineActionsEnvironment.h"
#include "Gameplay/Online/Actions/AppRoomActivityEnvironment.h"

namespace Gameplay::Location::World {

LocationActionEnvironments LocationActionEnvironments::MakeApp(GameplayFlow::SessionServicesSource services) {
    LocationActionEnvironments environments;
    environments.locationActions =
        std::make_shared<InteractionActions::AppLocationActionsEnvironment>(services);
    environments.rewards = std::make_shared<InteractionActions::AppRewardActionsEnvironment>(services);
    environments.roomActivities = std::make_shared<Online::Actions::AppRoomActivityEnvironment>(services);
    // The last user of the source takes it by move, while the three above need copies; a further
    // user has to be placed before this line.
    environments.staging = std::make_shared<InteractionActions::AppStagingEnvironment>(std::move(services));
    environments.completeLocation = std::make_shared<Dialog::AppCompleteLocationEnvironment>();
    environments.online = std::make_shared<Online::Actions::AppOnlineActionsEnvironment>();
    return environments;
}

}  // namespace Gameplay::Location::World
