#pragma once

#include "Network/GameShared/Nft/Data/ZylReward.h"

namespace Gameplay::Wallet {

// Opens the address that the "urls" configuration gives the shop's exchange promo of kind; an address that
// is not https:// is not opened (one warning line).
void OpenPromoExchangeLink(GameShared::Nft::Data::ZylReward kind);

}  // namespace Gameplay::Wallet
