#pragma once
// A generator that answers draws from a script and records the bounds it was asked for.

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "Engine/Random.h"

namespace StaticsTestSupport {

class ScriptedRandom : public Engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws = {}) : RandomSource(1), _draws(std::move(draws)) {}

    int Range(int min, int max) override {
        Bounds.push_back(max);
        if (_next >= _draws.size()) throw std::logic_error("ScriptedRandom: no draw scripted");
        const int draw = _draws[_next++];
        if (draw < min || (max > min && draw >= max))
            throw std::logic_error("ScriptedRandom: draw out of bounds");
        return draw;
    }

    // The `max` of each Range call, in order.
    std::vector<int> Bounds;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

}  // namespace StaticsTestSupport
