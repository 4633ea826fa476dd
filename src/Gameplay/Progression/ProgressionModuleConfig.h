#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Progression {

// The title of one player level.
class ProgressionData {
public:
    std::int32_t PlayerLevel{};
    // The localization key of the level's title.
    std::string PlayerTitle;
};

// The progression module configuration (editor data): the title of each player level, read by the
// profile's title and the scheduling of local notifications.
class ProgressionModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // The first entry of that level, or nullptr when there is none.
    const ProgressionData* GetProgressionData(std::int32_t level) const;

    // The base checks, then "ProgressionData {0} < 1" for each entry whose level is below 1.
    void Validate(Utils::Extensions::ValidationReport& result) const override;

    // Reads "progressionData": [{"PlayerLevel": 1, "PlayerTitle": "..."}, ...] of the module file.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    std::vector<ProgressionData> progressionData;
};

}  // namespace Gameplay::Progression
