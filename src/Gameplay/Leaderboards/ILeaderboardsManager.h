#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Task.h"

namespace Gameplay::Leaderboards {

// The leaderboards of the lobby. A gameplay service made by the services factory;
// implemented by the lobby subsystem (`LeaderboardsManager`).
class ILeaderboardsManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual Tasks::Task<void> Initialize() = 0;
};

}  // namespace Gameplay::Leaderboards
