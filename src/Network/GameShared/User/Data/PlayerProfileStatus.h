#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// The status line of a profile: an icon and a template filled with parameters.
struct PlayerProfileStatus {
    Wire::Text Icon;
    Wire::Text Template;
    Wire::List<Wire::Text> Parameters;
};
WIRE_RECORD(PlayerProfileStatus, (0, Icon), (1, Template), (2, Parameters));

}  // namespace GameShared::User::Data
