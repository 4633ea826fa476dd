#include "Gameplay/Online/Actions/AppRoomActivityEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Online::Actions {

namespace {

std::shared_ptr<OnlineRoomsManager> Rooms() {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    if (!rooms) throw std::logic_error("AppRoomActivityEnvironment without the rooms service");
    return rooms;
}

}  // namespace

bool AppRoomActivityEnvironment::IsInRoom() {
    return Rooms()->CurrentState.Value() == OnlineRoomsManager::State::InRoom;
}

bool AppRoomActivityEnvironment::IsNotInRoom() {
    return Rooms()->CurrentState.Value() == OnlineRoomsManager::State::NotInRoom;
}

std::optional<RoomType> AppRoomActivityEnvironment::CurrentRoomType() {
    const auto& room = Rooms()->CurrentRoom();
    if (!room) return std::nullopt;
    return room->RoomType();
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryLeaveCurrentRoom(bool checkForActivePvp) {
    const auto rooms = Rooms();
    co_return co_await rooms->TryLeaveCurrentRoom(checkForActivePvp);
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryJoinArenaRoom() {
    const auto rooms = Rooms();
    co_return co_await rooms->TryJoinArenaRoom();
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryJoinSectRoom() {
    const auto rooms = Rooms();
    co_return co_await rooms->TryJoinSectRoom();
}

Tasks::Task<void> AppRoomActivityEnvironment::ShowLoadingWhileExecuting(Tasks::Task<void> task) {
    co_await Utils::Extensions::ShowLoadingWhileExecuting(std::move(task));
}

Tasks::Task<bool> AppRoomActivityEnvironment::RunRecustomization() {
    auto customization = GameplayFlow::TryGameplayService<Customization::CustomizationController>();
    if (!customization) throw std::logic_error("AppRoomActivityEnvironment without the customization");
    co_return co_await customization->ApplyWaitedCustomization();
}

Tasks::Task<void> AppRoomActivityEnvironment::ShowUniqueShop() {
    Engine::Debug::LogError(
        "AppRoomActivityEnvironment the unique shop popup is not available (Interaction, Bar)");
    co_return;
}

}  // namespace Gameplay::Online::Actions
