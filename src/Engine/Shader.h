#pragma once

// Shader property names to the small integer ids that materials are addressed by. The same name always
// gives the same id within a run. Thread-safe.

#include <string>
#include <string_view>

namespace Engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made from; std::out_of_range for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace Engine
