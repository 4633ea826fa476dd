#pragma once

namespace Gameplay::NewBattle::Core::Strategies {

// The information popups ("InfoPopup") that tell the player why a strategy is refused. They show through
// the application's screen manager (std::logic_error without one) and return at once.
struct StrategyUtils {
    // A strategy going into battle has no damage skill.
    static void ShowNeedDamageSkillPopup();
    // A modifier skill is added to a strategy without a damage skill.
    static void ShowNeedDamageToModifierSkillPopup();
};

}  // namespace Gameplay::NewBattle::Core::Strategies
