// The location battle's screens over the running game: App's screen manager and battle configuration, the
// splash environment over the gameplay services and the shop, the location's screen flow and character.

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/OfflineBattleUIProvider.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Location/Battle/AppBattleSplashEnvironment.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"

namespace Gameplay::Battle::UI {

namespace {
// Looks the flow up afresh for each caller. The result is null without a location manager, and
// also when the manager's flow is null or of another type, since the dynamic cast then gives an
// empty pointer.
std::shared_ptr<Location::UI::LocationUiFlow> LocationScreens() {
    auto manager = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
    return manager ? std::dynamic_pointer_cast<Location::UI::LocationUiFlow>(manager->UiFlow()) : nullptr;
}
}  // namespace

// The UI manager, splash environment and battle configuration are taken now, but the location
// callbacks find their targets when they run. A callback that fires after the location's screens
// or the session have gone therefore does nothing.
OfflineBattleUIProvider::Dependencies OfflineBattleUIProvider::RunningGameDependencies(
    std::function<void()> finishBattleView) {
    Dependencies dependencies;
    dependencies.uiManager = ::Core::App::UIManager();
    dependencies.splashEnvironment =
        std::make_shared<NewBattle::View::UI::Popups::AppBattleSplashEnvironment>(
            std::make_shared<Inventory::AppShopGoodsEnvironment>());
    dependencies.finishBattleView = std::move(finishBattleView);
    // Without a global configuration the battle configuration keeps its initial value.
    if (auto config = ::Core::App::GlobalConfig())
        dependencies.battleModuleConfig = config->GetConfigOfType<BattleModuleConfig>();
    dependencies.switchLocationUiToEmpty = [] {
        if (auto screens = LocationScreens()) screens->SwitchToEmpty();
    };
    dependencies.switchLocationUiToMainLoop = [] {
        if (auto screens = LocationScreens()) screens->SwitchToMainLoop();
    };
    dependencies.activateLocationCharacter = [] {
        auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        // The character is a raw pointer, so it is fetched and used within one call and not
        // captured, where it could outlast its session.
        if (auto* character = instance ? instance->PlayerCharacter() : nullptr)
            character->SetlocationCharacterActive(true);
    };
    return dependencies;
}

}  // namespace Gameplay::Battle::UI
