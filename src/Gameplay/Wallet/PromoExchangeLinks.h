#pragma once

#include <string>

#include "Network/GameShared/Nft/Data/ZylReward.h"

namespace Gameplay::Wallet {

// Opens the address that the "urls" configuration gives the shop's exchange promo of kind; an address that
// is not https:// is not opened (one warning line).
void OpenPromoExchangeLink(GameShared::Nft::Data::ZylReward kind);

// Opens the address of that field of the "urls" configuration when it is https:// (else one warning line,
// logged as who).
void OpenConfiguredUrl(const std::string& field, const std::string& who);

}  // namespace Gameplay::Wallet
