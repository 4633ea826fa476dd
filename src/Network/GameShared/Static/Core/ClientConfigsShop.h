/*
 * Plain records that Json::Read fills from configuration text, each followed by a JSON_FIELDS line
 * that lists the fields to read. The reader looks a field up by its exact name, so renaming a
 * field also changes the key it expects. Nested records and lists are read by recursion, and a
 * missing key keeps the initial value set here: zero, false or empty. Offers and the daily
 * check-in share one condition record, whose loosely typed parameters decide which reader they
 * need.
 */
#pragma once
// Client configurations of the shop, offers, daily check-in, online unlocks, VIP and the wallet.

#include <cstdint>
#include <string>
#include <vector>

#include "Network/ClientEnums/InAppShopCategory.h"
#include "Network/ClientEnums/InAppShopGroup.h"
#include "Network/ClientEnums/OfferType.h"
#include "Network/ClientEnums/OffersConditionType.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/JsonFields.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared::Static::Core {

struct OffersConditionClientConfig {
    ::Core::Purchases::OffersConditionType ConditionType{};
    // The fast reader leaves this list empty without an error, so a configuration that holds
    // conditions has to be marked for the general reader.
    std::vector<Wire::Value> Parameters;  // loosely typed
};
JSON_FIELDS(OffersConditionClientConfig, ConditionType, Parameters);

// "daily_checkin": read with the general reader.
struct DailyCheckInClientConfig {
    std::vector<OffersConditionClientConfig> Conditions;
};
JSON_FIELDS(DailyCheckInClientConfig, Conditions);

struct OfferClientConfig {
    ::Core::Purchases::OfferType OfferType{};
    std::string PurchaseId;
    std::string GlobalVariable;
    std::int32_t AddToShopAfterLevel{};
    std::uint32_t GiftId{};
    std::vector<OffersConditionClientConfig> Conditions;
    // Starts false, so an offer whose text lacks this key reads as disabled.
    bool IsEnabled{};
};
JSON_FIELDS(OfferClientConfig, OfferType, PurchaseId, GlobalVariable, AddToShopAfterLevel, GiftId, Conditions,
            IsEnabled);

// "offers": read with the general reader.
struct OffersClientConfig {
    std::vector<OfferClientConfig> OfferConfigs;
};
JSON_FIELDS(OffersClientConfig, OfferConfigs);

struct ShopCategoryGroupConfig {
    ::Core::Purchases::InAppShopGroup Id{};
    bool IsAvailable{};
    // The fast reader takes enumeration members as integers only; a category given by name makes
    // it throw.
    std::vector<::Core::Purchases::InAppShopCategory> Categories;
};
JSON_FIELDS(ShopCategoryGroupConfig, Id, IsAvailable, Categories);

struct ShopCategoryClientConfig {
    ::Core::Purchases::InAppShopCategory Id{};
    bool IsAvailable{};
    // Plain text: reading does not check that an entry has a match in a product list.
    std::vector<std::string> Products;
    bool ShowAvailableOffers{};
};
JSON_FIELDS(ShopCategoryClientConfig, Id, IsAvailable, Products, ShowAvailableOffers);

struct ShopItemProductClientConfig {
    std::string Id;
    bool IsVisible{};
    UnlockConditionsConfig Unlock;
};
JSON_FIELDS(ShopItemProductClientConfig, Id, IsVisible, Unlock);

struct ShopItemPromoClientConfig {
    std::string Id;
    bool IsAvailable{};
};
JSON_FIELDS(ShopItemPromoClientConfig, Id, IsAvailable);

// "purchases"
struct InAppShopConfig {
    // A null or missing list ends up empty, so loops over these four lists need no special case.
    std::vector<ShopCategoryGroupConfig> Groups;
    std::vector<ShopCategoryClientConfig> Categories;
    std::vector<ShopItemProductClientConfig> Products;
    std::vector<ShopItemPromoClientConfig> Promo;
    std::string PaidClanProductId;
    std::string FuseTalismanProductId;
};
JSON_FIELDS(InAppShopConfig, Groups, Categories, Products, Promo, PaidClanProductId, FuseTalismanProductId);

// "unlock_online_conditions"
struct UnlockOnlineConfig {
    // A null here leaves the nested record at its initial values instead of throwing.
    UnlockConditionsConfig Unions;
    UnlockConditionsConfig Pvp;
    std::string NoDelayBetweenUnionsProductID;
    std::string IncreasedUnionsLimitProductID;
    std::int32_t ReceiveBloodPopupPeriod{};
};
JSON_FIELDS(UnlockOnlineConfig, Unions, Pvp, NoDelayBetweenUnionsProductID, IncreasedUnionsLimitProductID,
            ReceiveBloodPopupPeriod);

// "vip"
struct VIPConfig {
    // Whole numbers only: 3 is accepted, while 3.0 throws because the parser holds it as a
    // floating-point number.
    std::int32_t RivuruvSenseOfferPerUseCount{};
    std::int32_t RivuruvSenseOfferMaxCount{};
    std::int32_t ReceiveBloodOfferPerCount{};
    std::int32_t ReceiveBloodOfferMaxCount{};
};
JSON_FIELDS(VIPConfig, RivuruvSenseOfferPerUseCount, RivuruvSenseOfferMaxCount, ReceiveBloodOfferPerCount,
            ReceiveBloodOfferMaxCount);

// "wallet"
struct WalletConfig {
    // Flags accept only true and false; 1 or a quoted "true" throws.
    bool IsPlayToEarnAvailable{};
    bool IsRewardsEnabled{};
    bool IsWelcomeBonusEnabled{};
    bool IsMexcEnabled{};
    bool IsGateEnabled{};
    bool IsRepeatableEnabled{};
};
JSON_FIELDS(WalletConfig, IsPlayToEarnAvailable, IsRewardsEnabled, IsWelcomeBonusEnabled, IsMexcEnabled,
            IsGateEnabled, IsRepeatableEnabled);

// Both types reach OffersConditionClientConfig::Parameters, which the fast reader would drop. The
// language requires these specializations to be declared before the first use of
// ReadWithGeneralReader for the two types.
template <>
inline constexpr bool ReadWithGeneralReader<DailyCheckInClientConfig> = true;
template <>
inline constexpr bool ReadWithGeneralReader<OffersClientConfig> = true;

}  // namespace GameShared::Static::Core
