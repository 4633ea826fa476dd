#pragma once
// The weighted choice of the static tables: one draw r in [0, total), weights subtracted in list
// order, and the first entry after which r is below 0 wins, so each entry wins exactly as many of
// the `total` draws as its weight. The caller's generator makes the draw.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Random.h"

namespace GameShared::Static {

inline constexpr const char* UnreachableRandomMessage = "Unreachable, impossible random reward config";

// No entry can win: no entries, a total of 0 or below, or weights that do not add up to the total.
class WeightedChoiceException : public std::runtime_error {
public:
    WeightedChoiceException() : std::runtime_error(UnreachableRandomMessage) {}
};

// Index of the winner among `count` entries; weightOf(i) is entry i's weight. Always draws once.
template <class WeightOf>
std::size_t DrawWeighted(std::size_t count, std::int64_t total, WeightOf weightOf,
                         Engine::RandomSource& random) {
    if (total <= 0) throw WeightedChoiceException();
    if (total > std::numeric_limits<int>::max())
        throw std::out_of_range("Random weights total " + std::to_string(total) + " exceeds the draw range");
    std::int64_t r = random.Range(0, static_cast<int>(total));
    for (std::size_t i = 0; i < count; ++i) {
        r -= static_cast<std::int64_t>(weightOf(i));
        if (r < 0) return i;
    }
    throw WeightedChoiceException();
}

// As DrawWeighted, except that a single entry wins without a draw.
template <class Entries, class WeightOf>
const auto& ChooseWeighted(const Entries& entries, std::int64_t total, WeightOf weightOf,
                           Engine::RandomSource& random) {
    if (entries.size() == 1) return entries.front();
    return entries[DrawWeighted(
        entries.size(), total, [&](std::size_t i) { return weightOf(entries[i]); }, random)];
}

}  // namespace GameShared::Static
