#pragma once

#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Gameplay::GameplayFlow {

// The gameplay module configuration (editor data).
class GameplayModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // Whether the location manager shows the mission-completed popup when a location mission completes.
    bool showMissionCompleted = true;
    bool ShowMissionCompleted() const { return showMissionCompleted; }
    // The language names that the game offers; empty: every enabled language of the localization package.
    std::vector<std::string> supportedLanguages;
    const std::vector<std::string>& SupportedLanguages() const { return supportedLanguages; }
};

}  // namespace Gameplay::GameplayFlow
