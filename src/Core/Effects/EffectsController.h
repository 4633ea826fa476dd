#pragma once

// The effect state of a location: applies the location's fog, then the fog saved by an earlier visit (so
// fog changed by zones, timelines or script actions comes back), and reads the fog for the save.

#include <optional>

#include "Core/Effects/FogSettings.h"
#include "Core/Effects/IEffectsController.h"

namespace Core::Effects {

class EffectsController final : public IEffectsController {
public:
    // Editor data of the location.
    FogSettings _fogSettings;

    void Initialize(const std::optional<::Gameplay::Saving::Data::EffectsSaveData>& data) override;
    ::Gameplay::Saving::Data::FogSaveData FogSave() const override;
};

}  // namespace Core::Effects
