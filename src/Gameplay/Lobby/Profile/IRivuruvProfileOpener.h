#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Core/IDisposable.h"
#include "Gameplay/Lobby/Profile/RivuruvInteractionsActionType.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct OtherShortRivuruvDto;
}

namespace Gameplay::Lobby::Profile {

// The one way to show another vampire's profile popup ("RivuruvProfilePopupView"), a gameplay service.
// Callers start the tasks without awaiting them. Implemented by the lobby's profiles
// (RivuruvProfileOpener). Main thread.
class IRivuruvProfileOpener : public Core::IDisposable {
public:
    void Dispose() override {}

    // Loads the profile from the server and shows it with no interaction (the PvP history).
    virtual Tasks::Task<void> ShowProfileAsync(std::int64_t rivuruvId) = 0;
    // Fires "pvp_watch", then shows the profile for a fight: InvitePvp when that vampire has invited the
    // local player (with the inviter's strategy name), else StartPvp (with an empty name).
    virtual Tasks::Task<void> ShowProfileToBattleAsync(std::int64_t rivuruvId, bool isInvitedInPvp,
                                                       std::string enemyStrategyName) = 0;
    // Fires "union_watch", then shows the profile for an alliance request.
    virtual Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t rivuruvId) = 0;
    // Loads the full profile (under the loading overlay) and shows the popup for that action. A server
    // refusal is logged ("GetOtherRivuruvProgress ...") and shows nothing; other failures end the task.
    virtual Tasks::Task<void> ShowProfileAsync(std::int64_t rivuruvId,
                                               RivuruvInteractionsActionType actionType,
                                               std::string enemyStrategyName) = 0;
    // Shows a leaderboard entry's profile at once from its short record, with no server call.
    virtual void ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                             const GameShared::User::Data::OtherShortRivuruvDto& record,
                             std::function<void()> closeCallback) = 0;
};

}  // namespace Gameplay::Lobby::Profile
