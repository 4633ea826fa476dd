#pragma once

#include <optional>

#include "Gameplay/Saving/Data/LocationSaveData.h"

namespace Core::Effects {

// The effects of a loaded location (its fog), saved with a location run and restored from it.
// Implemented by the rendering and effects subsystem. Main thread.
class IEffectsController {
public:
    virtual ~IEffectsController() = default;
    // Restores the effects from a saved state; none: the location's own.
    virtual void Initialize(const std::optional<::Gameplay::Saving::Data::EffectsSaveData>& saved) = 0;
    // The current fog (colour and density).
    virtual ::Gameplay::Saving::Data::FogSaveData FogSave() const = 0;
};

}  // namespace Core::Effects
