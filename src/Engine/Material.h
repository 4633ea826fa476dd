#pragma once

// A material's property bag: float, colour and vector values addressed by shader property id (or name).
// Copying a material makes an independent instance with the same values.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Math.h"
#include "Engine/Vector4.h"

namespace Engine {

class Texture;

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetFloat(int propertyId, float value) { _floats[propertyId] = value; }
    void SetFloat(std::string_view name, float value);
    // 0 for a property never set.
    float GetFloat(int propertyId) const;
    float GetFloat(std::string_view name) const;
    std::optional<float> TryGetFloat(int propertyId) const;

    void SetColor(int propertyId, Color value) { _colors[propertyId] = value; }
    void SetColor(std::string_view name, Color value);
    // Clear (all zero) for a property never set.
    Color GetColor(int propertyId) const;
    Color GetColor(std::string_view name) const;
    // The main colour: the colour property MainColorProperty.
    Color GetColor() const;
    void SetColor(Color value);
    static constexpr std::string_view MainColorProperty = "_Color";
    void SetVector(int propertyId, Vector4 value) { _vectors[propertyId] = value; }
    void SetVector(std::string_view name, Vector4 value);
    // Zero for a property never set.
    Vector4 GetVector(int propertyId) const;
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(int propertyId, std::shared_ptr<Texture> value) {
        _textures[propertyId] = std::move(value);
    }
    // nullptr for a property never set.
    std::shared_ptr<Texture> GetTexture(int propertyId) const;

    // The name of the shader that draws it ("" until one is assigned).
    const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    // The material's own (local) shader keywords.
    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { _keywords.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(std::string(keyword)); }
    // Sorted by name.
    const std::set<std::string>& EnabledKeywords() const { return _keywords; }

    // The global-illumination flags as a bit set (headless: only kept).
    int GlobalIlluminationFlags() const { return _giFlags; }
    void SetGlobalIlluminationFlags(int flags) { _giFlags = flags; }

    // The texture asset id ("" for none) a texture property names in the shipped data;
    // kept apart from the texture objects above.
    void SetTexture(std::string_view name, std::string textureId);
    std::string GetTexture(std::string_view name) const;

    // True when some value (not a texture) was set under the id.
    bool HasProperty(int propertyId) const;

private:
    std::string _name;
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Color> _colors;
    std::unordered_map<int, Vector4> _vectors;
    std::unordered_map<int, std::shared_ptr<Texture>> _textures;
    std::string _shaderName;
    std::set<std::string> _keywords;
    int _giFlags = 0;
    std::unordered_map<int, std::string> _textureIds;
};

}  // namespace Engine
