#pragma once

// The tester menu's service of the session. Compiled only with the developer commands.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>

namespace Core::Patterns {
class ServiceLocator;
}
namespace Gameplay::Develop {
class DevToolsService;
}
namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}

namespace Gameplay::GameplayFlow {

// The popups on the app's screen manager; each progress skip on the services made before it (location,
// player, equipment, tutorials, customization, dungeons), the app's game server and the session's lobby tab
// bar.
std::shared_ptr<Develop::DevToolsService> MakeDevToolsService(
    Core::Patterns::ServiceLocator& services,
    std::function<Lobby::Navigation::NavigationPanel*()> navigationPanel);

}  // namespace Gameplay::GameplayFlow

#endif
