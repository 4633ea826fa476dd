/*
 * Each helper takes the colour by value and builds a new one, so the caller's colour stays as it
 * was; the replacement is passed on as given, without clamping.
 */
#pragma once

#include "Engine/Math.h"

namespace Utils {

// Copies of a colour with one channel replaced.
class ColorUtils {
public:
    static Engine::Color WithR(Engine::Color color, float r) { return {r, color.g, color.b, color.a}; }
    static Engine::Color WithG(Engine::Color color, float g) { return {color.r, g, color.b, color.a}; }
    static Engine::Color WithB(Engine::Color color, float b) { return {color.r, color.g, b, color.a}; }
    static Engine::Color WithAlpha(Engine::Color color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};

}  // namespace Utils
