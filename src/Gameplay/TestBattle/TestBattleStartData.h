#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// What the test battle's setup hands to the test battle: the strategies of the player's slot, the enemy of
// every enemy slot ("" for an empty slot) with the strategy of that slot, and the auto-battle series.
// Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"

namespace Gameplay::TestBattle {

struct TestBattleStartData {
    std::vector<std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>> PlayerStrategies;
    std::vector<std::string> EnemyStaticIds;
    std::vector<std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>> EnemyStrategies;
    bool AutoBattle = false;
    int AutoBattleCount = 0;
};

}  // namespace Gameplay::TestBattle

#endif
