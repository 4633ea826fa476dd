#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace GameShared::Config {

struct DestroyableActorUtils {
    // "crypt:door:2" -> ("crypt", "door:2"). Throws std::invalid_argument
    // "Invalid destroyableActor: <text>" without a ":" or with one at the start.
    static std::pair<std::string, std::string> DeconstructDestroyableActorId(
        std::string_view destroyableActor);
};

}  // namespace GameShared::Config
