/*
 * Prints a vector's components in parentheses, such as (1, 0, 0, -1).
 */
#include "Engine/Vector4.h"

#include <ostream>

namespace Engine {

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace Engine
