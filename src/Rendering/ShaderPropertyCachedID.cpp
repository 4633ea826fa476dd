/*
 * Trims a shader property name, refuses a blank one and resolves its id once, in the constructor.
 */
#include "Rendering/ShaderPropertyCachedID.h"

#include <stdexcept>

#include "Engine/Shader.h"

namespace Rendering {

namespace {

std::string Trimmed(std::string_view name) {
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const auto first = name.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        throw std::invalid_argument("Shader property name cannot be an empty string. (Parameter 'name')");
    const auto last = name.find_last_not_of(Blanks);
    return std::string(name.substr(first, last - first + 1));
}

}  // namespace

// _name must stay declared before _id in the class: members initialise in declaration order, and
// the id is looked up from the trimmed name.
ShaderPropertyCachedID::ShaderPropertyCachedID(std::string_view name)
    : _name(Trimmed(name)), _id(Engine::Shader::PropertyToID(_name)) {}

}  // namespace Rendering
