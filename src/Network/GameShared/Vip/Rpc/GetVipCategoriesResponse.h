#pragma once

#include <optional>
#include <vector>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Vip::Rpc {

// One entry per asked player in the request's order; empty for a player without VIP.
struct GetVipCategoriesResponse {
    Wire::List<std::optional<::GameShared::User::Data::VipCategory>> VipCategories;
};
WIRE_RECORD(GetVipCategoriesResponse, (0, VipCategories));

}  // namespace GameShared::Vip::Rpc
