#pragma once

#include <cstdint>

namespace Engine {

// A seedable uniform random source (xorshift128). Rules take one as a parameter; tests may derive from it to
// script the draws. Not thread-safe.
class RandomSource {
public:
    // Seeded from the system's entropy.
    RandomSource();
    explicit RandomSource(int seed);
    virtual ~RandomSource() = default;

    virtual void InitState(int seed);
    // In [min, max); min when max <= min.
    virtual int Range(int min, int max);
    // In [min, max], both ends included; the order of the bounds does not matter.
    virtual float Range(float min, float max);
    // In [0, 1], both ends included.
    virtual float Value();

protected:
    std::uint32_t NextUInt();

private:
    std::uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

// The engine's shared random source: the same functions over one default instance (thread-safe).
class Random {
public:
    static void InitState(int seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    // The default instance itself, for rules that take a source (use it on the main thread only).
    static RandomSource& Default();
};

}  // namespace Engine
