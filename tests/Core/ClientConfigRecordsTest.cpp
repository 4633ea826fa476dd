/*
 * Feeds short JSON texts to ParseClientConfig and compares the typed records that come back. The
 * second argument names the document, and error messages begin with it, followed by the path of
 * the offending field. The tests need no fixture or running engine and do not depend on each
 * other. Between them they cover lookup by field name, nested lists, enumerations, defaults and
 * failures.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/ClientConfig/AddressablesConfig.h"
#include "Core/Data/ClientConfig/ClientConfigJson.h"
#include "Core/Data/ClientConfig/ClientConfigs.h"
#include "Core/Data/ClientConfig/PvpRewardToDisplayConfig.h"
#include "Core/Data/ClientConfig/UrlsConfig.h"
#include "Engine/AssetData.h"
#include "Gameplay/Battle/Chat/PveChatConfig.h"

namespace CoreTests {
namespace {

using namespace Core::Data::ClientConfig;

// The one list from which the test builds its JSON and then looks the values up again. A new link
// in the record is covered only once its name is added here. The static vector is built on the
// first call, so the returned reference stays valid.
const std::vector<std::string>& UrlNames() {
    static const std::vector<std::string> names{
        "Blockchain", "BlockchainWallet", "PrivacyPolicy", "PlayToEarnBasics", "Share", "TermsOfUse",
        "TermsOfUseGooglePlay", "TermsOfUseAppStore", "NetworkWeb", "NetworkTelegram", "NetworkInstagram",
        "NetworkTokTok", "NetworkYoutube", "NetworkX", "NetworkDiscord", "ThanksTelegram", "PromoTelegram",
        "PromoX", "PromoDiscord", "PromoYoutube", "SubscriptionGooglePlay", "SubscriptionAppStore",
        "TokenCoinmarket", "TokenCoinGecko", "TokenBlockchain", "PromoGateExchange", "PromoGateExchangeRegistred",
        "PromoMexcExchange", "PromoMexcExchangeRegistred", "TopUpGateIO", "TopUpMexc", "TopUpPancake", "ZylVipFaq",
        "NftStoreBase", "NftStore", "RivuruvStoreBase", "RivuruvStore", "ContractNft", "ContractNftEarn",
        "ContractZyl", "BuyNftEarn"};
    return names;
}

TEST(ClientConfigRecordsTest, EveryLinkOfTheUrlsTableIsReadAndFoundByItsExactFieldName) {
    std::string json = "{";
    // Each round appends one pair with a comma after it, and each value ends in its own name, so
    // two swapped fields would show up.
    for (const auto& name : UrlNames()) json += "\"" + name + "\": \"https://rivuruv.example/" + name + "\",";
    // Overwrites the comma left by the last round with the closing brace. This relies on the list
    // not being empty.
    json.back() = '}';
    const auto urls = ParseClientConfig<UrlsConfig>(json, "urls");
    // Guards the list itself: a name dropped by accident would shrink both the JSON and the
    // checks, and the loop would still pass.
    ASSERT_EQ(UrlNames().size(), 41u);
    for (const auto& name : UrlNames()) EXPECT_EQ(urls.GetAttribute(name), "https://rivuruv.example/" + name);
    EXPECT_EQ(urls.PrivacyPolicy, "https://rivuruv.example/PrivacyPolicy");
    // Lookup by name is strict: other letter case, a trailing space, an unknown name and an empty
    // one all throw. The parser is more lenient and takes keys in other case.
    for (const char* wrong : {"privacypolicy", "PrivacyPolicy ", "Nothing", ""})
        EXPECT_THROW(urls.GetAttribute(wrong), std::out_of_range) << wrong;
}

TEST(ClientConfigRecordsTest, NestedRecordsListsAndEnumerationsAreRead) {
    const auto amulets = ParseClientConfig<ProtectionAmuletsConfig>(R"({
        "Amulets": [{"CurrencyId": "amulet_sun", "ProtectImpacts": [1, 3], "Duration": 600,
                     "OnDamageTics": [5, 10], "ProductID": "p1", "VipFreeTutorialKey": "vip"}],
        "Unlock": {"Level": 4, "LocationID": "loc_2", "QuestID": "q_7"}})",
                                                                    "protection_amulets");
    ASSERT_EQ(amulets.Amulets.size(), 1u);
    const auto& amulet = amulets.Amulets[0];
    EXPECT_EQ(amulet.CurrencyId, "amulet_sun");
    // Enumerations arrive as numbers: 1 becomes Sun and 3 becomes Cold, in the order of the JSON
    // list.
    EXPECT_EQ(amulet.ProtectImpacts, (std::vector<Core::Gameplay::Impacts::ImpactType>{
                                         Core::Gameplay::Impacts::ImpactType::Sun,
                                         Core::Gameplay::Impacts::ImpactType::Cold}));
    EXPECT_EQ(amulet.Duration, 600);
    EXPECT_EQ(amulet.OnDamageTics, (std::vector<int>{5, 10}));
    EXPECT_EQ(amulet.VipFreeTutorialKey, "vip");
    // Compares the whole record at once; the initialiser follows the order Level, LocationID,
    // QuestID.
    EXPECT_EQ(amulets.Unlock, (UnlockConditionsConfig{4, "loc_2", "q_7"}));

    const auto reward = ParseClientConfig<PvpRewardToDisplayConfig>(
        R"({"RewardConfig": {"Items": [{"Id": "gold", "Count": 50}, {"Id": "blood", "Count": 2}]}})",
        "pvp_reward_to_display");
    // Looks the amount up by the item's Id and not by its position in the list.
    EXPECT_EQ(reward.RewardConfig.GetAmount("gold"), 50u);
    EXPECT_EQ(reward.RewardConfig.Items.size(), 2u);

    const auto addressables = ParseClientConfig<AddressablesConfig>(R"({
        "RemoteUrl": "https://cdn.example/b", "GeneralBundles": [{"BundleId": "ui", "Adresses": ["a", "b"]}],
        "Locations": [{"LocationId": "lair", "LoadClansBundle": true, "Bundles": [{"BundleId": "lair_art"}]}]})",
                                                                    "addressables");
    EXPECT_EQ(addressables.RemoteUrl, "https://cdn.example/b");
    ASSERT_EQ(addressables.GeneralBundles.size(), 1u);
    // The JSON key has the same spelling as the field, so renaming the field alone would leave
    // this list empty.
    EXPECT_EQ(addressables.GeneralBundles[0].Adresses, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(addressables.Locations.size(), 1u);
    EXPECT_TRUE(addressables.Locations[0].LoadClansBundle);
    // The location in the JSON has no such key, so the flag keeps its default. The same holds for
    // the Scenes list below, which stays empty.
    EXPECT_FALSE(addressables.Locations[0].LoadActorsBundle);
    EXPECT_EQ(addressables.Locations[0].Bundles[0].BundleId, "lair_art");
    EXPECT_TRUE(addressables.Scenes.empty());
}

TEST(ClientConfigRecordsTest, KeysInOtherCaseAreTakenUnknownKeysIgnoredAndMissingOnesLeftAtDefaults) {
    // Mixes four cases in one text: a key in other case that is accepted, an exact key followed by
    // a lower-case twin, an unknown key with a list value, and a null for a number.
    const auto kit = ParseClientConfig<MedicKitConfig>(
        R"({"isavailable": true, "ProductID": "kit", "productid": "ignored", "Extra": [1, 2], "HealthToOffer": null})",
        "medic_kit");
    EXPECT_TRUE(kit.IsAvailable);
    EXPECT_EQ(kit.ProductID, "kit") << "the exact key wins";
    // A null is treated like a missing key and raises no type error, so the field keeps 0.
    EXPECT_EQ(kit.HealthToOffer, 0);
    EXPECT_EQ(kit.UnlockLocation, "");
    // Equality with a record parsed from the two plain keys shows that the extra keys left no
    // trace in any compared field.
    EXPECT_EQ(ParseClientConfig<MedicKitConfig>(R"({"IsAvailable": true, "ProductID": "kit"})", "medic_kit"),
              kit);
}

TEST(ClientConfigRecordsTest, AWrongValueOrBrokenTextNamesTheKeyAndTheField) {
    // The expected text runs from document name to field to complaint. When the top level is not
    // an object there is no field to name, so "(document)" takes its place.
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {R"({"IsAvailable": "yes"})", "medic_kit: IsAvailable: expected a flag (true or false)"},
        {R"({"OfferPerBattle": 1.5})", "medic_kit: OfferPerBattle: expected an integer"},
        {R"({"ProductID": 5})", "medic_kit: ProductID: expected text"},
        {R"([1, 2])", "medic_kit: (document): expected an object"},
        {R"({"IsAvailable": tru)", "medic_kit: malformed JSON"},
    };
    for (const auto& c : cases) {
        try {
            ParseClientConfig<MedicKitConfig>(c.json, "medic_kit");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Engine::DataFileError& e) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test. Text after the prefix, such as details of the malformed input, may
            // vary.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    try {
        // The first group is valid, so the error has to point at the second one. Positions count
        // from zero, which gives Groups[1], and here the whole message is compared.
        ParseClientConfig<InAppShopConfig>(R"({"Groups": [{"Id": 1}, {"Id": "Bundles"}]})", "purchases");
        ADD_FAILURE();
    } catch (const Engine::DataFileError& e) {
        EXPECT_STREQ(e.what(), "purchases: Groups[1].Id: expected an integer");
    }
}

TEST(ClientConfigRecordsTest, RecordsOfNeighbouringSubsystemsKeepTheFieldsTheirSeamsGive) {
    const auto pve = ParseClientConfig<Gameplay::Battle::Chat::PveChatConfig>(
        R"({"IsEnabled": true, "DefaultDialogConfigs": [{}, {"Any": [1, "x", null]}], "MessageShowDuration": 2.5})",
        "pve_chat");
    EXPECT_TRUE(pve.IsEnabled);
    // The dialog entries are taken whatever they contain: an empty object and one with a mixed
    // list both count, giving 2.
    EXPECT_EQ(pve.DefaultDialogConfigs.size(), 2u);
    // 2.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(pve.MessageShowDuration, 2.5f);
    const auto chat = ParseClientConfig<PvpChatConfig>(
        R"({"Options": [{"Text": "hi", "Sound": 1}], "OptionsCountToDisplay": 3})", "pvp_chat");
    ASSERT_EQ(chat.Options.size(), 1u);
    // The number 1 in the JSON maps to this enumerator, so reordering SoundId would change what
    // stored configurations mean.
    EXPECT_EQ(chat.Options[0].Sound, Core::Media::SoundId::ButtonClicked);
}

}  // namespace
}  // namespace CoreTests
