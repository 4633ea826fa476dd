#pragma once

// The rendering module's tuning: the distance bands and delays of near-camera fading, the fade switch
// distance, and the shader variants that turn a material into its fade or dissolve counterpart. The
// squared distances follow the distances (SetSqrValues). Read on the main thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Rendering {

struct ShaderKeyword {
    std::string keyword;
    bool enabled = false;
};

// One value a shader variant writes into the converted material.
class IShaderProperty {
public:
    virtual ~IShaderProperty() = default;
    virtual void Apply(Engine::Material& material) const = 0;
};

struct FloatShaderProperty final : IShaderProperty {
    std::string property;
    float value = 0.0f;
    FloatShaderProperty(std::string p, float v) : property(std::move(p)), value(v) {}
    void Apply(Engine::Material& material) const override;
};

struct ColorShaderProperty final : IShaderProperty {
    std::string property;
    Engine::Color value;
    ColorShaderProperty(std::string p, Engine::Color v) : property(std::move(p)), value(v) {}
    void Apply(Engine::Material& material) const override;
};

struct TextureShaderProperty final : IShaderProperty {
    std::string property;
    std::shared_ptr<Engine::Texture> value;
    TextureShaderProperty(std::string p, std::shared_ptr<Engine::Texture> v)
        : property(std::move(p)), value(std::move(v)) {}
    void Apply(Engine::Material& material) const override;
};

class RenderingModuleConfig {
public:
    // One conversion rule: a material drawn by baseShaderName gets a copy drawn by changeShaderName.
    struct ShaderVariant {
        std::string baseShaderName;
        std::string changeShaderName;
        std::vector<ShaderKeyword> keywords;
        std::vector<std::shared_ptr<IShaderProperty>> properties;

        const std::string& BaseShaderName() const { return baseShaderName; }
        const std::string& ChangeShaderName() const { return changeShaderName; }
        // A new material: a copy of the base with the other shader, its keywords and properties applied.
        std::shared_ptr<Engine::Material> Create(const std::shared_ptr<Engine::Material>& baseMaterial) const;
        // The editor's checks, one message per problem.
        void Validate(std::vector<std::string>& result) const;
        // Logs "<key> <material>", its shader's name and instance id, and its enabled keywords and shader
        // keywords (count and list), one line each.
        static void LogMaterial(const std::string& key, const Engine::Material& material);
    };

    float refreshAllCameraDistance = 25.0f;
    float lowRange = 7.0f;
    Engine::Vector2 lowRangeDelay{0.01f, 0.05f};
    float mediumRange = 8.0f;
    Engine::Vector2 mediumRangeDelay{0.1f, 0.5f};
    float highRange = 10.0f;
    Engine::Vector2 highRangeDelay{0.5f, 1.0f};
    Engine::Vector2 ultraRangeDelay{1.0f, 3.0f};
    // No built-in value: the asset sets it.
    float fadeSwitchDistance = 0.0f;
    std::vector<ShaderVariant> fadeShaders;
    std::vector<std::string> fadeShadersIgnore;
    std::vector<ShaderVariant> dissolveShaders;
    std::vector<std::string> dissolveShadersIgnore;

    RenderingModuleConfig() { SetSqrValues(); }

    // Recomputes the five squared distances from the distances.
    void SetSqrValues();
    void OnBeforeSerialize() { SetSqrValues(); }
    void OnAfterDeserialize() { SetSqrValues(); }

    float RefreshAllCameraSqrDistance() const { return _refreshAllCameraSqrDistance; }
    float LowRangeSqrDistance() const { return _lowRangeSqrDistance; }
    Engine::Vector2 LowRangeDelay() const { return lowRangeDelay; }
    float MediumRangeSqrDistance() const { return _mediumRangeSqrDistance; }
    Engine::Vector2 MediumRangeDelay() const { return mediumRangeDelay; }
    float HighRangeSqrDistance() const { return _highRangeSqrDistance; }
    Engine::Vector2 HighRangeDelay() const { return highRangeDelay; }
    Engine::Vector2 UltraRangeDelay() const { return ultraRangeDelay; }
    float FadeSwitchSqrDistance() const { return _fadeSwitchSqrDistance; }

    // The material's converted copy by the first rule for its shader; the material itself when no rule
    // fits (an error is logged unless its shader is on the ignore list).
    std::shared_ptr<Engine::Material> BaseToFadeMaterial(
        const std::shared_ptr<Engine::Material>& baseMaterial) const;
    std::shared_ptr<Engine::Material> BaseToDissolveMaterial(
        const std::shared_ptr<Engine::Material>& baseMaterial) const;

private:
    float _refreshAllCameraSqrDistance = 0.0f;
    float _lowRangeSqrDistance = 0.0f;
    float _mediumRangeSqrDistance = 0.0f;
    float _highRangeSqrDistance = 0.0f;
    float _fadeSwitchSqrDistance = 0.0f;
};

}  // namespace Rendering
