/*
 * Looks layers up in one table that starts with the built-in names and is changed in place.
 * GetMask resolves names when it is called, so a later renaming leaves masks already made as they
 * are.
 */
#include "Engine/LayerMask.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

std::array<std::string, 32> BuiltInNames() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltInNames();
    return names;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("LayerMask: layer must be in 0..31, got " + std::to_string(layer));
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty text, so without this an empty name would match layer 3 of the
    // built-in table.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    CheckLayer(layer);
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t LayerMask::GetMask(const std::vector<std::string>& layerNames) {
    std::uint32_t mask = 0;
    for (const auto& name : layerNames) {
        const int layer = NameToLayer(name);
        // "Default" and "UI" give 1 | 32 = 33. The -1 of an unknown name must not reach the shift,
        // where a negative count is undefined.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void LayerMask::ResetNames() {
    Names() = BuiltInNames();
}

}  // namespace Engine
