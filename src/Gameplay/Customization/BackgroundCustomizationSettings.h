#pragma once

#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Math.h"

namespace Gameplay::Customization {

struct ColorCustomizationValue {
    std::string Id;
    Engine::Color Value;
};

struct FloatCustomizationValue {
    std::string Id;
    float Value = 0.0f;
};

// The look of the preview background that a background modifier selects: values for the background's
// colour and float changers, by changer id. Found by id in the item storages.
class BackgroundCustomizationSettings : public Engine::Addressables::Asset {
public:
    Engine::Color _viewColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<ColorCustomizationValue> _colorValues;
    std::vector<FloatCustomizationValue> _floatValues;

    Engine::Color ViewColor() const { return _viewColor; }
    const std::vector<ColorCustomizationValue>& ColorValues() const { return _colorValues; }
    const std::vector<FloatCustomizationValue>& FloatValues() const { return _floatValues; }
};

}  // namespace Gameplay::Customization
