#include "Core/Data/GlobalConfig/ModuleConfig.h"

#include "Engine/SystemBrowser.h"

namespace Core::Data::GlobalConfig {

void ModuleConfig::OpenURL() const {
    Engine::SystemBrowser::OpenURL(url);
}

}  // namespace Core::Data::GlobalConfig
