/*
 * Keeps the titles of the player levels: Read fills the list from the module's JSON, Validate
 * reports bad levels and GetProgressionData searches the list from the front. Read takes the
 * values as they come and leaves judging them to Validate.
 */
#include "Gameplay/Progression/ProgressionModuleConfig.h"

#include "Engine/Format.h"
#include "Engine/JsonData.h"

namespace Gameplay::Progression {

// The returned pointer refers into progressionData, so it holds only until that list is changed.
const ProgressionData* ProgressionModuleConfig::GetProgressionData(std::int32_t level) const {
    for (const ProgressionData& data : progressionData)
        if (data.PlayerLevel == level) return &data;
    return nullptr;
}

void ProgressionModuleConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const ProgressionData& data : progressionData) {
        // A level of 0 is reported as "ProgressionData 0 < 1"; repeated or skipped levels are not
        // checked here.
        if (data.PlayerLevel < 1)
            result.items.push_back({Engine::Format("ProgressionData {0} < 1", data.PlayerLevel),
                                    Utils::Extensions::ValidationResultType::Error, Name()});
    }
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> ProgressionModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<ProgressionModuleConfig>();
    config->progressionData =
        node.List<ProgressionData>("progressionData", [](const Engine::JsonNode& entry) {
            ProgressionData data;
            data.PlayerLevel = entry["PlayerLevel"].As<std::int32_t>();
            data.PlayerTitle = entry["PlayerTitle"].As<std::string>();
            return data;
        });
    return config;
}

}  // namespace Gameplay::Progression
