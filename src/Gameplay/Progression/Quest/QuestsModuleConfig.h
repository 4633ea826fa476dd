#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Progression::Quest {

// The name of a global dialog and quest variable.
struct GlobalVariable {
    std::string id;

    // The editor's checks: "Global variable {id} id is empty", "Variable {id} id format incorrect" (the id
    // is not lower case without blanks). Empty when the id is sound.
    std::vector<std::string> Validate() const;
};

// Location item keys to ids, and the server's keys to the client's.
struct LocationItemIdPair {
    std::string Key;
    std::int32_t Id = 0;
};
struct LocationItemBackendToClientIdPair {
    std::string BackendKey;
    std::string ClientKey;
};

class QuestsModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    const std::vector<GlobalVariable>& GlobalVariables() const { return globalVariables; }

    // Reads "quests_module.json": "globalVariables", a list of {"id": ...}.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    std::vector<GlobalVariable> globalVariables;
};

}  // namespace Gameplay::Progression::Quest
