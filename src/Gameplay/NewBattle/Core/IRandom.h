#pragma once

#include "Engine/Random.h"

namespace Gameplay::NewBattle::Core {

// The uniform random numbers of the battle rules (the stun and ignore chances).
class IRandom {
public:
    virtual ~IRandom() = default;
    // In [0, 1], both ends included.
    virtual float Value() = 0;
};

// A seeded source: the same seed gives the same draws.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(int seed) : _source(seed) {}
    float Value() override { return _source.Value(); }

private:
    Engine::RandomSource _source;
};

// The platform's shared source, which the game never seeds.
class PlatformRandom final : public IRandom {
public:
    float Value() override { return Engine::Random::Value(); }
};

}  // namespace Gameplay::NewBattle::Core
