#pragma once

// The shading values every material of a scene reads: the scene tint, the vampire vision's distance fade,
// the near-camera fade and its dither pattern. They live in the engine's global shader state; the
// per-material depth of the near-camera fade lives on each material. Main thread.

#include <array>
#include <memory>
#include <string>

#include "Engine/Math.h"
#include "Engine/Vector4.h"
#include "Rendering/ShaderPropertyCachedID.h"

namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine

namespace Rendering {

class GlobalTint {
public:
    static constexpr const char* MultParmName = "_GlobalTintMult";
    static constexpr const char* AddParmName = "_GlobalTintAdd";
    static constexpr const char* DoKeywordName = "GLOBAL_TINT_DO";
    static constexpr const char* IgnoreKeywordName = "GLOBAL_TINT_IGNORE";
    static int MultParmID();
    static int AddParmID();

    // A neutral tint (mult white and add black in red, green and blue, each within 0.001) switches the
    // global keyword off; any other switches it on and writes both colours. The switch logs on a change.
    static void SetTint(Engine::Color mult, Engine::Color add);
    // The material opts out of (or back into) the scene tint; nothing for a missing material.
    static void DisableTintForMaterial(Engine::Material* mat);
    static void EnableTintForMaterial(Engine::Material* mat);
};

class RivuruvVision {
public:
    static constexpr float minFadeSize = 0.001f;
    static const ShaderPropertyCachedID& _SpaceScale();
    static const ShaderPropertyCachedID& _DistancePostSubtract();
    static const ShaderPropertyCachedID& _PrePow();
    static const ShaderPropertyCachedID& _PostPow();

    // The fade starts at minDistance (0 or more) and runs over fadeSize (at least minFadeSize).
    static void SetFadeRange(float minDistance, float fadeSize);
    // Both powers clamped to 1-4.
    static void SetFadePow(int prePow, int postPow);
    // Scale 0 switches the effect off; the other values stay.
    static void Disable();
    static std::array<std::string, 5> DebugStringArray();
    static std::string DebugString(const std::string& separator);
};

class NearCamFadeSettings {
public:
    static const ShaderPropertyCachedID& DistanceOffsetProperty();
    static const ShaderPropertyCachedID& DistanceScaleProperty();
    static const ShaderPropertyCachedID& MatDepthProperty();
    static const ShaderPropertyCachedID& MatSetProperty();

    // Where the fade starts, in front of the camera.
    static float DistanceOffset();
    static void SetDistanceOffset(float value);
    // 1 / fade range; never negative, 0 switches the fade off.
    static float DistanceScale();
    static void SetDistanceScale(float value);
    // -1 while the scale is 0, else 1 / scale; a range of 0 or below switches the fade off.
    static float DistanceRange();
    static void SetDistanceRange(float range);
    // The object's depth from the camera on one material, and its flag that a depth was written.
    static void SetMaterialDepthFromCamera(Engine::Material& mat, float depth);
};

class DitherSettings {
public:
    static const ShaderPropertyCachedID& DitherTexProperty();
    static const ShaderPropertyCachedID& DitherTexelProperty();

    // The global dither pattern when it is a 2D texture, else nullptr.
    static std::shared_ptr<Engine::Texture2D> DitherTex();
    static void SetDitherTex(std::shared_ptr<Engine::Texture2D> texture);
    // Filled by the render pipeline; only read here.
    static Engine::Vector4 DitherTexel();
};

}  // namespace Rendering
