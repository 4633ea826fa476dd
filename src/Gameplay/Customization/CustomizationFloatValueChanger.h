#pragma once

#include "Utils/ValueChangers/ValueChangerWithId.h"

namespace Gameplay::Customization {

// A value changer of one float value of its target, set by id from the customization background settings.
class CustomizationFloatValueChanger : public Utils::ValueChangers::ValueChangerWithId {
public:
    virtual void SetValue(float value) = 0;
    // Back to the value the target had when the changer was set up.
    virtual void ToDefault() = 0;
};

}  // namespace Gameplay::Customization
