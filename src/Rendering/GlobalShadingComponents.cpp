/*
 * Lets scene components apply their own fields to the global shading values and log what is in
 * force. The setters hand over to the static classes of GlobalShading, which do the clamping and
 * the null checks. As those values are global, the component that writes last wins. The log
 * methods read the global state and can therefore differ from the component's fields.
 */
#include "Rendering/GlobalShadingComponents.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Shader.h"
#include "Engine/Texture.h"
#include "Rendering/GlobalShading.h"

namespace Rendering {

namespace {

std::string Describe(const std::shared_ptr<Engine::Texture>& texture) {
    if (!texture) return "null";
    return Engine::Format("Texture ({0}x{1})", texture->Width(), texture->Height());
}

std::string Describe(Engine::Vector4 v) {
    return Engine::Format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w);
}

}  // namespace

void GlobalTintComp::DoSet() {
    GlobalTint::SetTint(Tint, Add);
}
void GlobalTintComp::DisableTint() {
    // A missing mat is passed on as nullptr, which GlobalTint ignores.
    GlobalTint::DisableTintForMaterial(mat.get());
}
void GlobalTintComp::EnableTint() {
    GlobalTint::EnableTintForMaterial(mat.get());
}

void RivuruvVisionComp::DoSet() {
    RivuruvVision::SetFadeRange(minDistance, fadeSize);
    RivuruvVision::SetFadePow(prePow, postPow);
}
void RivuruvVisionComp::Disable() {
    RivuruvVision::Disable();
}
void RivuruvVisionComp::LogDebug() {
    Engine::Debug::Log(RivuruvVision::DebugString("\n\t"));
}
void RivuruvVisionComp::Awake() {
    if (doOnAwake) DoSet();
    // With neither later hook wanted, the component has no work left after Awake and switches
    // itself off.
    if (!doOnEnable && !doOnUpdate) SetEnabled(false);
}
void RivuruvVisionComp::OnEnable() {
    if (doOnEnable) DoSet();
    // Without doOnUpdate one write is enough; switching off here keeps Update from repeating it
    // every frame.
    if (!doOnUpdate) SetEnabled(false);
}
// Does not test doOnUpdate itself but relies on OnEnable having switched off a component without
// it. Clearing the flag on a running component does not stop the writes.
void RivuruvVisionComp::Update() {
    DoSet();
}
void RivuruvVisionComp::OnDisable() {
    if (disableVisionOnDisable) RivuruvVision::Disable();
}

// minDistance goes through unclamped, while a fadeSize of 0 or below switches the fade off.
void NearCamFadeSettingsComp::Set() {
    NearCamFadeSettings::SetDistanceOffset(minDistance);
    NearCamFadeSettings::SetDistanceRange(fadeSize);
}
void NearCamFadeSettingsComp::LogActive() {
    const auto& scale = NearCamFadeSettings::DistanceScaleProperty();
    const auto& offset = NearCamFadeSettings::DistanceOffsetProperty();
    Engine::Debug::Log(Engine::Format("{0} ({1}): {2}\n{3} ({4}): {5}", scale.Name(), scale.ID(),
                                      NearCamFadeSettings::DistanceScale(), offset.Name(), offset.ID(),
                                      NearCamFadeSettings::DistanceOffset()));
}

void DitherSettingsComp::Set() {
    DitherSettings::SetDitherTex(ditherTex);
}
void DitherSettingsComp::LogActive() {
    const auto& tex = DitherSettings::DitherTexProperty();
    const auto& texel = DitherSettings::DitherTexelProperty();
    // The texture prints as "Texture (8x8)" for an 8 by 8 pattern. It prints as "null" when none
    // is set and also when the global texture is not a 2D one.
    Engine::Debug::Log(Engine::Format("{0} ({1}): {2}\n{3} ({4}): {5}", tex.Name(), tex.ID(),
                                      Describe(DitherSettings::DitherTex()), texel.Name(), texel.ID(),
                                      Describe(DitherSettings::DitherTexel())));
}

void DefaultDitherTextureFind::Find() {
    static const int id = Engine::Shader::PropertyToID(DitherTexProperty);
    // Takes the global texture without a cast, so one that is not 2D is kept here, unlike in
    // DitherSettings::DitherTex. The result is a snapshot: a later change of the global pattern
    // needs another Find.
    texture = Engine::Shader::GetGlobalTexture(id);
}

}  // namespace Rendering
