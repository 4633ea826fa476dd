/*
 * Writes tint, emission and pattern settings for one numbered slot into a batch of materials. Each
 * setter checks the slot, builds the property name from the slot number and turns it into an id
 * once, then writes to every non-null material, so a rejected slot or pattern name leaves the
 * whole batch unchanged. For slots 0 to 2 the plain tint and the pattern share both the tint
 * property and the mode switch, so the later call decides both. The debug functions use the same
 * name builders as the setters, so they log the ids the setters write to.
 */
#include "Rendering/ClothesColor.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Material.h"
#include "Engine/Shader.h"

namespace Rendering {

namespace {

// kind: what the slot was asked for (" (tint)", " (emission)", " (pattern+tint)"); max: the highest slot of
// that kind.
void CheckSlot(const char* kind, std::uint32_t tintID, std::uint32_t max) {
    // One upper bound is enough because the id is unsigned: a negative number converted to it
    // becomes huge and fails here too.
    if (tintID > max)
        throw std::out_of_range(
            Engine::Format("Wrong color-ID{0}: {1}. Expected: 0-{2}.", kind, tintID, max));
}

void LogIDs(const char* name, std::uint32_t maxSlot, std::string (*property)(std::uint32_t)) {
    std::string ids;
    // The bound is inclusive, so a maxSlot of 2 logs three ids, for slots 0, 1 and 2.
    for (std::uint32_t slot = 0; slot <= maxSlot; ++slot) {
        if (slot > 0) ids += ", ";
        ids += std::to_string(Engine::Shader::PropertyToID(property(slot)));
    }
    Engine::Debug::Log(std::string("Shader property-IDs for <") + name + ">: [" + ids + "]");
}

}  // namespace

void ClothesColor::DebugShaderPropIDs_PatternMode() {
    LogIDs("pattern mode", MaxPatternSlot, &PatternOnProperty);
}
void ClothesColor::DebugShaderPropIDs_PatternID() {
    LogIDs("pattern ID", MaxPatternSlot, &PatternIndexProperty);
}
void ClothesColor::DebugShaderPropIDs_TintColor() {
    LogIDs("tint color", MaxColorSlot, &TintProperty);
}
void ClothesColor::DebugShaderPropIDs_EmColor() {
    LogIDs("em color", MaxColorSlot, &EmissionProperty);
}

int PatternsStorage::IndexOf(const std::string& patternName) const {
    // The match is exact, case included, and the first of two equal names wins. With patterns
    // {"dots", "stripes"}, "stripes" gives 1. Reordering the storage therefore changes the index
    // written for a name.
    const auto found = std::find(patterns.begin(), patterns.end(), patternName);
    return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
}

std::string ClothesColor::TintProperty(std::uint32_t slot) {
    return "_Tint" + std::to_string(slot) + "_Main";
}
std::string ClothesColor::EmissionProperty(std::uint32_t slot) {
    return "_Em" + std::to_string(slot) + "_Main";
}
std::string ClothesColor::PatternOnProperty(std::uint32_t slot) {
    return "_ModeRecolor" + std::to_string(slot);
}
std::string ClothesColor::PatternIndexProperty(std::uint32_t slot) {
    return "_ColorPatternID" + std::to_string(slot);
}

void ClothesColor::SetColorTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                std::uint32_t tintID, Engine::Color color) {
    CheckSlot(" (tint)", tintID, MaxColorSlot);
    // The pattern goes off on every material before any tint is written.
    if (tintID <= MaxPatternSlot) {
        // Slots 3 to 7 skip this step, since only slots up to MaxPatternSlot have a pattern mode
        // to switch off.
        const int mode = Engine::Shader::PropertyToID(PatternOnProperty(tintID));
        for (const auto& material : materials)
            if (material) material->SetFloat(mode, 0.0f);
    }
    const int tint = Engine::Shader::PropertyToID(TintProperty(tintID));
    for (const auto& material : materials)
        if (material) material->SetColor(tint, color);
}

void ClothesColor::SetColorEmission(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                    std::uint32_t tintID, Engine::Color color) {
    CheckSlot(" (emission)", tintID, MaxColorSlot);
    const int emission = Engine::Shader::PropertyToID(EmissionProperty(tintID));
    for (const auto& material : materials)
        if (material) material->SetColor(emission, color);
}

void ClothesColor::SetPatternTint(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                  std::uint32_t tintID, Engine::Color color, const PatternsStorage& config,
                                  const std::string& patternName) {
    CheckSlot(" (pattern+tint)", tintID, MaxPatternSlot);
    // Resolved before the loop, so an unknown name throws while all materials still hold their old
    // values.
    const int index = config.IndexOf(patternName);
    if (index < 0)
        throw std::invalid_argument("The given key '" + patternName + "' was not present in the dictionary.");
    const int id = Engine::Shader::PropertyToID(PatternIndexProperty(tintID));
    const int mode = Engine::Shader::PropertyToID(PatternOnProperty(tintID));
    const int tint = Engine::Shader::PropertyToID(TintProperty(tintID));
    for (const auto& material : materials) {
        if (!material) continue;
        // The shader floors the float, so the fraction keeps it off the integer below.
        material->SetFloat(id, static_cast<float>(index) + 0.125f);
        // Switched on after the index is written; SetColorTint sets this same property back to 0.
        material->SetFloat(mode, 1.0f);
        // This is the property the plain tint uses, so the colour set earlier by SetColorTint is
        // replaced, not kept aside.
        material->SetColor(tint, color);
    }
}

}  // namespace Rendering
