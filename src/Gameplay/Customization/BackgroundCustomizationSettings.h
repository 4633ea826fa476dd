#pragma once

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Customization {

// A customization configuration asset (character customization), found by id in the item storages.
class BackgroundCustomizationSettings : public Engine::Addressables::Asset {};

}  // namespace Gameplay::Customization
