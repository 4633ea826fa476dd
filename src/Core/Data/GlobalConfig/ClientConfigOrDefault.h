#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"

namespace Core::Data::GlobalConfig {

// Reads a client configuration through read(GlobalConfig&). One the server did not send (or no global
// configuration at all) gives the record's defaults, with a warning that names the reader and the key.
template <class Read>
auto ReadClientConfigOrDefault(const char* reader, const char* key, Read read)
    -> decltype(read(std::declval<GlobalConfig&>())) {
    using Record = decltype(read(std::declval<GlobalConfig&>()));
    auto global = Core::App::GlobalConfig();
    if (!global) return Record{};
    try {
        return read(*global);
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string(reader) + " no configuration \"" + key + "\": " + error.what());
        return Record{};
    }
}

}  // namespace Core::Data::GlobalConfig
