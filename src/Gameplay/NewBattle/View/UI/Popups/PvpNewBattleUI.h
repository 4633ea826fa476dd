#pragma once

#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"

namespace Gameplay::NewBattle::View::UI::Popups {

// The HUD of a PvP battle: the battle HUD under its own screen id (its layout adds the turn countdown).
class PvpNewBattleUI final : public NewBattleUI {
public:
    static constexpr const char* Id = "PvpNewBattleUI";
};

}  // namespace Gameplay::NewBattle::View::UI::Popups
