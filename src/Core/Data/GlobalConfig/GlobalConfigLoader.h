#pragma once

// The global configuration as editor data under assets/config: global.json names the build data file and
// the module configuration files (relative to its own folder) and holds the dialog view options:
//   { "buildData": "build_data.json", "moduleConfigs": ["gameplay_module.json"],
//     "dialogsViewOptions": { "CharsPerSecond": 45, ... } }
// Each module configuration file has its "type" (the class name) and that class's fields; its reader comes
// from the table of module configuration readers. Main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Core/Data/GlobalConfig/GlobalConfig.h"

namespace Engine {
class JsonNode;
}

namespace Core::Data::GlobalConfig {

class GlobalConfigLoader {
public:
    // Reads the fields of one module configuration type (the base fields are read before).
    using Reader = std::function<std::shared_ptr<ModuleConfig>(const Engine::JsonNode& node)>;

    // Engine::DataFileError naming the file and the field for a missing or malformed file, an unknown
    // module configuration type or a value of the wrong type.
    static std::shared_ptr<GlobalConfig> Load(const std::filesystem::path& globalFile);
    // Load of assets/config/global.json.
    static std::shared_ptr<GlobalConfig> LoadDefault();

    // Sets (or replaces) the reader of a module configuration type; features add theirs as they are built.
    static void SetReader(const std::string& typeName, Reader reader);
    static bool HasReader(const std::string& typeName);
};

}  // namespace Core::Data::GlobalConfig
