#pragma once

// The configuration object through which the client reaches its settings (App::GlobalConfig()): an
// editor-made asset holding the module configurations of the features. Main-thread only.

#include <memory>
#include <utility>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Core::Data::GlobalConfig {

class GlobalConfig {
public:
    // Searched in list order.
    const std::vector<std::shared_ptr<ModuleConfig>>& ModuleConfigs() const { return _moduleConfigs; }
    // Editor data.
    void SetModuleConfigs(std::vector<std::shared_ptr<ModuleConfig>> moduleConfigs) {
        _moduleConfigs = std::move(moduleConfigs);
    }

    // The first module configuration that is a T or derives from T; nullptr, silently, when none is.
    // Nothing is cached: every call walks the list.
    template <class T>
    std::shared_ptr<T> GetConfigOfType() const {
        for (const auto& config : _moduleConfigs) {
            if (auto typed = std::dynamic_pointer_cast<T>(config)) return typed;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<ModuleConfig>> _moduleConfigs;
};

}  // namespace Core::Data::GlobalConfig
