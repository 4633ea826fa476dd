#include "Gameplay/Player/Power/PowerService.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Player::Power {

bool PowerService::IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const {
    auto global = Core::App::GlobalConfig();
    auto statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return false;
    const auto record = statics->TryGet<GameShared::Static::Core::PowerLevelStatic>(_powerLevel.Value());
    if (!record) return false;
    const auto& unlocks = record->FeatureUnlocks;
    return std::find(unlocks.begin(), unlocks.end(), type) != unlocks.end();
}

}  // namespace Gameplay::Player::Power
