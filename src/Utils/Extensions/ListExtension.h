#pragma once

// The verbs of growable lists (std::vector) are the shared list verbs; see Utils/Extensions/ArrayExtensions.h
// for how the collections map to C++.

#include "Utils/Extensions/IReadOnlyListExtension.h"

namespace Utils::Extensions {

namespace ListExtension = ::Utils::Extensions;

}  // namespace Utils::Extensions
