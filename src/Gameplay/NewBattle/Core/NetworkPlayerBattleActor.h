#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Core {

// A fighter of a server-driven PvP battle: its skills are the player's PvP deck, and it carries no
// equipment. Which skill it uses in a turn is the server's choice.
class NetworkPlayerBattleActor final : public BattleActor {
public:
    NetworkPlayerBattleActor(std::unique_ptr<Core::BattleCharacter> battleCharacter,
                             std::vector<BattleSkillPtr> battleSkills, BattleActorVisualConfig visualConfig,
                             std::shared_ptr<Player::ICustomizationInfo> customizationInfo)
        : BattleActor(std::move(battleCharacter), std::move(battleSkills), {}, std::move(visualConfig),
                      std::move(customizationInfo)) {}

    const std::string& Name() const override { return BattleCharacter().Data().Name(); }
};

}  // namespace Gameplay::NewBattle::Core
