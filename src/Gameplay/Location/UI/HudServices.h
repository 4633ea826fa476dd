#pragma once

#include "Gameplay/GameplayFlow/GameplayServiceLookup.h"

namespace Gameplay::Location::UI {

using GameplayFlow::TryGameplayService;

}  // namespace Gameplay::Location::UI
