#include "Core/Placeholder.h"

#include "Engine/Debug.h"
#include "Engine/TypeName.h"

namespace Core {

std::string Placeholder::LogLine(const std::type_info& type, const std::string& missing) {
    return LogPrefix + Engine::FullTypeName(type) + ": " + missing;
}

Placeholder::Placeholder(const std::type_info& type, const char* missing) {
    Engine::Debug::Log(LogLine(type, missing));
}

}  // namespace Core
