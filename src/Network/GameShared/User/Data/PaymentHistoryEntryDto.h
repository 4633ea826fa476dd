#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// One past payment; keys 2 and 3 are unused.
struct PaymentHistoryEntryDto {
    Wire::Text ShopItemId;
    DateTime Date{};
    bool IsReturned{};
};
WIRE_RECORD(PaymentHistoryEntryDto, (0, ShopItemId), (1, Date), (4, IsReturned));

}  // namespace GameShared::User::Data
