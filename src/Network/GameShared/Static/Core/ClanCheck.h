#pragma once

#include "Network/GameShared/User/Data/RivuruvClan.h"

namespace GameShared::Static::Core {

// The per-clan tables cover clans up to RivuruvClan::Max; throws std::invalid_argument
// "Unexpected clan {name} above max 9" for a higher one.
void CheckClanWithinTables(User::Data::RivuruvClan clan);

}  // namespace GameShared::Static::Core
