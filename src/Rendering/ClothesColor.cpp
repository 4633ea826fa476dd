#include "Rendering/ClothesColor.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/Material.h"

namespace Rendering {

namespace {

// {0} the slot, {1} what the slot was asked for ("tint" or "pattern"), {2} the highest slot of that kind.
void CheckSlot(const char* kind, std::uint32_t tintID, std::uint32_t max) {
    if (tintID > max)
        throw std::out_of_range(
            Engine::Format("Wrong color-ID{0}: {1}. Expected: 0-{2}.", tintID, kind, max));
}

}  // namespace

int PatternsStorage::IndexOf(const std::string& patternName) const {
    const auto found = std::find(patterns.begin(), patterns.end(), patternName);
    return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
}

std::string ClothesColor::TintProperty(std::uint32_t slot) {
    return "_Tint" + std::to_string(slot);
}
std::string ClothesColor::PatternOnProperty(std::uint32_t slot) {
    return "_PatternOn" + std::to_string(slot);
}
std::string ClothesColor::PatternIndexProperty(std::uint32_t slot) {
    return "_PatternIndex" + std::to_string(slot);
}

void ClothesColor::SetColorTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                std::uint32_t tintID, Engine::Color color) {
    CheckSlot("tint", tintID, MaxColorSlot);
    for (const auto& material : materials) {
        if (!material) continue;
        material->SetColor(TintProperty(tintID), color);
        if (tintID <= MaxPatternSlot) material->SetFloat(PatternOnProperty(tintID), 0.0f);
    }
}

void ClothesColor::SetPatternTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                  std::uint32_t tintID, Engine::Color color, const PatternsStorage& config,
                                  const std::string& patternName) {
    CheckSlot("pattern", tintID, MaxPatternSlot);
    const int index = config.IndexOf(patternName);
    if (index < 0) throw std::invalid_argument("Unknown pattern " + patternName);
    for (const auto& material : materials) {
        if (!material) continue;
        material->SetFloat(PatternOnProperty(tintID), 1.0f);
        material->SetFloat(PatternIndexProperty(tintID), static_cast<float>(index) + 0.125f);
        material->SetColor(TintProperty(tintID), color);
    }
}

}  // namespace Rendering
