#pragma once

#include "Engine/Math.h"
#include "Utils/ValueChangers/ValueChangerWithId.h"

namespace Utils::ValueChangers {

class ColorChanger : public ValueChangerWithId {
public:
    virtual void SetColor(Engine::Color color) = 0;
    // Back to the colour the target had when the changer was set up.
    virtual void ToDefault() = 0;
};

}  // namespace Utils::ValueChangers
