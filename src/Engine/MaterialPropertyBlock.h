#pragma once

// Per-renderer shader values that override the materials' without changing them: a renderer keeps a
// copy of the block last assigned to it.

#include <optional>
#include <unordered_map>

#include "Engine/Math.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int propertyId, float value) { _floats[propertyId] = value; }
    // 0 when the block does not hold the property.
    float GetFloat(int propertyId) const { return TryGetFloat(propertyId).value_or(0.0f); }
    std::optional<float> TryGetFloat(int propertyId) const {
        const auto found = _floats.find(propertyId);
        if (found == _floats.end()) return std::nullopt;
        return found->second;
    }
    void SetColor(int propertyId, Color value) { _colors[propertyId] = value; }
    std::optional<Color> TryGetColor(int propertyId) const {
        const auto found = _colors.find(propertyId);
        if (found == _colors.end()) return std::nullopt;
        return found->second;
    }
    bool IsEmpty() const { return _floats.empty() && _colors.empty(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
    }

private:
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Color> _colors;
};

}  // namespace Engine
