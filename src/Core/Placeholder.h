#pragma once

#include <string>
#include <typeinfo>

namespace Core {

// A service or manager that stands in for a subsystem not built yet: it keeps the declared interface and
// does nothing. Its constructor logs "[Placeholder] <full type name>: <what is missing>" once per object,
// so a run says which parts of the client are not there.
class Placeholder {
public:
    static constexpr const char* LogPrefix = "[Placeholder] ";

    // The line a placeholder of this type logs.
    static std::string LogLine(const std::type_info& type, const std::string& missing);

protected:
    Placeholder(const std::type_info& type, const char* missing);
    ~Placeholder() = default;
};

}  // namespace Core
