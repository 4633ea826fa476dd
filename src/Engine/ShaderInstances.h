#pragma once

#include <string_view>

namespace Engine {

// The instance id of the shader of that name: one number per name for the whole run, handed out on first
// use (the headless shaders are only names). Thread-safe.
int ShaderInstanceID(std::string_view shaderName);

}  // namespace Engine
