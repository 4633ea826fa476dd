#pragma once

#include <functional>
#include <memory>

#include "Gameplay/Customization/ICustomizationRegistry.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace GameShared::Static {
class Statics;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}
namespace Gameplay::ArcadeGames {
class ArcadeGamesService;
}
namespace Gameplay::Customization {
class CustomizationController;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop {
class ISubscriptionsManager;
}
namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::Online::States {
class IRoomEntryEnvironment;
class IPvpAndLeavingEnvironment;
}  // namespace Gameplay::Online::States

namespace Gameplay::Online {

class OnlineRoomsManager;
class IOnlineRoomsServer;
class IOnlineRoomsEnvironment;

// A gameplay service made after the rooms service, found when a state asks for it (nullptr when the
// session has none).
template <class T>
using LateService = std::function<std::shared_ptr<T>()>;

// What the ten states of the rooms flow use. The gameplay services' row of the rooms service fills it (the
// manager sets `manager`); every state gets a copy. The manager owns the flow, so the states never
// outlive it.
struct OnlineRoomsStateContext {
    // ---- core ----
    OnlineRoomsManager* manager = nullptr;
    std::shared_ptr<IOnlineRoomsServer> server;
    std::shared_ptr<IOnlineRoomsEnvironment> environment;
    // The info popup, the loading overlay and analytics events.
    std::shared_ptr<::Core::UI::IScreenOperations> screens;
    std::shared_ptr<Player::PlayerInfo> playerInfo;
    std::shared_ptr<const GameShared::Static::Statics> staticConfigs;

    // ---- search, loading, in-room ----
    // Where the states subscribe to the room and PvP pushes; nullptr: no push arrives.
    Meta::NetworkManager::Messages::NetworkMessageManager* networkMessages = nullptr;
    std::shared_ptr<Location::LocationManager> locationManager;
    std::shared_ptr<Shop::ISubscriptionsManager> subscriptions;
    std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplayManager;
    LateService<Unions::IUnionManager> unionManager;
    // The overlays, the location trip, the local player's character and the looks (required by the
    // search, loading and in-room states).
    std::shared_ptr<States::IRoomEntryEnvironment> roomEntry;
    // The registry the looks of other players (room players, PvP opponents) are built from; empty: plain
    // looks.
    Customization::CustomizationRegistrySource looks;

    // ---- PvP and leaving ----
    // Starts the PvP battle (required by the PvP battle state).
    LateService<NewBattle::INewBattleManager> battleManager;
    // The battle's configuration and screens, the camera, the customization and arcade game in progress,
    // the lobby (required by the PvP, reconnect and leaving states).
    std::shared_ptr<States::IPvpAndLeavingEnvironment> pvpAndLeaving;
};

}  // namespace Gameplay::Online
