#pragma once

// The configuration object through which the client reaches its settings (App::GlobalConfig()): an
// editor-made asset holding the module configurations of the features, the build data and the dialog view
// options. Main-thread only.

#include <memory>
#include <utility>
#include <vector>

#include "Core/Data/BuildData.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Location/Dialog/DialogsViewOptionsClientConfig.h"

namespace Core::Data::GlobalConfig {

class GlobalConfig {
public:
    GlobalConfig();

    // Searched in list order.
    const std::vector<std::shared_ptr<ModuleConfig>>& ModuleConfigs() const { return _moduleConfigs; }
    // The build's number (BuildData::ProductionBuildNumber in a production build).
    int BuildNumber() const { return _buildData.BuildNumber(); }
    const Data::BuildData& GetBuildData() const { return _buildData; }

    // Editor data.
    void SetModuleConfigs(std::vector<std::shared_ptr<ModuleConfig>> moduleConfigs) {
        _moduleConfigs = std::move(moduleConfigs);
    }
    void SetBuildData(Data::BuildData buildData) { _buildData = std::move(buildData); }
    void SetDialogsViewOptions(::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig options) {
        _fakeDialogsViewOptionsClientConfig = options;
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

    // The asset's own dialog view options; they never come from the server.
    ::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig ClientConfigDialogsViewOptions() const {
        return _fakeDialogsViewOptionsClientConfig;
    }

private:
    std::vector<std::shared_ptr<ModuleConfig>> _moduleConfigs;
    Data::BuildData _buildData;
    ::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig _fakeDialogsViewOptionsClientConfig;
};

}  // namespace Core::Data::GlobalConfig
