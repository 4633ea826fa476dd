/*
 * Gathers what the tester menu's service needs and hands it over in one bundle. The session
 * services are looked up once, during the call, while the app's game server and the two popup view
 * models are fetched by stored factories that run later, when the menu asks for them.
 */
#include "Gameplay/GameplayFlow/DevToolsServiceMaker.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <utility>

#include "Core/App.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Develop/AppDevSkipProgressEnvironment.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/DevPopupsMaker.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::GameplayFlow {

std::shared_ptr<Develop::DevToolsService> MakeDevToolsService(
    Core::Patterns::ServiceLocator& services,
    std::function<Lobby::Navigation::NavigationPanel*()> navigationPanel) {
    // A template for the skips: its network and uiManager stay unset here, because the factory
    // below fills them in on a copy.
    Develop::AppDevSkipProgressEnvironment::Services skip;
    skip.locationManager = services.GetService<Location::LocationManager>();
    skip.playerInfo = services.GetService<Player::PlayerInfo>();
    skip.equipment = services.GetService<Equipment::IEquipmentManager>();
    skip.tutorials = services.GetService<Tutorial::ITutorialManager>();
    skip.customization = services.GetService<Customization::CustomizationController>();
    skip.dungeons = services.GetService<Dungeons::DungeonService>();
    skip.navigationPanel = std::move(navigationPanel);
    Develop::DevToolsService::Dependencies dependencies;
    dependencies.uiManager = Core::App::RequireUIManager();
    // The app's game server and screens as they are when a skip starts.
    dependencies.makeSkipProgressEnvironment = [skip]() {
        // The captured bundle is const inside the lambda and has to serve the next skip too, so
        // each run fills in and moves away a copy. From here on the name services means that copy,
        // not the locator parameter.
        auto services = skip;
        services.network = Core::App::RequireGameNetwork();
        services.uiManager = Core::App::RequireUIManager();
        return std::make_shared<Develop::AppDevSkipProgressEnvironment>(std::move(services));
    };
    // Over the session's services as they are when the button is pressed.
    dependencies.makeLoadLevel = [] { return MakeDevLoadLevelPopupViewModel(); };
    // This captures nothing, so the view model is built from whichever session is running at that
    // moment.
    dependencies.makeShowProducts = [] { return MakeDevShowProductsPopupViewModel(); };
    return std::make_shared<Develop::DevToolsService>(std::move(dependencies));
}

}  // namespace Gameplay::GameplayFlow

#endif
