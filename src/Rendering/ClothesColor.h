#pragma once

// The composite clothes shader's colour slots: eight tint slots, of which the first three can recolour a
// pattern from a patterns library instead of the plain tint.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math.h"

namespace Engine {
class Material;
}

namespace Rendering {

// The patterns a composite clothes material can draw, by name; a pattern's index is its place here.
struct PatternsStorage {
    std::vector<std::string> patterns;

    // -1 for a name the storage lacks.
    int IndexOf(const std::string& patternName) const;
};

class ClothesColor {
public:
    static constexpr std::uint32_t MaxColorSlot = 7;
    static constexpr std::uint32_t MaxPatternSlot = 2;

    // Tint of slot tintID on every material; slots 0 to 2 first stop recolouring their pattern. A slot above
    // 7 throws std::out_of_range "Wrong color-ID (tint): 9. Expected: 0-7." (for slot 9) before any
    // material changes.
    static void SetColorTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                             std::uint32_t tintID, Engine::Color color);
    // Emission colour of slot tintID (0 to 7); a slot above 7 throws as above with " (emission)".
    static void SetColorEmission(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                 std::uint32_t tintID, Engine::Color color);
    // Pattern recolouring of slot tintID (0 to 2): its pattern index (the storage's index of the name plus
    // 0.125, so that the shader's floor lands on the index), the recolour mode on, and its tint. A slot above
    // 2 throws as above with " (pattern+tint)"; a name the storage lacks throws std::invalid_argument.
    static void SetPatternTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                               std::uint32_t tintID, Engine::Color color, const PatternsStorage& config,
                               const std::string& patternName);

    // Log the slots' property ids of one table: "Shader property-IDs for <tint color>: [12, 13, ...]".
    static void DebugShaderPropIDs_PatternMode();
    static void DebugShaderPropIDs_PatternID();
    static void DebugShaderPropIDs_TintColor();
    static void DebugShaderPropIDs_EmColor();

    // The shader property names of a slot.
    static std::string TintProperty(std::uint32_t slot);
    static std::string EmissionProperty(std::uint32_t slot);
    static std::string PatternOnProperty(std::uint32_t slot);
    static std::string PatternIndexProperty(std::uint32_t slot);
};

}  // namespace Rendering
