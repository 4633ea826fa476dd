/*
 * Holds the opponent of a finished fight as plain values and looks up the profile opener only when
 * the profile is asked for, so a history line can outlive the play session.
 */
#include "Gameplay/Online/PvpHistoryResult.h"

#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"

namespace Gameplay::Online {

PvpHistoryResult::PvpHistoryResult(std::string name, std::int64_t rivuruvId, std::string avatarId,
                                   GameShared::DateTime dateTime,
                                   std::optional<GameShared::User::Data::VipCategory> vipCategory,
                                   ProfileOpenerLookup profileOpener)
    : Name(std::move(name)),
      RivuruvId(rivuruvId),
      AvatarId(std::move(avatarId)),
      DateTime(dateTime),
      VipCategory(vipCategory),
      _profileOpener(std::move(profileOpener)) {}

void PvpHistoryResult::GoToProfile() const {
    // An empty lookup and one that returns nullptr end alike: an error is logged and nothing is
    // thrown.
    const auto opener = _profileOpener ? _profileOpener() : nullptr;
    if (!opener) {
        Engine::Debug::LogError("PvpHistoryResult: no profile opener to show " + std::to_string(RivuruvId));
        return;
    }
    // The local pointer holds the opener only while the call starts the task, not until the task
    // ends.
    opener->ShowProfileAsync(RivuruvId).Forget();
}

}  // namespace Gameplay::Online
