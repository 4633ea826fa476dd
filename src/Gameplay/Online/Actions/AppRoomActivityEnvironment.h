#pragma once

#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"

namespace Gameplay::Online {
class OnlineRoomsManager;
}

namespace Gameplay::Online::Actions {

// The room activities in the running app: the play session's rooms service, customization and purchasing
// manager (from the services source), the app's loading overlay. A service the session lacks fails the
// call that needs it (std::logic_error naming it). The re-customization makes its stage the waited one
// and starts it. The unique goods' shop is opened
// through the purchasing manager on the magical skills, with the magical and physical skills and the blood
// sets as its only categories: the activity lasts while the shop's screen is shown (a shop that shows
// nothing counts as closed on the next frame). Main thread.
class AppRoomActivityEnvironment final
    : public Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment {
public:
    static constexpr const char* ShopScreenId = "InAppShopPopupView";
    static constexpr const char* ShopButtonId = "Interaction";
    static constexpr const char* ShopWindowId = "Bar";

    explicit AppRoomActivityEnvironment(GameplayFlow::SessionServicesSource services);

    bool IsInRoom() override;
    bool IsNotInRoom() override;
    std::optional<RoomType> CurrentRoomType() override;
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override;
    Tasks::Task<bool> TryJoinArenaRoom() override;
    Tasks::Task<bool> TryJoinSectRoom() override;
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) override;
    Tasks::Task<bool> RunRecustomization() override;
    Tasks::Task<void> ShowUniqueShop() override;

private:
    std::shared_ptr<OnlineRoomsManager> Rooms() const;

    GameplayFlow::SessionServicesSource _services;
};

}  // namespace Gameplay::Online::Actions
