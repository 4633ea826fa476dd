#pragma once

#include "Gameplay/Online/Actions/OnlineInteractionActions.h"

namespace Gameplay::Online::Actions {

// The online actions' environment in the running app: the current gameplay services' rooms service, flow,
// location manager, actor manager and profile opener, found at each call (std::logic_error when one of those
// an action needs is missing), and the app's UI manager.
class AppOnlineActionsEnvironment final : public IOnlineActionsEnvironment {
public:
    Tasks::Task<bool> TryJoinArenaRoom() override;
    Tasks::Task<bool> CheckJoinArenaRoomAsync() override;
    bool CheckJoinSectRoom() override;
    Tasks::Task<bool> TryJoinSectRoom() override;
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override;
    void StartPvp(std::int64_t rivuruvId) override;
    void StartMoveToLocation(std::string locationId, std::string enterPointActorId,
                             std::string loadingLocalizationKey) override;
    void ShowBlackout(int milliseconds, float alpha) override;
    void PlacePlayer(Engine::Vector3 position, Engine::Quaternion rotation) override;
    Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t rivuruvId) override;
    void SetLocationEnterPoint(std::string enterPointActorId) override;
};

}  // namespace Gameplay::Online::Actions
