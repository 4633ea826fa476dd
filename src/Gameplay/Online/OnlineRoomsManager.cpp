#include "Gameplay/Online/OnlineRoomsManager.h"

#include "Engine/Debug.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Progression/UnlockConditions.h"

namespace Gameplay::Online {

const GameShared::Room::Data::PackedPosition OnlineRoomsManager::MinPackedPositionValue{};

OnlineRoomsManager::OnlineRoomsManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {}

OnlineRoomsManager::~OnlineRoomsManager() = default;

void OnlineRoomsManager::Initialize() {
    Engine::Debug::Log("Online room manager initialized");
}

void OnlineRoomsManager::Dispose() {
    _currentRoom.reset();
}

Tasks::Task<ReconnectingToPvpState> OnlineRoomsManager::TryReconnectToPvpAsync() {
    co_return ReconnectingToPvpState::NotFoundPvp;
}

}  // namespace Gameplay::Online
