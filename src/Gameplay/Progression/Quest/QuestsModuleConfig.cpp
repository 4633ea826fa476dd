/*
 * Loads the ids of the global variables from JSON and checks their spelling, the check being a
 * separate call that Read does not make.
 */
#include "Gameplay/Progression/Quest/QuestsModuleConfig.h"

#include <cctype>

#include "Engine/JsonData.h"

namespace Gameplay::Progression::Quest {

std::vector<std::string> GlobalVariable::Validate() const {
    // Tested first, since an empty id equals its own normal form and would pass below.
    if (id.empty()) return {"Global variable " + id + " id is empty"};
    std::string normal;
    for (const char c : id)
        if (!std::isspace(static_cast<unsigned char>(c)))
            normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "Door Open" becomes "dooropen" and is refused, while "door_open" stays unchanged and passes.
    if (normal != id) return {"Variable " + id + " id format incorrect"};
    return {};
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> QuestsModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<QuestsModuleConfig>();
    config->globalVariables = node.List<GlobalVariable>("globalVariables", [](const Engine::JsonNode& entry) {
        return GlobalVariable{entry["id"].As<std::string>()};
    });
    return config;
}

}  // namespace Gameplay::Progression::Quest
