#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Unions/Union.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Unions {

// One list tab of the unions popup.
struct UnionStateInfo {
    UnionState state = UnionState::Active;
    std::string titleKey;
    std::string iconActive;
    std::string iconPassive;
    bool isAvailable = false;
};

// The alliances' module configuration: the tabs of the unions popup in their order. Read from
// "union_module.json".
class UnionModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<UnionStateInfo> stateInfos;

    // The first tab of that state, or nullptr.
    const UnionStateInfo* GetStateInfo(UnionState state) const;

    // The module configuration reader of the global configuration loader; an unknown state name throws
    // std::invalid_argument.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Unions
