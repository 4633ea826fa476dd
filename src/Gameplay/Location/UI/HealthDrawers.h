#pragma once

// The health widgets of the location HUD: the numeric counter, the bar with its warning looks and the
// health icon that pulses. Their looks are screen assets; here they keep what they were last asked to
// show, which is what the headless client and tests read.

#include <cstdint>

#include "Engine/Component.h"
#include "Network/ClientEnums/ImpactType.h"

namespace Gameplay::Location::UI {

class HpCounter : public Engine::Component {
public:
    virtual void Draw(std::uint32_t health, std::uint32_t maxHealth, std::uint32_t healthLimit) {
        _health = health;
        _maxHealth = maxHealth;
        _healthLimit = healthLimit;
        ++_draws;
    }
    std::uint32_t Health() const { return _health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    std::uint32_t HealthLimit() const { return _healthLimit; }
    int Draws() const { return _draws; }

private:
    std::uint32_t _health = 0;
    std::uint32_t _maxHealth = 0;
    std::uint32_t _healthLimit = 0;
    int _draws = 0;
};

class HpProgressBar : public Engine::Component {
public:
    enum class State : std::int32_t { Base = 0, LowHp = 1, CryticalHp = 2, Death = 3 };

    virtual void SetState(State state) { _state = state; }
    virtual void Draw(std::uint32_t hpOld, std::uint32_t hpNew, std::uint32_t maxHealth,
                      std::uint32_t healthLimit) {
        _from = hpOld;
        _to = hpNew;
        _maxHealth = maxHealth;
        _healthLimit = healthLimit;
    }
    // The heal animation of the bar.
    virtual void AnimateHill() { ++_heals; }

    State GetState() const { return _state; }
    std::uint32_t From() const { return _from; }
    std::uint32_t To() const { return _to; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    std::uint32_t HealthLimit() const { return _healthLimit; }
    int Heals() const { return _heals; }

private:
    State _state = State::Base;
    std::uint32_t _from = 0;
    std::uint32_t _to = 0;
    std::uint32_t _maxHealth = 0;
    std::uint32_t _healthLimit = 0;
    int _heals = 0;
};

class AmuletProtectionDrawer : public Engine::Component {
public:
    // One damage pulse of the icon.
    virtual void PlayDamage(Core::Gameplay::ImpactType type) {
        _lastDamage = type;
        ++_pulses;
    }
    int Pulses() const { return _pulses; }
    Core::Gameplay::ImpactType LastDamage() const { return _lastDamage; }

private:
    int _pulses = 0;
    Core::Gameplay::ImpactType _lastDamage = Core::Gameplay::ImpactType::Common;
};

}  // namespace Gameplay::Location::UI
