#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Battle/IRemotePlayerBattleStats.h"
#include "Network/GameShared/Config/SkillId.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Online {

// The battle statistics of a PvP fighter built from the server's description of him. The visual id is the
// character visual of the look's entity at construction (empty when the look has none). The skills are the
// static records of the given ids, in their order; an id missing from the static data throws at
// construction.
class NetworkPlayerBattleStats final : public Battle::IBattleCharacterStats,
                                       public Battle::IRemotePlayerBattleStats {
public:
    NetworkPlayerBattleStats(const GameShared::Static::Statics& statics,
                             std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                             std::uint32_t maxHealth, std::uint32_t currentHealth, std::uint32_t defence,
                             const std::vector<GameShared::Config::SkillId>& skills, std::string avatarId);

    const std::string& VisualId() const override { return _visualId; }
    bool IsUnique() const override { return false; }
    // The name with the subscription icon, uncoloured.
    std::string LocalizedName() const override;
    std::uint32_t HealthLimit() const override { return _maxHealth; }
    std::uint32_t MaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(std::uint32_t value) override { _maxHealth = value; }
    std::uint32_t CurrentHealth() const override { return _currentHealth; }
    void SetCurrentHealth(std::uint32_t value) override { _currentHealth = value; }
    std::uint32_t Defence() const override { return _defence; }
    void SetDefence(std::uint32_t value) override { _defence = value; }
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const override {
        return _skills;
    }

    const std::string& PlayerAvatarId() const override { return AvatarId; }

    // The fighter's look.
    std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo;
    std::string AvatarId;

private:
    std::string _visualId;
    std::uint32_t _maxHealth;
    std::uint32_t _currentHealth;
    std::uint32_t _defence;
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> _skills;
};

}  // namespace Gameplay::Online
