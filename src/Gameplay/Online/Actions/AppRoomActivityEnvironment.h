#pragma once

#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"

namespace Gameplay::Online::Actions {

// The room activities in the running app: the play session's rooms service and customization, the app's
// loading overlay. A service the session lacks fails the call that needs it (std::logic_error naming it).
// The customization controller has no waited-stage setter yet, so the re-customization runs whatever
// stage it waits for; the unique goods' shop screen is not part of the client: asking for it is logged as
// an error and it counts as closed at once. Main thread.
class AppRoomActivityEnvironment final
    : public Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment {
public:
    bool IsInRoom() override;
    bool IsNotInRoom() override;
    std::optional<RoomType> CurrentRoomType() override;
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override;
    Tasks::Task<bool> TryJoinArenaRoom() override;
    Tasks::Task<bool> TryJoinSectRoom() override;
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) override;
    Tasks::Task<bool> RunRecustomization() override;
    Tasks::Task<void> ShowUniqueShop() override;
};

}  // namespace Gameplay::Online::Actions
