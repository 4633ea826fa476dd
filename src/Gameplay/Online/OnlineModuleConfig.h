#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Online {

enum class PvpHistoryType : std::int32_t { Won = 0, Lost = 1 };

// One tab of the PvP history popup.
struct PvpHistoryStateInfo {
    PvpHistoryType historyType = PvpHistoryType::Won;
    std::string titleKey;     // localization key of the tab title
    std::string iconActive;   // sprite id
    std::string iconPassive;  // sprite id
};

// The online rooms' module configuration, read from "online_module.json": the tabs of the PvP history
// popup in order (the first is selected when it opens).
class OnlineModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    const std::vector<PvpHistoryStateInfo>& stateInfos() const { return _pvpHistoryStateInfos; }
    void SetStateInfos(std::vector<PvpHistoryStateInfo> infos) { _pvpHistoryStateInfos = std::move(infos); }

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

private:
    std::vector<PvpHistoryStateInfo> _pvpHistoryStateInfos;
};

}  // namespace Gameplay::Online
