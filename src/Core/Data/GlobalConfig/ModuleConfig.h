#pragma once

namespace Core::Data::GlobalConfig {

// Base of every feature's module configuration, an editor-made asset that the global configuration holds
// and that a feature finds with GlobalConfig::GetConfigOfType.
class ModuleConfig {
public:
    virtual ~ModuleConfig() = default;
};

}  // namespace Core::Data::GlobalConfig
