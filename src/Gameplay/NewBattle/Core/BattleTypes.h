#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Gameplay::NewBattle::Core {

class IBattleActor;

// A team as the rules see it: the fighters in team order. The battle processor owns the fighters and the
// arrays; views of them stay valid for the battle's life.
using BattleTeam = std::vector<IBattleActor*>;
using TeamView = std::span<IBattleActor* const>;

enum class BattleType : std::uint8_t { PvE = 0, PvP = 1, Dungeon = 2 };
enum class BattleResultType : std::uint8_t { Win = 0, Lose = 1 };

}  // namespace Gameplay::NewBattle::Core
