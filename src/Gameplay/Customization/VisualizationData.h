#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Customization {

enum class VisualizationType : std::int32_t {
    MaterialColor = 0,
    ColorPallet = 1,
    WeaponModel = 2,
    BodyModel = 3,
    BlendShape = 4
};

// How one entity customization is drawn on the model: which material group and which shader properties
// its modifiers set. Found by id in the item storages.
class VisualizationData : public Engine::Addressables::Asset {
public:
    VisualizationType _type = VisualizationType::MaterialColor;
    std::string _materialKey;
    std::vector<std::string> _parametersColor;
    std::vector<std::string> _parametersEmission;
    std::vector<std::string> _parametersTexture;
    std::uint32_t _tintID = 0;

    VisualizationType Type() const { return _type; }
    const std::string& MaterialKey() const { return _materialKey; }
    const std::vector<std::string>& ParametersColor() const { return _parametersColor; }
    const std::vector<std::string>& ParametersEmission() const { return _parametersEmission; }
    const std::vector<std::string>& ParametersTexture() const { return _parametersTexture; }
    std::uint32_t TintID() const { return _tintID; }
};

}  // namespace Gameplay::Customization
