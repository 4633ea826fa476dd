#pragma once

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Battle {

// A battle character's visuals (battle presentation); found by id in the item storages.
class CharacterVisualConfig : public Engine::Addressables::Asset {};

}  // namespace Gameplay::Battle
