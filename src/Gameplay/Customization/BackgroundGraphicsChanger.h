#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizationFloatValueChanger.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Gameplay::Customization {

// One part of the preview background: the colour and float changers that a background modifier's settings
// address by id. Editor data.
class BackgroundGraphicsChanger : public Engine::Component {
public:
    std::vector<Engine::Ref<Utils::ValueChangers::ColorChanger>> colorChangers;
    std::vector<Engine::Ref<CustomizationFloatValueChanger>> floatChangers;

    const std::vector<Engine::Ref<Utils::ValueChangers::ColorChanger>>& ColorChangers() const {
        return colorChangers;
    }
    const std::vector<Engine::Ref<CustomizationFloatValueChanger>>& FloatChangers() const {
        return floatChangers;
    }
    // Every colour changer back to its default, then every float changer.
    void ToDefault() {
        for (const auto& changer : colorChangers)
            if (auto* held = changer.Get()) held->ToDefault();
        for (const auto& changer : floatChangers)
            if (auto* held = changer.Get()) held->ToDefault();
    }
};

}  // namespace Gameplay::Customization
