/*
 * Holds the settings records that the JSON reader fills. Each one describes itself through Fields,
 * which hands a visitor the key and a reference for every member; the reader's visitor looks up
 * the key and recurses when the member is a list or another record. Records contain each other by
 * value, so copying an outer one copies its whole tree, and the defaulted comparisons walk that
 * same tree. Reading does no checks across members, so relations between values are left to the
 * code that uses them.
 */
#pragma once

// The client configuration records read from the configuration root's JSON documents: plain values whose
// field names are the JSON keys.

#include <string>
#include <vector>

#include "Core/Data/ClientConfig/UnlockConditionsConfig.h"
#include "Core/Gameplay/Impacts/ImpactType.h"
#include "Core/Gameplay/Properties/PropertyNames.h"
#include "Gameplay/Battle/Chat/ChatReplic.h"
#include "Gameplay/Shop/InAppShopCategories.h"
#include "Gameplay/Taggable/TagNames.h"

namespace Core::Data::ClientConfig {

struct ProtectionAmuletConfig {
    std::string CurrencyId;
    // Written in JSON as numbers: a list of two numbers becomes two ImpactType values in the same
    // order, with repeats kept.
    std::vector<Core::Gameplay::Impacts::ImpactType> ProtectImpacts;
    int Duration = 0;
    std::vector<int> OnDamageTics;
    std::string ProductID;
    std::string VipFreeTutorialKey;

    // Self is deduced, so one list serves both a mutable record being filled and a const one being
    // inspected. A new member needs a line here as well as its declaration; without it the code
    // still compiles, but the value in the document is ignored.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("CurrencyId", self.CurrencyId);
        visit("ProtectImpacts", self.ProtectImpacts);
        visit("Duration", self.Duration);
        visit("OnDamageTics", self.OnDamageTics);
        visit("ProductID", self.ProductID);
        visit("VipFreeTutorialKey", self.VipFreeTutorialKey);
    }
    // Needs an equality operator on each member's type; if one lacks it, this operator is
    // implicitly deleted and the error appears only where two records are compared.
    friend bool operator==(const ProtectionAmuletConfig&, const ProtectionAmuletConfig&) = default;
};

struct ProtectionAmuletsConfig {
    std::vector<ProtectionAmuletConfig> Amulets;
    // Read as a nested object through its own Fields. When the key is absent it stays as its
    // default constructor left it.
    UnlockConditionsConfig Unlock;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Amulets", self.Amulets);
        visit("Unlock", self.Unlock);
    }
    friend bool operator==(const ProtectionAmuletsConfig&, const ProtectionAmuletsConfig&) = default;
};

// Members are filled independently: a document with only "Period": 60 gives Value 0 and Period 60,
// and that 0 looks the same as one written out.
struct RestoreConfig {
    int Value = 0;
    int Period = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Value", self.Value);
        visit("Period", self.Period);
    }
    friend bool operator==(const RestoreConfig&, const RestoreConfig&) = default;
};

// Read as a document of its own, with no link to RestoreConfig above.
struct HealthRestoreNotifyConfig {
    int Counts = 0;
    int MaxHealth = 0;
    std::string ProductID;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Counts", self.Counts);
        visit("MaxHealth", self.MaxHealth);
        visit("ProductID", self.ProductID);
    }
    friend bool operator==(const HealthRestoreNotifyConfig&, const HealthRestoreNotifyConfig&) = default;
};

struct DamageConfig {
    std::string Id;
    // The braces set the enumeration to zero, so an entry without a "Type" has a definite value
    // instead of an indeterminate one. That value is the enumerator numbered 0, if there is one.
    Core::Gameplay::Impacts::ImpactType Type{};
    int Value = 0;
    Core::Gameplay::Properties::PropertyNames Property{};
    // Initial and Period are floats and can hold fractions such as 0.5, unlike the whole-number
    // Period of RestoreConfig.
    float Initial = 0.0f;
    float Period = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Type", self.Type);
        visit("Value", self.Value);
        visit("Property", self.Property);
        visit("Initial", self.Initial);
        visit("Period", self.Period);
    }
    friend bool operator==(const DamageConfig&, const DamageConfig&) = default;
};

// The wrapper gives the list a key. The reader requires an object at the top, so the document must
// be {"Impacts": [...]}; a bare array is rejected.
struct ImpactConfig {
    std::vector<DamageConfig> Impacts;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Impacts", self.Impacts);
    }
    friend bool operator==(const ImpactConfig&, const ImpactConfig&) = default;
};

struct UnlockOnlineConfig {
    // Unions and Pvp share a type but are separate objects, so conditions given for one do not
    // carry over to the other.
    UnlockConditionsConfig Unions;
    UnlockConditionsConfig Pvp;
    std::string NoDelayBetweenUnionsProductID;
    std::string IncreasedUnionsLimitProductID;
    int ReceiveBloodPopupPeriod = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Unions", self.Unions);
        visit("Pvp", self.Pvp);
        visit("NoDelayBetweenUnionsProductID", self.NoDelayBetweenUnionsProductID);
        visit("IncreasedUnionsLimitProductID", self.IncreasedUnionsLimitProductID);
        visit("ReceiveBloodPopupPeriod", self.ReceiveBloodPopupPeriod);
    }
    friend bool operator==(const UnlockOnlineConfig&, const UnlockOnlineConfig&) = default;
};

// Each bound is read by itself. A group that gives only "DistanceMax": 20 gets the range 0 to 20,
// and one that gives only a minimum of 5 gets 5 to 0.
struct RivuruvSenseActorsGroupConfig {
    ::Gameplay::Taggable::TagNames Tag{};
    float DistanceMin = 0.0f;
    float DistanceMax = 0.0f;
    float ParticleScaleMin = 0.0f;
    float ParticleScaleMax = 0.0f;
    int Count = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Tag", self.Tag);
        visit("DistanceMin", self.DistanceMin);
        visit("DistanceMax", self.DistanceMax);
        visit("ParticleScaleMin", self.ParticleScaleMin);
        visit("ParticleScaleMax", self.ParticleScaleMax);
        visit("Count", self.Count);
    }
    friend bool operator==(const RivuruvSenseActorsGroupConfig&, const RivuruvSenseActorsGroupConfig&) = default;
};

struct RivuruvSenseConfig {
    // Reading does not merge this into the list below: a member missing from an entry of
    // GroupConfigs becomes zero, not the value set here.
    RivuruvSenseActorsGroupConfig DefaultGroupConfig;
    std::vector<RivuruvSenseActorsGroupConfig> GroupConfigs;
    // The global distances are whole numbers while those of a group are floats, so comparing the
    // two converts the integers.
    int GlobalMinDistance = 0;
    int GlobalMaxDistance = 0;
    int Time = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("DefaultGroupConfig", self.DefaultGroupConfig);
        visit("GroupConfigs", self.GroupConfigs);
        visit("GlobalMinDistance", self.GlobalMinDistance);
        visit("GlobalMaxDistance", self.GlobalMaxDistance);
        visit("Time", self.Time);
    }
    friend bool operator==(const RivuruvSenseConfig&, const RivuruvSenseConfig&) = default;
};

// A missing list and an empty one both end up as an empty vector, so code using this record cannot
// tell "not configured" from "nothing enabled".
struct ContentStatesConfig {
    std::vector<int> EnabledClans;
    std::vector<int> EnabledSects;
    std::vector<std::string> EnabledMapDestinations;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("EnabledClans", self.EnabledClans);
        visit("EnabledSects", self.EnabledSects);
        visit("EnabledMapDestinations", self.EnabledMapDestinations);
    }
    friend bool operator==(const ContentStatesConfig&, const ContentStatesConfig&) = default;
};

struct MedicKitConfig {
    // Off by default, so a document that sets just the product and the thresholds leaves this
    // false.
    bool IsAvailable = false;
    std::string ProductID;
    int OfferPerBattle = 0;
    int HealthToShowButton = 0;
    int HealthToOffer = 0;
    std::string UnlockLocation;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("IsAvailable", self.IsAvailable);
        visit("ProductID", self.ProductID);
        visit("OfferPerBattle", self.OfferPerBattle);
        visit("HealthToShowButton", self.HealthToShowButton);
        visit("HealthToOffer", self.HealthToOffer);
        visit("UnlockLocation", self.UnlockLocation);
    }
    friend bool operator==(const MedicKitConfig&, const MedicKitConfig&) = default;
};

// Member names and keys are lower case here, unlike the neighbouring records. The exact spelling
// is tried first, and "Id" or "Title" is still found by the lookup that ignores case.
struct NotificationClientConfig {
    std::string id;
    bool enabled = false;
    std::string title;
    std::string text;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("enabled", self.enabled);
        visit("title", self.title);
        visit("text", self.text);
    }
    friend bool operator==(const NotificationClientConfig&, const NotificationClientConfig&) = default;
};

struct NotificationsClientConfig {
    std::vector<NotificationClientConfig> Notifications;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Notifications", self.Notifications);
    }
    friend bool operator==(const NotificationsClientConfig&, const NotificationsClientConfig&) = default;
};

struct PvpChatConfig {
    // The element type comes from the chat code and must be one the reader can fill, which for a
    // class means having Fields of its own.
    std::vector<::Gameplay::Battle::Chat::ChatReplic> Options;
    // Not tied to the size of Options: the document can ask for 5 with only 3 options listed, so
    // limit it before indexing.
    int OptionsCountToDisplay = 0;
    float MessageShowDuration = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Options", self.Options);
        visit("OptionsCountToDisplay", self.OptionsCountToDisplay);
        visit("MessageShowDuration", self.MessageShowDuration);
    }
    friend bool operator==(const PvpChatConfig&, const PvpChatConfig&) = default;
};

struct QuestsConfig {
    int MaxQuestsToPin = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("MaxQuestsToPin", self.MaxQuestsToPin);
    }
    friend bool operator==(const QuestsConfig&, const QuestsConfig&) = default;
};

// All members are ints with similar names, so a key paired with the wrong member in Fields would
// compile and swap the values unnoticed.
struct VIPConfig {
    int RivuruvSenseOfferPerUseCount = 0;
    int RivuruvSenseOfferMaxCount = 0;
    int ReceiveBloodOfferPerCount = 0;
    int ReceiveBloodOfferMaxCount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("RivuruvSenseOfferPerUseCount", self.RivuruvSenseOfferPerUseCount);
        visit("RivuruvSenseOfferMaxCount", self.RivuruvSenseOfferMaxCount);
        visit("ReceiveBloodOfferPerCount", self.ReceiveBloodOfferPerCount);
        visit("ReceiveBloodOfferMaxCount", self.ReceiveBloodOfferMaxCount);
    }
    friend bool operator==(const VIPConfig&, const VIPConfig&) = default;
};

struct ShopCategoryGroupConfig {
    ::Gameplay::Shop::InAppShopGroup Id{};
    bool IsAvailable = false;
    // Holds category identifiers, not category records; the value has the same type as
    // ShopCategoryClientConfig::Id, which is what allows the two to be matched.
    std::vector<::Gameplay::Shop::InAppShopCategory> Categories;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("IsAvailable", self.IsAvailable);
        visit("Categories", self.Categories);
    }
    friend bool operator==(const ShopCategoryGroupConfig&, const ShopCategoryGroupConfig&) = default;
};

// Id is an enumeration and arrives as a number, whereas product and promo entries further down use
// text identifiers.
struct ShopCategoryClientConfig {
    ::Gameplay::Shop::InAppShopCategory Id{};
    bool IsAvailable = false;
    std::vector<std::string> Products;
    bool ShowAvailableOffers = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("IsAvailable", self.IsAvailable);
        visit("Products", self.Products);
        visit("ShowAvailableOffers", self.ShowAvailableOffers);
    }
    friend bool operator==(const ShopCategoryClientConfig&, const ShopCategoryClientConfig&) = default;
};

struct ShopItemProductClientConfig {
    std::string Id;
    // Visibility and unlock conditions are separate values; an entry that gives just an Id and
    // Unlock has IsVisible false.
    bool IsVisible = false;
    UnlockConditionsConfig Unlock;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("IsVisible", self.IsVisible);
        visit("Unlock", self.Unlock);
    }
    friend bool operator==(const ShopItemProductClientConfig&, const ShopItemProductClientConfig&) = default;
};

struct ShopItemPromoClientConfig {
    std::string Id;
    bool IsAvailable = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("IsAvailable", self.IsAvailable);
    }
    friend bool operator==(const ShopItemPromoClientConfig&, const ShopItemPromoClientConfig&) = default;
};

// The lists are read side by side without being joined. An identifier repeated in one list yields
// two entries, and a category may name a product that Products lacks, so a lookup has to handle
// both cases.
struct InAppShopConfig {
    std::vector<ShopCategoryGroupConfig> Groups;
    std::vector<ShopCategoryClientConfig> Categories;
    std::vector<ShopItemProductClientConfig> Products;
    std::vector<ShopItemPromoClientConfig> Promo;
    std::string PaidClanProductId;
    std::string FuseTalismanProductId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Groups", self.Groups);
        visit("Categories", self.Categories);
        visit("Products", self.Products);
        visit("Promo", self.Promo);
        visit("PaidClanProductId", self.PaidClanProductId);
        visit("FuseTalismanProductId", self.FuseTalismanProductId);
    }
    friend bool operator==(const InAppShopConfig&, const InAppShopConfig&) = default;
};

// Every switch starts off and is read separately: {"IsGateEnabled": true} turns on that one alone,
// and no switch implies another.
struct WalletConfig {
    bool IsPlayToEarnAvailable = false;
    bool IsRewardsEnabled = false;
    bool IsWelcomeBonusEnabled = false;
    bool IsMexcEnabled = false;
    bool IsGateEnabled = false;
    bool IsRepeatableEnabled = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("IsPlayToEarnAvailable", self.IsPlayToEarnAvailable);
        visit("IsRewardsEnabled", self.IsRewardsEnabled);
        visit("IsWelcomeBonusEnabled", self.IsWelcomeBonusEnabled);
        visit("IsMexcEnabled", self.IsMexcEnabled);
        visit("IsGateEnabled", self.IsGateEnabled);
        visit("IsRepeatableEnabled", self.IsRepeatableEnabled);
    }
    friend bool operator==(const WalletConfig&, const WalletConfig&) = default;
};

struct LairConfig {
    // Stays 0 when the key is missing or null, so a reader of this limit can meet 0 without the
    // document having set it.
    int LevelMax = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("LevelMax", self.LevelMax);
    }
    friend bool operator==(const LairConfig&, const LairConfig&) = default;
};

// With both delays at 0 by default, an empty object {} is a valid document.
struct DialogsConfig {
    float DelayBeforeFirstClick = 0.0f;
    float DelayBeforeNextSpeech = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("DelayBeforeFirstClick", self.DelayBeforeFirstClick);
        visit("DelayBeforeNextSpeech", self.DelayBeforeNextSpeech);
    }
    friend bool operator==(const DialogsConfig&, const DialogsConfig&) = default;
};

}  // namespace Core::Data::ClientConfig
