/*
 * Reads and writes global shader values for tint, distance fades and dithering, turning ranges in
 * distance units into the scales that shaders use. The values live in the engine, not in these
 * classes: getters read back whatever was written last, by whichever caller. Property ids are
 * built on first use and then reused. An effect is switched off by a keyword or by a scale of 0,
 * and its other values stay behind.
 */
#include "Rendering/GlobalShading.h"

#include <algorithm>
#include <cmath>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Shader.h"
#include "Engine/Texture.h"

namespace Rendering {

namespace {

constexpr float TintTolerance = 0.001f;

// Red, green and blue within the tolerance; alpha is not compared.
bool RgbAlmostEqual(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) <= TintTolerance && std::abs(a.g - b.g) <= TintTolerance &&
           std::abs(a.b - b.b) <= TintTolerance;
}

}  // namespace

int GlobalTint::MultParmID() {
    // The lookup by name happens on the first call only; later calls return the stored id.
    static const int id = Engine::Shader::PropertyToID(MultParmName);
    return id;
}

int GlobalTint::AddParmID() {
    static const int id = Engine::Shader::PropertyToID(AddParmName);
    return id;
}

void GlobalTint::SetTint(Engine::Color mult, Engine::Color add) {
    // The keyword itself is the record of whether the tint is on, so no separate flag can drift
    // from it. It is read before any change to let the log report switches only.
    const bool wasOn = Engine::Shader::IsKeywordEnabled(DoKeywordName);
    // An add colour with red 0.002 exceeds the tolerance of 0.001 and counts as a tint. White with
    // alpha 0.5 is still neutral, as alpha is ignored.
    const bool neutral =
        RgbAlmostEqual(mult, Engine::Color::White()) && RgbAlmostEqual(add, Engine::Color::Clear());
    if (!neutral) {
        if (!wasOn) {
            Engine::Shader::EnableKeyword(DoKeywordName);
            Engine::Debug::Log("Global Tint enabled");
        }
        // Written on every call with a tint, also when the keyword was already on, so that a
        // changed colour takes effect.
        Engine::Shader::SetGlobalColor(MultParmID(), mult);
        Engine::Shader::SetGlobalColor(AddParmID(), add);
    } else if (wasOn) {
        Engine::Shader::DisableKeyword(DoKeywordName);
        Engine::Debug::Log("Global Tint disabled");
    }
}

// Works in reverse: the material's ignore keyword is enabled to disable the tint, and
// EnableTintForMaterial removes it again. The global keyword is untouched.
void GlobalTint::DisableTintForMaterial(Engine::Material* mat) {
    if (mat) mat->EnableKeyword(IgnoreKeywordName);
}

void GlobalTint::EnableTintForMaterial(Engine::Material* mat) {
    if (mat) mat->DisableKeyword(IgnoreKeywordName);
}

const ShaderPropertyCachedID& RivuruvVision::_SpaceScale() {
    static const ShaderPropertyCachedID id("_QUORIN_RivuruvVision_SpaceScale");
    return id;
}
const ShaderPropertyCachedID& RivuruvVision::_DistancePostSubtract() {
    static const ShaderPropertyCachedID id("_QUORIN_RivuruvVision_DistancePostSubtract");
    return id;
}
const ShaderPropertyCachedID& RivuruvVision::_PrePow() {
    static const ShaderPropertyCachedID id("_QUORIN_RivuruvVision_PrePow_1_to_4");
    return id;
}
const ShaderPropertyCachedID& RivuruvVision::_PostPow() {
    static const ShaderPropertyCachedID id("_QUORIN_RivuruvVision_PostPow_1_to_4");
    return id;
}

void RivuruvVision::SetFadeRange(float minDistance, float fadeSize) {
    const float scale = 1.0f / std::max(fadeSize, minFadeSize);
    Engine::Shader::SetGlobalFloat(_SpaceScale().ID(), scale);
    Engine::Shader::SetGlobalFloat(_DistancePostSubtract().ID(), std::max(minDistance, 0.0f) * scale);
}

void RivuruvVision::SetFadePow(int prePow, int postPow) {
    // A power of 0 becomes 1 and a power of 7 becomes 4.
    Engine::Shader::SetGlobalInt(_PrePow().ID(), std::clamp(prePow, 1, 4));
    Engine::Shader::SetGlobalInt(_PostPow().ID(), std::clamp(postPow, 1, 4));
}

// A later SetFadeRange brings the effect back, since it writes a scale above 0 for any finite
// size.
void RivuruvVision::Disable() {
    Engine::Shader::SetGlobalFloat(_SpaceScale().ID(), 0.0f);
}

// The values are read back from the global shader state, so they show what is in force and not
// what one component asked for.
std::array<std::string, 5> RivuruvVision::DebugStringArray() {
    return {
        "[RivuruvVision]:", Engine::Format("Scale: {0}", Engine::Shader::GetGlobalFloat(_SpaceScale().ID())),
        Engine::Format("Distance-subtract: {0}",
                       Engine::Shader::GetGlobalFloat(_DistancePostSubtract().ID())),
        Engine::Format("Pre-pow: {0}", Engine::Shader::GetGlobalInt(_PrePow().ID())),
        Engine::Format("Post-pow: {0}", Engine::Shader::GetGlobalInt(_PostPow().ID()))};
}

std::string RivuruvVision::DebugString(const std::string& separator) {
    std::string text;
    for (const auto& line : DebugStringArray()) {
        // The separator goes between lines only; the first line is never empty, so the test on
        // text works from the second line on.
        if (!text.empty()) text += separator;
        text += line;
    }
    return text;
}

const ShaderPropertyCachedID& NearCamFadeSettings::DistanceOffsetProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_NearCameraFade_Offset");
    return id;
}
const ShaderPropertyCachedID& NearCamFadeSettings::DistanceScaleProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_NearCameraFade_DistanceScale");
    return id;
}
const ShaderPropertyCachedID& NearCamFadeSettings::MatDepthProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_NearCameraFade_PerMatDepth");
    return id;
}
const ShaderPropertyCachedID& NearCamFadeSettings::MatSetProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_NearCameraFade_PerMatDepthSet");
    return id;
}

float NearCamFadeSettings::DistanceOffset() {
    return Engine::Shader::GetGlobalFloat(DistanceOffsetProperty().ID());
}
void NearCamFadeSettings::SetDistanceOffset(float value) {
    Engine::Shader::SetGlobalFloat(DistanceOffsetProperty().ID(), value);
}
float NearCamFadeSettings::DistanceScale() {
    return Engine::Shader::GetGlobalFloat(DistanceScaleProperty().ID());
}
void NearCamFadeSettings::SetDistanceScale(float value) {
    // Negative scales end as 0 here, and SetDistanceRange relies on it.
    Engine::Shader::SetGlobalFloat(DistanceScaleProperty().ID(), std::max(value, 0.0f));
}
float NearCamFadeSettings::DistanceRange() {
    const float scale = DistanceScale();
    // Scale 0 has no finite range, so -1 stands for "off". Passing that -1 back to
    // SetDistanceRange gives scale 0 again.
    return scale == 0.0f ? -1.0f : 1.0f / scale;
}
void NearCamFadeSettings::SetDistanceRange(float range) {
    // A range of 4 gives scale 0.25. A range of 0 skips the division and passes -1, and a range of
    // -5 gives -0.2; SetDistanceScale turns both into 0.
    SetDistanceScale(range == 0.0f ? -1.0f : 1.0f / range);
}
// The depth and its flag are written together. The flag is set to 1 here and no method of this
// class clears it.
void NearCamFadeSettings::SetMaterialDepthFromCamera(Engine::Material& mat, float depth) {
    mat.SetFloat(MatDepthProperty().ID(), depth);
    mat.SetFloat(MatSetProperty().ID(), 1.0f);
}

const ShaderPropertyCachedID& DitherSettings::DitherTexProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_DitherTex");
    return id;
}
const ShaderPropertyCachedID& DitherSettings::DitherTexelProperty() {
    static const ShaderPropertyCachedID id("_QUORIN_DitherTex_TexelSize");
    return id;
}
std::shared_ptr<Engine::Texture2D> DitherSettings::DitherTex() {
    // The global slot can hold any kind of texture; the cast yields nullptr for one that is not
    // 2D, and the result shares ownership of the texture.
    return std::dynamic_pointer_cast<Engine::Texture2D>(
        Engine::Shader::GetGlobalTexture(DitherTexProperty().ID()));
}
void DitherSettings::SetDitherTex(std::shared_ptr<Engine::Texture2D> texture) {
    Engine::Shader::SetGlobalTexture(DitherTexProperty().ID(), std::move(texture));
}
Engine::Vector4 DitherSettings::DitherTexel() {
    return Engine::Shader::GetGlobalVector(DitherTexelProperty().ID());
}

}  // namespace Rendering
