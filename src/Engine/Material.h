#pragma once

// A material's property bag: float, colour and vector values addressed by shader property id (or name).
// Copying a material makes an independent instance with the same values.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Math.h"
#include "Engine/Vector4.h"

namespace Engine {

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
    Vector4 GetVector(int propertyId) const;

    // The texture (an asset id; "" for none) of a texture property.
    void SetTexture(std::string_view name, std::string textureId);
    std::string GetTexture(std::string_view name) const;

    // True when some value was set under the id.
    bool HasProperty(int propertyId) const;

private:
    std::string _name;
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Color> _colors;
    std::unordered_map<int, Vector4> _vectors;
    std::unordered_map<int, std::string> _textures;
};

}  // namespace Engine
