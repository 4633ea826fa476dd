#pragma once

#include <string>

#include "Network/ClientEnums/TagNames.h"

namespace Gameplay::Taggable {

// The flags a location actor can carry (one enumeration with the configuration records' tags). None is
// never a tag.
using TagNames = ::Core::Gameplay::TagNames;

// The tag's name as the logs write it; a value outside the names gives its number.
std::string ToString(TagNames tag);

}  // namespace Gameplay::Taggable
