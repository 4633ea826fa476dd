#pragma once

#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Gameplay::Location::UI {

using GameplayFlow::TryGameplayService;

}  // namespace Gameplay::Location::UI
