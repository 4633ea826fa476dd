#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"

#include "Gameplay/NewBattle/Core/Strategies/StrategyUtils.h"

namespace Gameplay::Lobby::Skills::UI {

void SkillScreens::ShowNeedDamageSkillPopup() {
    NewBattle::Core::Strategies::StrategyUtils::ShowNeedDamageSkillPopup();
}

void SkillScreens::ShowNeedDamageToModifierSkillPopup() {
    NewBattle::Core::Strategies::StrategyUtils::ShowNeedDamageToModifierSkillPopup();
}

}  // namespace Gameplay::Lobby::Skills::UI
