#pragma once

// A colour gradient over 0..1 made of colour keys and alpha keys, blended between keys or fixed (each key's
// colour holds up to the key). Up to eight keys of each kind, as the platform's gradients allow; the keys
// are kept in time order.

#include <vector>

#include "Engine/Math.h"

namespace Engine {

struct GradientColorKey {
    Color color{};
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr int MaxKeys = 8;

    // White and opaque from 0 to 1, blended (the platform's default keys).
    Gradient();

    GradientMode mode = GradientMode::Blend;

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    // std::invalid_argument for no keys or more than MaxKeys of a kind; the keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // The colour at t (clamped to [0, 1]).
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace Engine
