/*
 * Sets a location's fog through FogSettings and reads the scene's current fog back for saving.
 */
#include "Core/Effects/EffectsController.h"

#include "Gameplay/Saving/Data/LocationSaveData.h"

namespace Core::Effects {

void EffectsController::Initialize(const std::optional<::Gameplay::Saving::Data::EffectsSaveData>& data) {
    FogSettings::Apply(_fogSettings);
    // Runs second so that saved fog wins; without it the location's own stays.
    if (data && data->fog) FogSettings::Apply(*data->fog);
}

::Gameplay::Saving::Data::FogSaveData EffectsController::FogSave() const {
    ::Gameplay::Saving::Data::FogSaveData save;
    FogSettings::Read(save);
    return save;
}

}  // namespace Core::Effects
