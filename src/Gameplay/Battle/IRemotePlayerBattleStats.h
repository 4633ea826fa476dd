#pragma once

#include <string>

namespace Gameplay::Battle {

// The statistics of another player's fighter (PvP) also name his portrait: the image hash of his avatar,
// which the image service loads.
class IRemotePlayerBattleStats {
public:
    virtual ~IRemotePlayerBattleStats() = default;
    virtual const std::string& PlayerAvatarId() const = 0;
};

}  // namespace Gameplay::Battle
