#pragma once

// What the battle manager needs of the PvP subsystem: the server-driven battle instance made from what the
// PvP battle state hands over. Implemented by the PvP subsystem (PvpBattleProvider). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Engine {
class Transform;
}
namespace GameShared::Pvp::Data {
struct PvpPlayer;
}
namespace GameShared::Room::Data {
struct RoomPlayerFullInfo;
}
namespace Gameplay::Battle::UI {
class IBattleUIProvider;
}
namespace Gameplay::NewBattle {
class IBattleInstance;
class INewBattleManager;
namespace Core {
class IBattleActor;
}
}  // namespace Gameplay::NewBattle

namespace Gameplay::Online::Pvp {

// The ten values of a PvP battle start, in the order the PvP battle state hands them over.
struct PvpBattleStartData {
    std::shared_ptr<NewBattle::Core::IBattleActor> playerBattleActor;
    std::shared_ptr<NewBattle::Core::IBattleActor> enemyBattleActor;
    std::shared_ptr<const GameShared::Pvp::Data::PvpPlayer> playerPvpData;
    std::shared_ptr<const GameShared::Room::Data::RoomPlayerFullInfo> playerFullData;
    std::shared_ptr<const GameShared::Pvp::Data::PvpPlayer> enemyPvpData;
    std::shared_ptr<const GameShared::Room::Data::RoomPlayerFullInfo> enemyFullData;
    std::uint32_t roundIndex = 0;
    Engine::Transform* battleTransform = nullptr;
    std::vector<Items::InventoryItemPair> pvpReward;
    std::shared_ptr<Battle::UI::IBattleUIProvider> onlineBattleUIProvider;
};

class IPvpBattleProvider : public ::Core::IDisposable {
public:
    // The PvP battle instance over these values, played for that battle manager; nullptr when PvP battles
    // cannot be played.
    virtual std::shared_ptr<NewBattle::IBattleInstance> CreatePvpBattleInstance(
        NewBattle::INewBattleManager& manager, PvpBattleStartData data) = 0;
};

}  // namespace Gameplay::Online::Pvp
