/*
 * Evaluates a gradient from two independent key lists, one for colour and one for alpha, which may
 * differ in length and times. SetKeys keeps both lists non-empty and sorted by time, and Sample
 * relies on that for its front() and back() reads and its forward scan.
 */
#include "Engine/Gradient.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Read read, Mix mix) {
    if (t <= keys.front().time) return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Fixed mode takes the key at or after t, not the one before it.
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return mix(read(keys[i - 1]), read(keys[i]), f);
    }
    return read(keys.back());
}

}  // namespace

Gradient::Gradient()
    : _colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty() || alphaKeys.empty())
        throw std::invalid_argument("Gradient SetKeys: a gradient needs a colour key and an alpha key");
    if (colorKeys.size() > MaxKeys || alphaKeys.size() > MaxKeys)
        throw std::invalid_argument("Gradient SetKeys: at most 8 keys of each kind");
    // Stable, so keys sharing a time keep the caller's order, which decides the colour on each
    // side of a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    auto color = Sample<GradientColorKey, Color>(
        _colorKeys, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    // Replaces whatever alpha the colour keys carried.
    color.a = Sample<GradientAlphaKey, float>(
        _alphaKeys, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return color;
}

}  // namespace Engine
