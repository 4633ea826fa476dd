/*
 * Answers questions about a team by scanning its fighters in order, and copies their states into
 * snapshots. A fighter counts as alive while its Health is above zero. The searches stop at the
 * first match, so team order decides the result.
 */
#include "Gameplay/NewBattle/Utils/BattleUtils.h"

#include <stdexcept>

#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Utils {

using namespace Core;

// Health values 0, 0 and 35 give 2. An empty team skips the loop and ends in the throw, just like
// a team whose fighters are all dead.
std::uint32_t BattleUtils::GetIndexOfFirstAlive(TeamView actors) {
    for (std::size_t i = 0; i < actors.size(); ++i)
        if (actors[i]->BattleCharacter().Health > 0) return static_cast<std::uint32_t>(i);
    throw std::runtime_error("Failed to find alive characters");
}

// Passes on the throw of GetIndexOfFirstAlive, so ask IsAnyActorAlive first when the team may be
// dead.
IBattleActor& BattleUtils::GetFirstAlive(TeamView actors) {
    return *actors[GetIndexOfFirstAlive(actors)];
}

bool BattleUtils::IsAnyActorAlive(TeamView actors) {
    for (auto* actor : actors)
        if (actor->BattleCharacter().Health > 0) return true;
    return false;
}

Modifiers::NegativeEffectIgnoreModifier* BattleUtils::HasIgnoreNegativeEffectsModifier(
    const IBattleActor& actor) {
    // The cast is unchecked: it relies on no other class reporting this modifier type. The pointer
    // returned carries no ownership.
    for (const auto& modifier : actor.BattleCharacter().Modifiers)
        if (modifier->ModifierType() == Modifiers::BattleActorModifierType::NegativeEffectIgnore)
            return static_cast<Modifiers::NegativeEffectIgnoreModifier*>(modifier.get());
    return nullptr;
}

void BattleUtils::CaptureStateSnapshot(TeamView skillUserTeam, TeamView skillTargetTeam,
                                       BattleCharactersStatesSnapshot& out) {
    // Cleared before the loops add one entry per actor; otherwise a reused object would still hold
    // entries of the previous capture.
    out.SkillUserTeamStates.Clear();
    out.SkillTargetTeamStates.Clear();
    for (auto* actor : skillUserTeam)
        actor->BattleCharacter().CaptureStateInto(out.SkillUserTeamStates.Add(actor));
    for (auto* actor : skillTargetTeam)
        actor->BattleCharacter().CaptureStateInto(out.SkillTargetTeamStates.Add(actor));
}

BattleCharactersStatesSnapshot BattleUtils::GetStateSnapshot(TeamView skillUserTeam,
                                                             TeamView skillTargetTeam) {
    BattleCharactersStatesSnapshot snapshot;
    CaptureStateSnapshot(skillUserTeam, skillTargetTeam, snapshot);
    return snapshot;
}

std::vector<BattleCharacterStateSnapshot> BattleUtils::GetSnapshots(TeamView actors) {
    std::vector<BattleCharacterStateSnapshot> snapshots;
    snapshots.reserve(actors.size());
    for (auto* actor : actors) snapshots.push_back(actor->BattleCharacter().GetStateSnapshot());
    return snapshots;
}

}  // namespace Gameplay::NewBattle::Utils
