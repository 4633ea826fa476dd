/*
 * Stores and reads a material's shader values in one map per value type, keyed by integer property
 * id, so one id can hold a float and a colour at once. The float, colour and vector overloads that
 * take a name get the id from Shader::PropertyToID and forward to the id overloads. Getters use
 * find rather than operator[], so reading a property never set returns a default and adds no
 * entry.
 */
#include "Engine/Material.h"

#include "Engine/Shader.h"

namespace Engine {

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float Material::GetFloat(int propertyId) const {
    return TryGetFloat(propertyId).value_or(0.0f);
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

// Tells a property never set from one set to 0, which GetFloat returns alike.
std::optional<float> Material::TryGetFloat(int propertyId) const {
    if (auto it = _floats.find(propertyId); it != _floats.end()) return it->second;
    return std::nullopt;
}

Color Material::GetColor(int propertyId) const {
    auto it = _colors.find(propertyId);
    return it != _colors.end() ? it->second : Color{};
}

void Material::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

Color Material::GetColor() const {
    return GetColor(MainColorProperty);
}

void Material::SetColor(Color value) {
    SetColor(MainColorProperty, value);
}

// Unlike the other name overloads, this does not forward to the id overload: it fills _textureIds,
// which GetTexture(int) does not read.
void Material::SetTexture(std::string_view name, std::string textureId) {
    _textureIds[Shader::PropertyToID(name)] = std::move(textureId);
}

std::string Material::GetTexture(std::string_view name) const {
    const auto it = _textureIds.find(Shader::PropertyToID(name));
    return it != _textureIds.end() ? it->second : std::string();
}

Vector4 Material::GetVector(int propertyId) const {
    auto it = _vectors.find(propertyId);
    return it != _vectors.end() ? it->second : Vector4{};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

std::shared_ptr<Texture> Material::GetTexture(int propertyId) const {
    auto it = _textures.find(propertyId);
    return it != _textures.end() ? it->second : nullptr;
}

bool Material::HasProperty(int propertyId) const {
    return _floats.contains(propertyId) || _colors.contains(propertyId) || _vectors.contains(propertyId);
}

}  // namespace Engine
