#pragma once

#include <memory>

#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Engine {
class JsonNode;
}

namespace Utils::ValueChangers {

// A colour preset as the configuration files write it: [{"id": ..., "color": [r, g, b(, a)]}, ...].
std::shared_ptr<const ColorsPreset> ReadColorsPreset(const Engine::JsonNode& node);

}  // namespace Utils::ValueChangers
