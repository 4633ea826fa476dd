#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"

namespace Gameplay::Leaderboards {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class LeaderboardsManager : public ILeaderboardsManager, public ::Core::Placeholder {
public:
    LeaderboardsManager() : Placeholder(typeid(LeaderboardsManager), "the lobby is not built") {}
    Tasks::Task<void> Initialize() override { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Leaderboards
