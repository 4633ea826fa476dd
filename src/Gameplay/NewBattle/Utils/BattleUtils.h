#pragma once

#include <cstdint>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"

namespace Gameplay::NewBattle::Core::Modifiers {
class NegativeEffectIgnoreModifier;
}

namespace Gameplay::NewBattle::Utils {

// Helpers over a team of fighters.
struct BattleUtils {
    // Throws std::runtime_error "Failed to find alive characters" when nobody lives.
    static std::uint32_t GetIndexOfFirstAlive(Core::TeamView actors);
    static Core::IBattleActor& GetFirstAlive(Core::TeamView actors);
    static bool IsAnyActorAlive(Core::TeamView actors);
    // The first ignore modifier of the fighter's list, or none.
    static Core::Modifiers::NegativeEffectIgnoreModifier* HasIgnoreNegativeEffectsModifier(
        const Core::IBattleActor& actor);

    static Core::BattleCharactersStatesSnapshot GetStateSnapshot(Core::TeamView skillUserTeam,
                                                                 Core::TeamView skillTargetTeam);
    // The same into a snapshot whose entries are reused.
    static void CaptureStateSnapshot(Core::TeamView skillUserTeam, Core::TeamView skillTargetTeam,
                                     Core::BattleCharactersStatesSnapshot& out);
    static std::vector<Core::BattleCharacterStateSnapshot> GetSnapshots(Core::TeamView actors);
};

}  // namespace Gameplay::NewBattle::Utils
