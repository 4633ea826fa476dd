#pragma once

#include <string>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle {
struct BattleStateData;
}

namespace Gameplay::Dungeons {

// The dungeons, their stations and scenarios. A gameplay service registered by the
// gameplay initializer; the dungeons and lairs subsystem fills it.
class DungeonService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    DungeonService() : Placeholder(typeid(DungeonService), "the dungeons are not built") {}
    Tasks::Task<void> Initialize() { co_return; }
    // Without dungeons no saved battle is resumed in one and no lobby screen belongs to one.
    virtual bool ShouldLoadToBattle(const Battle::BattleStateData& /*battleStateData*/) const {
        return false;
    }
    virtual bool IsAvailable() const { return false; }
    virtual bool TryFindScenarioForLocationScenario(const std::string& /*locationScenarioId*/) const {
        return false;
    }
    virtual void StartStationBattle(const std::string& /*dungeonStationId*/, bool /*cheat*/) {}
    void Dispose() override {}
};

}  // namespace Gameplay::Dungeons
