/*
 * Answers the battle interface from plain public fields, so a test sets a state by writing a field
 * and the code under test reads it back through the getters. Starting, finishing and disposing
 * leave those fields alone.
 */
#pragma once

// A running battle as the battle presentation's services see it: its type, both teams, its dialog steps and
// its outcome, with the instance's events raised by the test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/IBattleInstance.h"

namespace BattleTests {

class BattleInstanceDouble final : public Gameplay::NewBattle::IBattleInstance {
public:
    using BattleTypeValue = Gameplay::NewBattle::Core::BattleType;
    using Result = Gameplay::NewBattle::Core::BattleResult;

    // Inside the brackets each name means the parameter, which hides the field it initialises, so
    // the teams are moved out of the arguments.
    BattleInstanceDouble(BattleTypeValue type, Team players, Team enemies)
        : type(type), players(std::move(players)), enemies(std::move(enemies)) {}

    BattleTypeValue BattleType() const override { return type; }
    std::string BattleId() const override { return "battle"; }
    const DialogSteps& BattleDialogStepConfigs() const override { return steps; }
    const Team& PlayerTeam() const override { return players; }
    const Team& EnemyTeam() const override { return enemies; }
    const std::vector<Gameplay::Items::InventoryItemPair>& Rewards() const override { return rewards; }
    Gameplay::NewBattle::View::BattleView* BattleView() const override { return nullptr; }
    // Null until the test fills the optional; the pointer leads into this object, so it must not
    // be kept after the double is gone or result is cleared.
    const Result* BattleResult() const override { return result ? &*result : nullptr; }
    Tasks::Task<void> StartBattle() override { co_return; }
    void ForceFinish(bool) override {}
    void Dispose() override {}

    BattleTypeValue type;
    Team players;
    Team enemies;
    DialogSteps steps;
    std::vector<Gameplay::Items::InventoryItemPair> rewards;
    std::optional<Result> result;
};

}  // namespace BattleTests
