/*
 * Writes a colour as decimal text, such as RGBA(255, 0, 128, 255).
 */
#include "Engine/Color32.h"

#include <ostream>

namespace Engine {

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // Widened to int because a std::uint8_t would print as a character.
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace Engine
