#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// An empty marker component of the test scene's tools: it has no fields and does nothing. Developer builds
// only.

#if RV_DEVELOPER_COMMANDS

#include "Engine/Component.h"

namespace Gameplay::TestBattle {

class BattlePositionPreview final : public Engine::Component {};

}  // namespace Gameplay::TestBattle

#endif
