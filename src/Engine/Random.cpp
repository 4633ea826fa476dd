/*
 * Generates numbers from a four-word xorshift state that the integer and float draws advance
 * through NextUInt. The float Range draws through the virtual Value, so a subclass that scripts
 * Value steers it too. The static Random functions forward to one shared source, created on first
 * use, and hold its mutex for the whole draw.
 */
#include "Engine/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

namespace Engine {

namespace {

int EntropySeed() {
    std::random_device device;
    return static_cast<int>(device());
}

}  // namespace

RandomSource::RandomSource() {
    // During construction this runs RandomSource's own InitState, even when a derived class
    // overrides it.
    InitState(EntropySeed());
}

RandomSource::RandomSource(int seed) {
    InitState(seed);
}

void RandomSource::InitState(int seed) {
    // The usual xorshift128 seeding: each word from the previous with Knuth's multiplier (never all zero).
    _x = static_cast<std::uint32_t>(seed);
    // Unsigned arithmetic wraps by design. Seed 0 gives the words 0, 1, 1812433254 and so on; an
    // all-zero state would yield zeros for ever.
    _y = _x * 1812433253u + 1u;
    _z = _y * 1812433253u + 1u;
    _w = _z * 1812433253u + 1u;
}

std::uint32_t RandomSource::NextUInt() {
    // Mixes the oldest word, so it must be taken before the shift below overwrites it.
    const std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: uniform over the span without modulo bias.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t m = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, worked out only when a rejection is possible. For span 6 it is 4:
        // redrawing low values 0 to 3 leaves each result exactly 715827882 draws.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::Range(float min, float max) {
    const float t = Value();
    // lerp is exact at both ends; the clamp keeps rounding inside the bounds.
    const float value = std::lerp(min, max, t);
    // A NaN bound would break clamp's need for ordered limits, so a NaN result leaves first.
    if (std::isnan(value)) return value;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float RandomSource::Value() {
    // 23 random bits over 2^23 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

namespace {

struct Shared {
    std::mutex mutex;
    RandomSource source;
};

Shared& SharedSource() {
    static Shared shared;
    return shared;
}

}  // namespace

void Random::InitState(int seed) {
    auto& s = SharedSource();
    std::lock_guard lock(s.mutex);
    s.source.InitState(seed);
}

int Random::Range(int min, int max) {
    auto& s = SharedSource();
    std::lock_guard lock(s.mutex);
    return s.source.Range(min, max);
}

float Random::Range(float min, float max) {
    auto& s = SharedSource();
    std::lock_guard lock(s.mutex);
    return s.source.Range(min, max);
}

float Random::Value() {
    auto& s = SharedSource();
    std::lock_guard lock(s.mutex);
    return s.source.Value();
}

RandomSource& Random::Default() {
    return SharedSource().source;
}

}  // namespace Engine
