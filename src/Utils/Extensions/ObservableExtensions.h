#pragma once

// Contains and Count over a list with change notifications are the shared list verbs: any such list that
// offers a count and read access by index is a ReadOnlyIndexedList.

#include "Utils/Extensions/IReadOnlyListExtension.h"

namespace Utils::Extensions {

namespace ObservableExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
