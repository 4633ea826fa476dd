#pragma once

#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::NewBattle::Core {

// Visual settings of one team place.
struct BattleActorVisualConfig {
    ::Utils::ValueChangers::ColorsPreset ColorPreset;
};

}  // namespace Gameplay::NewBattle::Core
