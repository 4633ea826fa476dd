#pragma once

// The project's table of the 32 layer names. Layers 0, 1, 2, 4 and 5 carry the engine's built-in names
// ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the project names others with SetLayerName.
// Main-thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class LayerMask {
public:
    // The layer of that name, or -1 when no layer has it (also for the empty name).
    static int NameToLayer(std::string_view layerName);
    // The name of the layer, the empty text for an unnamed one; std::out_of_range outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer (the empty name clears it); std::out_of_range outside 0..31.
    static void SetLayerName(int layer, std::string name);
    // The mask with the bit of every named layer that exists; unknown names add nothing.
    static std::uint32_t GetMask(const std::vector<std::string>& layerNames);
    // Back to the built-in names only.
    static void ResetNames();
};

}  // namespace Engine
