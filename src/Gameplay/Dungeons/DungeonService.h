#pragma once

#include "Core/IDisposable.h"
#include "Tasks/Task.h"

namespace Gameplay::Dungeons {

// The dungeons, their stations and scenarios. A gameplay service registered by the
// gameplay initializer; the dungeons and lairs subsystem fills it.
class DungeonService : public ::Core::IDisposable {
public:
    Tasks::Task<void> Initialize() { co_return; }
    void Dispose() override {}
};

}  // namespace Gameplay::Dungeons
