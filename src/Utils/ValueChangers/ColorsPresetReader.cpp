/*
 * Turns a JSON array into an immutable, shared colour preset, keeping the order of the entries.
 */
#include "Utils/ValueChangers/ColorsPresetReader.h"

#include <string>
#include <vector>

#include "Engine/JsonData.h"

namespace Utils::ValueChangers {

namespace {
// [r, g, b] or [r, g, b, a].
Engine::Color ReadColor(const Engine::JsonNode& node) {
    const auto parts = node.Elements();
    // The length is checked before the parts are indexed. Three parts give an opaque colour: [1,
    // 0.5, 0] gets alpha 1.
    if (parts.size() != 3 && parts.size() != 4) node.Fail("a colour is [r, g, b] or [r, g, b, a]");
    return {parts[0].As<float>(), parts[1].As<float>(), parts[2].As<float>(),
            parts.size() == 4 ? parts[3].As<float>() : 1.0f};
}
}  // namespace

std::shared_ptr<const ColorsPreset> ReadColorsPreset(const Engine::JsonNode& node) {
    std::vector<ColorPresetConfig> colors;
    // An empty array yields an empty preset, and repeated ids are passed on unchecked.
    for (const Engine::JsonNode& entry : node.Elements())
        colors.emplace_back(entry["id"].As<std::string>(), ReadColor(entry["color"]));
    return std::make_shared<ColorsPreset>(std::move(colors));
}

}  // namespace Utils::ValueChangers
