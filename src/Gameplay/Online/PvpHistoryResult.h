#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Lobby::Profile {
class IRivuruvProfileOpener;
}

namespace Gameplay::Online {

// The play session's profile opener as it is when asked; nullptr once the session has ended.
using ProfileOpenerLookup = std::function<std::shared_ptr<Lobby::Profile::IRivuruvProfileOpener>()>;

// One line of the PvP history: the opponent of one finished fight.
struct PvpHistoryResult {
    PvpHistoryResult(std::string name, std::int64_t rivuruvId, std::string avatarId,
                     GameShared::DateTime dateTime,
                     std::optional<GameShared::User::Data::VipCategory> vipCategory,
                     ProfileOpenerLookup profileOpener = {});

    std::string Name;
    std::int64_t RivuruvId = 0;
    // The image hash of the opponent's photo.
    std::string AvatarId;
    // When the fight happened, in universal time.
    GameShared::DateTime DateTime{};
    std::optional<GameShared::User::Data::VipCategory> VipCategory;

    // Opens the opponent's profile, not awaited; without a profile opener it logs an error instead.
    void GoToProfile() const;

private:
    ProfileOpenerLookup _profileOpener;
};

}  // namespace Gameplay::Online
