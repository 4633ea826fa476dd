#pragma once

// The lines that the editor checks of configured records write at error level: the record, the field and
// the scene object the record was checked against ("null" without one).

#include <string>
#include <string_view>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::ConfigurationChecks {

inline std::string ObjectName(const Engine::GameObject* object) {
    return object ? object->Name() : "null";
}

// "{0} {1} is null {2}"; false when reported.
inline bool ReportNull(bool isSet, std::string_view record, std::string_view field,
                       const Engine::GameObject* object) {
    if (!isSet)
        Engine::Debug::LogError(Engine::Format("{0} {1} is null {2}", std::string(record), std::string(field),
                                               ObjectName(object)));
    return isSet;
}

// "{0} {1} is 0 {2}"; false when reported.
inline bool ReportZero(float value, std::string_view record, std::string_view field,
                       const Engine::GameObject* object) {
    if (value == 0.0f)
        Engine::Debug::LogError(
            Engine::Format("{0} {1} is 0 {2}", std::string(record), std::string(field), ObjectName(object)));
    return value != 0.0f;
}

}  // namespace Core::Gameplay::ConfigurationChecks
