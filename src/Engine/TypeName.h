#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The type's name as the system writes it: namespaces joined with dots ("Core.AppFlow.AppInitState"),
// anonymous namespaces and library-internal inline namespaces left out, template arguments written the
// same way inside <...>. Cached; the reference stays valid for the life of the program.
const std::string& FullTypeName(const std::type_info& type);

// The last part of the full name ("AppInitState"); template arguments stay as in the full name.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string& name = FullTypeName(typeid(T));
    return name;
}

template <class T>
const std::string& TypeName() {
    static const std::string& name = TypeName(typeid(T));
    return name;
}

}  // namespace Engine
