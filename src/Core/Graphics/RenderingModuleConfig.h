#pragma once

// The rendering module's configuration asset: near-camera fading's bands, delays and switch distance and
// the fade and dissolve shader variants (the values themselves are Rendering::RenderingModuleConfig).

#include <memory>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Rendering/RenderingModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Core::Graphics {

class RenderingModuleConfig : public Data::GlobalConfig::ModuleConfig {
public:
    RenderingModuleConfig() : _settings(std::make_shared<::Rendering::RenderingModuleConfig>()) {}

    const std::shared_ptr<::Rendering::RenderingModuleConfig>& Settings() const { return _settings; }

    // Engine::DataFileError for a malformed field; the squared distances follow the distances read.
    static std::shared_ptr<Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

private:
    std::shared_ptr<::Rendering::RenderingModuleConfig> _settings;
};

}  // namespace Core::Graphics
