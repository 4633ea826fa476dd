#pragma once

// A shader property name with the engine's id for it, resolved once, so that per-frame writes go by id.
// Also the test for a usable shader keyword name. Main thread.

#include <string>
#include <string_view>

namespace Rendering {

class ShaderPropertyCachedID {
public:
    // The name is trimmed of surrounding blanks; an empty or all-blank one throws std::invalid_argument
    // "Shader property name cannot be an empty string. (Parameter 'name')".
    explicit ShaderPropertyCachedID(std::string_view name);

    const std::string& Name() const { return _name; }
    int ID() const { return _id; }

private:
    std::string _name;
    int _id;
};

class Keywords {
public:
    // True for a missing or empty keyword and for "_" alone.
    static bool IsWrong(const char* keyword) {
        return keyword == nullptr || IsWrong(std::string_view(keyword));
    }
    static bool IsWrong(std::string_view keyword) { return keyword.empty() || keyword == "_"; }
    static bool IsOK(std::string_view keyword) { return !IsWrong(keyword); }
};

}  // namespace Rendering
