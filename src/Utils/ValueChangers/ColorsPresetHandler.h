#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Utils/ValueChangers/ColorChanger.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Utils::ValueChangers {

template <class TMapping>
class ValuesPresetHandler : public Engine::Component {
public:
    virtual void ApplyValues(const TMapping& config) = 0;
};

// Applies a colour preset to the colour changers below its object.
class ColorsPresetHandler : public ValuesPresetHandler<ColorsPreset> {
public:
    // Each changer, in list order, takes its id's colour from the preset. A changer whose id the preset
    // lacks is skipped with a warning (after the preset's own error line) and the others still get theirs;
    // destroyed changers are skipped.
    void ApplyValues(const ColorsPreset& config) override;

    // Set-up: every ColorChanger on this object and below it, inactive ones included, in hierarchy order.
    // The handler uses this stored list and does not search again.
    void FindColorChangers();
    // The set-up button: ApplyValues(preset).
    void Test(const ColorsPreset& preset) { ApplyValues(preset); }

    const std::vector<Engine::Ref<ColorChanger>>& ColorChangers() const { return _colorChangers; }

private:
    std::vector<Engine::Ref<ColorChanger>> _colorChangers;
};

}  // namespace Utils::ValueChangers
