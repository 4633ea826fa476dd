#pragma once

// The statistics of a battle participant before the battle; the battle builds its fighters from them.
// Implemented by StaticConfigCharacterStats (computer-controlled opponents and allies); the player model
// and the remote player's statistics of duels come with their subsystems. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameShared::Static::Core {
class SkillStatic;
}

namespace Gameplay::Battle {

class IBattleCharacterStats {
public:
    virtual ~IBattleCharacterStats() = default;

    virtual const std::string& VisualId() const = 0;
    // A unique (boss) opponent.
    virtual bool IsUnique() const = 0;
    virtual std::string LocalizedName() const = 0;
    // The upper bound of the maximum health.
    virtual std::uint32_t HealthLimit() const = 0;
    virtual std::uint32_t MaxHealth() const = 0;
    virtual void SetMaxHealth(std::uint32_t value) = 0;
    virtual std::uint32_t CurrentHealth() const = 0;
    virtual void SetCurrentHealth(std::uint32_t value) = 0;
    virtual std::uint32_t Defence() const = 0;
    virtual void SetDefence(std::uint32_t value) = 0;
    // The skill levels the participant fights with, in order.
    virtual std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const = 0;
};

}  // namespace Gameplay::Battle
