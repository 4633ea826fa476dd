/*
 * Makes the view models of two developer popups, and only in builds where RV_DEVELOPER_COMMANDS is
 * nonzero; elsewhere neither function exists, so callers need the same condition. Each maker
 * collects the session's current services in a Dependencies record, moves it into an environment
 * and gives that environment to the view model.
 */
#include "Gameplay/GameplayFlow/DevPopupsMaker.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include "Core/App.h"
#include "Gameplay/Develop/AppDevLoadLevelEnvironment.h"
#include "Gameplay/Develop/AppDevShowProductsEnvironment.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"

namespace Gameplay::GameplayFlow {

// Nothing is cached: each call reads the services anew and returns a separate model.
std::shared_ptr<Develop::DevLoadLevelPopupViewModel> MakeDevLoadLevelPopupViewModel() {
    Develop::AppDevLoadLevelEnvironment::Dependencies dependencies;
    dependencies.locationManager = GameplayServices::LocationManager();
    dependencies.gameplay = GameplayServices::GameplayManager();
    dependencies.playerInfo = GameplayServices::PlayerInfo();
    dependencies.session = GameplayServices::Instance();
    return std::make_shared<Develop::DevLoadLevelPopupViewModel>(
        std::make_shared<Develop::AppDevLoadLevelEnvironment>(std::move(dependencies)));
}

std::shared_ptr<Develop::DevShowProductsPopupViewModel> MakeDevShowProductsPopupViewModel() {
    Develop::AppDevShowProductsEnvironment::Dependencies dependencies;
    dependencies.amulets = GameplayServices::PlayerAmuletsController();
    dependencies.unions = GameplayServices::UnionManager();
    dependencies.purchasing = GameplayServices::PurchasingManager();
    dependencies.offers = GameplayServices::OffersService();
    dependencies.subscriptions = GameplayServices::SubscriptionsManager();
    // Comes from the app and not from the session, and is the configuration held at the time of
    // the call.
    dependencies.globalConfig = ::Core::App::GlobalConfig();
    return std::make_shared<Develop::DevShowProductsPopupViewModel>(
        std::make_shared<Develop::AppDevShowProductsEnvironment>(std::move(dependencies)));
}

}  // namespace Gameplay::GameplayFlow

#endif
