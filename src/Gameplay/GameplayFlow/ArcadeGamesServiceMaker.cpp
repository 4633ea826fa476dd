/*
 * Builds the arcade games service from the app's configuration and the session's services, filling
 * a Dependencies record and moving it in at the end. Missing configuration records are replaced by
 * defaults, so the service gets a static record and a module configuration either way. The
 * alliances and the rooms are handed over as callbacks. Session services are looked up once,
 * during the call, so they have to be registered before it.
 */
#include "Gameplay/GameplayFlow/ArcadeGamesServiceMaker.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/ArcadeGames/AppArcadeGamesEnvironment.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::GameplayFlow {

std::shared_ptr<ArcadeGames::ArcadeGamesService> MakeArcadeGamesService(
    Core::Patterns::ServiceLocator& services) {
    const auto global = Core::App::GlobalConfig();
    ArcadeGames::ArcadeGamesService::Dependencies dependencies;
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    if (auto arcade = statics ? statics->Get<GameShared::Static::Core::ArcadeGamesStatic>() : nullptr)
        dependencies.arcadeGamesStatic = std::move(arcade);
    else
        // Without the server's record no play is rewarded.
        dependencies.arcadeGamesStatic = std::make_shared<GameShared::Static::Core::ArcadeGamesStatic>(
            GameShared::Config::ArcadeGamesConfig{});
    dependencies.arcadeGamesModuleConfig =
        global ? global->GetConfigOfType<ArcadeGames::ArcadeGamesModuleConfig>() : nullptr;
    // Covers both a missing global configuration and one without this module's record.
    if (!dependencies.arcadeGamesModuleConfig)
        dependencies.arcadeGamesModuleConfig = std::make_shared<ArcadeGames::ArcadeGamesModuleConfig>();
    dependencies.playerInfo = services.GetService<Player::PlayerInfo>();
    // A plain pointer without ownership: the app's assets manager has to outlive its use by the
    // service.
    dependencies.assetsManager = Core::App::AssetsManager().get();
    dependencies.flappyBatClientConfig = [] {
        // Read at each game's creation, so that a reloaded configuration takes effect.
        if (auto config = Core::App::GlobalConfig()) {
            // A read that throws ends in the same defaults as a missing configuration, so it does
            // not stop a game from being created.
            try {
                return config->ClientConfigArcadeGames().FlappyBatClientConfig;
            } catch (const std::exception&) {
            }
        }
        // No "arcade_games" record: the authored defaults.
        return ArcadeGames::FlappyBatConfig{}.ToFlappyBatClientConfig();
    };

    ArcadeGames::AppArcadeGamesEnvironment::Neighbours neighbours;
    neighbours.rewards = services.TryGetService<Items::RewardController>();
    // One object is the identity for both calls, so RemoveBlocker gets the address that AddBlocker
    // got. The callback shares its ownership, which keeps that address valid.
    auto blocker = std::make_shared<Unions::ServiceBlocker>();
    neighbours.setUnionPopupsBlocked = [unions = services.TryGetService<Unions::IUnionManager>(),
                                        blocker](bool blocked) {
        if (!unions) return;
        if (blocked)
            unions->AddBlocker(blocker.get());
        else
            unions->RemoveBlocker(blocker.get());
    };
    // The rooms manager is held weakly, so this callback does not prolong its life; once it is
    // gone the caller gets an empty subscription.
    neighbours.subscribeRoomsStateChanged =
        [rooms = std::weak_ptr(services.TryGetService<Online::OnlineRoomsManager>())](
            std::function<void(int, int)> handler) -> Engine::Subscription {
        auto manager = rooms.lock();
        if (!manager) return {};
        return manager->CurrentState.OnValueChangedOldNew.Subscribe(
            [handler = std::move(handler)](const Online::OnlineRoomsManager::State& oldState,
                                           const Online::OnlineRoomsManager::State& newState) {
                // States travel as their enum numbers, so reordering State changes what the
                // handler receives.
                handler(static_cast<int>(oldState), static_cast<int>(newState));
            });
    };
    dependencies.environment =
        std::make_shared<ArcadeGames::AppArcadeGamesEnvironment>(std::move(neighbours));
    return std::make_shared<ArcadeGames::ArcadeGamesService>(std::move(dependencies));
}

}  // namespace Gameplay::GameplayFlow
