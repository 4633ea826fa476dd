#pragma once

// The tester menu's level loader and product preview as the running play session makes them: their view
// models over the session's services, to be shown under their screen ids. Compiled only with the developer
// commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>

namespace Gameplay::Develop {
class DevLoadLevelPopupViewModel;
class DevShowProductsPopupViewModel;
}  // namespace Gameplay::Develop

namespace Gameplay::GameplayFlow {

// std::logic_error outside a play session, std::out_of_range naming a service the session has not
// registered yet.
std::shared_ptr<Develop::DevLoadLevelPopupViewModel> MakeDevLoadLevelPopupViewModel();
std::shared_ptr<Develop::DevShowProductsPopupViewModel> MakeDevShowProductsPopupViewModel();

}  // namespace Gameplay::GameplayFlow

#endif
