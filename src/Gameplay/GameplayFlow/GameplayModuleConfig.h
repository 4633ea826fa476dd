#pragma once

#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Gameplay::GameplayFlow {

// The gameplay module configuration (editor data). The gameplay flow subsystem builds it out.
class GameplayModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // The language names that the game offers; empty: every enabled language of the localization package.
    std::vector<std::string> supportedLanguages;
};

}  // namespace Gameplay::GameplayFlow
