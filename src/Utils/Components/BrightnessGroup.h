#pragma once

// Dims every UI graphic below it (inactive ones included) by one brightness factor: red, green and blue of
// each graphic's colour, as read when the group cached it, times the brightness; alpha kept. Every enabling
// starts again from the default brightness and re-reads the colours; disabling leaves the colours as they
// are.

#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Utils::Components {

class BrightnessGroup : public Engine::Component {
public:
    void SetDefaultBrightness(float value) { _defaultBrightness = value; }
    // -1 until a brightness has been applied since the cache was last cleared.
    float Brightness() const { return _brightness; }

    // Clamps to [0, 1]; applies unless approximately the current brightness.
    void SetBrightness(float value);
    // Forgets the cached graphics and colours.
    void ClearCash();

protected:
    void OnEnable() override;
    void OnDisable() override { ClearCash(); }

private:
    void Apply();

    float _defaultBrightness = 1.0f;
    float _brightness = -1.0f;
    bool _isCached = false;
    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    std::vector<Engine::Color> _originalColors;
};

}  // namespace Utils::Components
