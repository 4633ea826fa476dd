/*
 * Turns a base material into its fade or dissolve counterpart through a list of shader rules, and
 * keeps the squared distances in step with the plain ones. BaseToFadeMaterial and
 * BaseToDissolveMaterial each hand their own rules and ignore list to Convert, which matches the
 * base's shader name and lets the fitting ShaderVariant build a copy. Nothing is cached, so two
 * calls for one converted material give two copies, and a caller that wants to share the result
 * must hold on to it.
 */
#include "Rendering/RenderingModuleConfig.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Shader.h"
#include "Engine/ShaderInstances.h"

namespace Rendering {

namespace {

std::shared_ptr<Engine::Material> Convert(const std::vector<RenderingModuleConfig::ShaderVariant>& rules,
                                          const std::vector<std::string>& ignored,
                                          const std::shared_ptr<Engine::Material>& baseMaterial) {
    // Create dereferences the base without a check, so a null stops here and comes back as null,
    // with no error logged.
    if (!baseMaterial) return baseMaterial;
    const std::string& shader = baseMaterial->ShaderName();
    for (const auto& rule : rules)
        if (rule.baseShaderName == shader) return rule.Create(baseMaterial);
    // Rules are tried before the ignore list, so a shader on both is converted. The list only
    // silences the error: either way the caller gets the base itself, not a copy, and a write to
    // it changes the original.
    if (std::find(ignored.begin(), ignored.end(), shader) == ignored.end())
        Engine::Debug::LogError("Not found variant for " + baseMaterial->Name() + " " + shader);
    return baseMaterial;
}

}  // namespace

void FloatShaderProperty::Apply(Engine::Material& material) const {
    material.SetFloat(property, value);
}
void ColorShaderProperty::Apply(Engine::Material& material) const {
    material.SetColor(property, value);
}
void TextureShaderProperty::Apply(Engine::Material& material) const {
    material.SetTexture(Engine::Shader::PropertyToID(property), value);
}

std::shared_ptr<Engine::Material> RenderingModuleConfig::ShaderVariant::Create(
    const std::shared_ptr<Engine::Material>& baseMaterial) const {
    // The copy carries every property of the base; only the shader, keywords and listed values change.
    auto material = std::make_shared<Engine::Material>(*baseMaterial);
    material->SetShaderName(changeShaderName);
    // The copy starts with the base's keywords, so one that must go has to be listed with enabled
    // false; an unlisted keyword stays as it was.
    for (const auto& keyword : keywords) {
        if (keyword.enabled)
            material->EnableKeyword(keyword.keyword);
        else
            material->DisableKeyword(keyword.keyword);
    }
    for (const auto& property : properties)
        if (property) property->Apply(*material);
    return material;
}

void RenderingModuleConfig::ShaderVariant::Validate(std::vector<std::string>& result) const {
    if (baseShaderName.empty()) result.emplace_back("ShaderVariant baseShaderName is empty");
    if (changeShaderName.empty()) result.emplace_back("ShaderVariant changeShaderName is empty");
}

void RenderingModuleConfig::ShaderVariant::LogMaterial(const std::string& key,
                                                       const Engine::Material& material) {
    std::string keywords;
    for (const auto& keyword : material.EnabledKeywords())
        keywords += (keywords.empty() ? "" : ", ") + keyword;
    const auto count = material.EnabledKeywords().size();
    Engine::Debug::Log(key + " " + material.Name() +
                       Engine::Format("\nshader: {0} ({1})", material.ShaderName(),
                                      Engine::ShaderInstanceID(material.ShaderName())) +
                       Engine::Format("\nenabledKeywords ({0}): {1}", count, keywords) +
                       Engine::Format("\nshaderKeywords ({0}): {1}", count, keywords));
}

void RenderingModuleConfig::SetSqrValues() {
    // The getters return these stored squares, so a distance changed in code takes effect only
    // after this runs again. The defaults give 625, 49, 64, 100 and 0.
    _refreshAllCameraSqrDistance = refreshAllCameraDistance * refreshAllCameraDistance;
    _lowRangeSqrDistance = lowRange * lowRange;
    _mediumRangeSqrDistance = mediumRange * mediumRange;
    _highRangeSqrDistance = highRange * highRange;
    _fadeSwitchSqrDistance = fadeSwitchDistance * fadeSwitchDistance;
}

std::shared_ptr<Engine::Material> RenderingModuleConfig::BaseToFadeMaterial(
    const std::shared_ptr<Engine::Material>& baseMaterial) const {
    return Convert(fadeShaders, fadeShadersIgnore, baseMaterial);
}

std::shared_ptr<Engine::Material> RenderingModuleConfig::BaseToDissolveMaterial(
    const std::shared_ptr<Engine::Material>& baseMaterial) const {
    return Convert(dissolveShaders, dissolveShadersIgnore, baseMaterial);
}

}  // namespace Rendering
