#pragma once

#include "Gameplay/Leaderboards/ILeaderboardsManager.h"

namespace Gameplay::Leaderboards {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class LeaderboardsManager : public ILeaderboardsManager {
public:
    Tasks::Task<void> Initialize() override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Leaderboards
