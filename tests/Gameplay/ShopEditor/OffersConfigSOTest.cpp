// The designers' form of the offers: its two validation rules, its conversion into the "offers" client
// configuration as the running game reads it, and reading the form's JSON.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/ShopEditor/OffersConfigSO.h"
#include "Network/GameShared/Static/Core/LazyJsonConfig.h"

namespace {

using namespace Gameplay::ShopEditor;

// Clears the one null condition that a new entry starts with. ToOfferClientConfig throws on a null
// condition, so without this the offers made here could not be converted.
OfferConfig Offer(OfferType type, std::string purchaseId, std::uint32_t giftId = 0) {
    OfferConfig offer;
    offer._offerType = type;
    offer._purchaseId = std::move(purchaseId);
    offer._giftId = giftId;
    offer._conditions.clear();
    return offer;
}

TEST(OffersConfigSOTest, ValidateNeedsAPurchaseIdForProductsAndStarterPacksAndAGiftIdForGifts) {
    struct Case {
        const char* what;
        OfferConfig offer;
        std::vector<std::string> errors;
    };
    // An empty id and an id with a blank have different messages, and each entry gives one at
    // most. The brackets hold the purchase id as entered, hence "Offer []" for an empty one; the
    // gift's message has no brackets.
    const Case cases[] = {
        {"product", Offer(OfferType::Product, "blood_pack_small"), {}},
        {"product without id", Offer(OfferType::Product, ""), {"Offer [] purchaseId: Value is required"}},
        {"product with a blank",
         Offer(OfferType::Product, "blood pack"),
         {"Offer [blood pack] purchaseId: White spaces is not allowed"}},
        {"starter pack without id",
         Offer(OfferType::StarterPack, ""),
         {"Offer [] purchaseId: Value is required"}},
        {"starter pack", Offer(OfferType::StarterPack, "recipe_diplomat"), {}},
        {"gift 0", Offer(OfferType::Gift, "", 0), {"Offer giftId: Value must not be 0"}},
        // A gift is not bought: its purchase id is not looked at, nor a product's gift id.
        {"gift with a blank purchase id", Offer(OfferType::Gift, "a b", 3), {}},
        {"product with gift 0", Offer(OfferType::Product, "gold_pack_small", 0), {}},
    };
    for (const auto& c : cases) {
        // Validate reports through the vector it is given, so each case gets a fresh one and does
        // not see the messages of the case before.
        std::vector<std::string> errors;
        c.offer.Validate(errors);
        EXPECT_EQ(errors, c.errors) << c.what;
    }

    // The asset checks every entry and keeps their order.
    OffersConfigSO form;
    form._offerConfigs = {Offer(OfferType::Gift, "", 0), Offer(OfferType::Product, "ok"),
                          Offer(OfferType::StarterPack, "")};
    // The valid middle entry adds nothing, so the messages of the first and the third stand next
    // to each other.
    EXPECT_EQ(form.Validate(), (std::vector<std::string>{"Offer giftId: Value must not be 0",
                                                         "Offer [] purchaseId: Value is required"}));
}

TEST(OffersConfigSOTest, ANewEntryHasOneEmptyConditionSlotWhichTheConversionRefuses) {
    const OfferConfig fresh;
    EXPECT_TRUE(fresh._isEnabled);
    // The slot is there but holds a null pointer. The conversion throws on it and does not skip
    // it, so a forgotten slot cannot vanish unnoticed from the client form.
    ASSERT_EQ(fresh._conditions.size(), 1u);
    EXPECT_EQ(fresh._conditions[0], nullptr);
    EXPECT_THROW((void)fresh.ToOfferClientConfig(), std::invalid_argument);
}

// Each kind's record as the client form carries it: the kind and its one parameter, or none.
TEST(OffersConfigSOTest, EachConditionRecordBecomesItsKindAndParameter) {
    // The records with a parameter are made ahead of the table because their member has to be set
    // first; the table holds them as pointers to const.
    auto quest = std::make_shared<QuestIsCompletedConditionConfig>();
    quest->_questId = "q_hunt";
    auto blood = std::make_shared<PlayerBloodIsLessConditionConfig>();
    blood->_bloodTreshold = 10;
    auto finished = std::make_shared<BattleFinishedConditionConfig>();
    finished->_win = true;
    auto location = std::make_shared<LocationCompletedConditionConfig>();
    location->_locationId = "location1";
    auto upgrade = std::make_shared<EquipmentUpgradeSuccessConditionConfig>();
    upgrade->_level = 3;
    struct Case {
        std::shared_ptr<const IOfferConditionConfig> record;
        OffersConditionType kind;
        std::vector<Wire::Value> parameters;
    };
    const Case cases[] = {
        {quest, OffersConditionType::QuestIsCompleted, {Wire::Value(std::string("q_hunt"))}},
        {blood, OffersConditionType::PlayerBloodIsLess, {Wire::Value(std::int32_t{10})}},
        {finished, OffersConditionType::BattleFinished, {Wire::Value(true)}},
        {location, OffersConditionType::LocationCompleted, {Wire::Value(std::string("location1"))}},
        {upgrade, OffersConditionType::EquipmentUpgradeSuccess, {Wire::Value(std::int32_t{3})}},
        {std::make_shared<PowerUpgradedConditionConfig>(), OffersConditionType::PowerUpgraded, {}},
        {std::make_shared<ReturnToGameConditionConfig>(), OffersConditionType::ReturnToGame, {}},
        {std::make_shared<CustomTriggerConditionConfig>(), OffersConditionType::CustomTrigger, {}},
    };
    for (const auto& c : cases) {
        const auto client = c.record->ToClientConfig();
        EXPECT_EQ(client.ConditionType, c.kind) << static_cast<int>(c.kind);
        // The record and its client form each tell the kind, and the two have to agree.
        EXPECT_EQ(client.ConditionType, c.record->ConditionType());
        // A kind without a parameter must give an empty vector, not a vector with an empty value
        // in it.
        EXPECT_EQ(client.Parameters, c.parameters) << static_cast<int>(c.kind);
    }
}

TEST(OffersConfigSOTest, TheClientFormReadsBackAsTheGameReadsTheOffersConfiguration) {
    auto level = std::make_shared<PlayerLevelConditionConfig>();
    level->_playerLevel = 30;
    auto where = std::make_shared<PlayerOnLocationConditionConfig>();
    where->_locationId = "location_koven";
    OffersConfigSO form;
    OfferConfig pack = Offer(OfferType::StarterPack, "recipe_diplomat");
    // This text serves as a marker: the written JSON is searched for it below, since descriptions
    // stay in the designers' form.
    pack._description = "not in the client form";
    pack._globalVariable = "offer_diplomat";
    pack._addToShopAfterLevel = 12;
    pack._conditions = {level, where};
    OfferConfig gift = Offer(OfferType::Gift, "", 7);
    // A disabled offer is not left out of the client form. It is written with its flag, so two
    // offers are expected after reading.
    gift._isEnabled = false;
    gift._conditions = {std::make_shared<BoosterOpenedConditionConfig>()};
    form._offerConfigs = {pack, gift};

    const auto text = OffersConfigSO::ClientConfigJson(form.ToClientConfig());
    EXPECT_EQ(text.find("not in the client form"), std::string::npos);
    // Parsing starts from the text alone, so what is checked from here on has survived both the
    // writing and the reading.
    const auto read = GameShared::Static::Core::LazyJsonConfig<OffersClientConfig>::ParseSlow(text);
    ASSERT_EQ(read.OfferConfigs.size(), 2u);
    const auto& first = read.OfferConfigs[0];
    EXPECT_EQ(first.OfferType, OfferType::StarterPack);
    EXPECT_EQ(first.PurchaseId, "recipe_diplomat");
    EXPECT_EQ(first.GlobalVariable, "offer_diplomat");
    EXPECT_EQ(first.AddToShopAfterLevel, 12);
    EXPECT_TRUE(first.IsEnabled);
    ASSERT_EQ(first.Conditions.size(), 2u);
    EXPECT_EQ(first.Conditions[0].ConditionType, OffersConditionType::PlayerLevel);
    ASSERT_EQ(first.Conditions[0].Parameters.size(), 1u);
    // The level's parameter is only counted above, not compared. Writing the read form again and
    // getting the same text is what shows that its 30 came through unchanged.
    EXPECT_EQ(OffersConfigSO::ClientConfigJson(read), text) << "the parameters keep their values";
    EXPECT_EQ(first.Conditions[1].Parameters[0], Wire::Value(std::string("location_koven")));
    const auto& second = read.OfferConfigs[1];
    EXPECT_EQ(second.OfferType, OfferType::Gift);
    EXPECT_EQ(second.GiftId, 7u);
    EXPECT_FALSE(second.IsEnabled);
    ASSERT_EQ(second.Conditions.size(), 1u);
    EXPECT_EQ(second.Conditions[0].ConditionType, OffersConditionType::BoosterOpened);
    EXPECT_TRUE(second.Conditions[0].Parameters.empty());
}

TEST(OffersConfigSOTest, TheFormsJsonNamesTheRecordsAndBadEntriesAreRefused) {
    // $type picks the record class by its name, and the other members fill that record. The first
    // entry has one condition with a member, one without, and a null; the second leaves out nearly
    // everything.
    const auto form = OffersConfigSO::FromJson(R"({"_offerConfigs": [
        {"_offerType": "Gift", "_giftId": 1, "_conditions": [
            {"$type": "InteractWithActorConditionConfig", "_actorId": "elder"},
            {"$type": "UnionAcceptedConditionConfig"}, null]},
        {"_purchaseId": "gold_pack_small"}]})");
    ASSERT_EQ(form._offerConfigs.size(), 2u);
    const auto& gift = form._offerConfigs[0];
    EXPECT_EQ(gift._offerType, OfferType::Gift);
    EXPECT_EQ(gift._giftId, 1u);
    ASSERT_EQ(gift._conditions.size(), 3u);
    // The list holds base pointers, so the cast shows that $type produced this very class before
    // its own member is read.
    const auto* actor = dynamic_cast<const InteractWithActorConditionConfig*>(gift._conditions[0].get());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->_actorId, "elder");
    EXPECT_EQ(gift._conditions[1]->ConditionType(), OffersConditionType::UnionAccepted);
    // Reading keeps a null in its place and does not refuse it; the refusal comes with the
    // conversion.
    EXPECT_EQ(gift._conditions[2], nullptr);
    // Omitted members take a new entry's values.
    const auto& product = form._offerConfigs[1];
    EXPECT_EQ(product._offerType, OfferType::Product);
    EXPECT_TRUE(product._isEnabled);
    // This is the null slot of a new entry, not an empty list, so the product read here could not
    // be converted as it stands.
    EXPECT_EQ(product._conditions.size(), 1u);

    struct Case {
        const char* text;
        const char* says;
    };
    // Each text breaks one thing: a missing list, an unknown offer type, a missing member, a
    // member of the wrong type, an unknown record, a negative number for the unsigned gift id, and
    // text that is no JSON. The second string must appear in the message, so that a designer can
    // find the bad spot.
    const Case bad[] = {
        {R"({"offers": []})", "_offerConfigs"},
        {R"({"_offerConfigs": [{"_offerType": "Bundle"}]})", "unknown _offerType Bundle"},
        {R"({"_offerConfigs": [{"_conditions": [{"$type": "PlayerLevelConditionConfig"}]}]})",
         "_playerLevel"},
        {R"({"_offerConfigs": [{"_conditions": [{"$type": "PlayerLevelConditionConfig", "_playerLevel": "x"}]}]})",
         "_playerLevel"},
        {R"({"_offerConfigs": [{"_conditions": [{"$type": "PlayerLuckConditionConfig"}]}]})",
         "PlayerLuckConditionConfig"},
        {R"({"_offerConfigs": [{"_giftId": -1}]})", "_giftId"},
        {"not json", "not JSON"},
    };
    for (const auto& c : bad) {
        try {
            (void)OffersConfigSO::FromJson(c.text);
            // Reached only when FromJson returned. ADD_FAILURE does not stop the test, so the
            // texts after this one are still tried. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the message only, which leaves the wording around the name free
            // to change.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(OffersConfigSOTest, TheLocationRecordsOfferTheLocationIdsThatCodeNames) {
    // Only presence is checked, so the list may hold more ids than the four named here, and in
    // another order.
    const auto values = LocationDropdownValues();
    for (const char* id : {"location1", "location_koven", "location_dungeon", "act_01_scene_05"})
        EXPECT_NE(std::find(values.begin(), values.end(), id), values.end()) << id;
    // The name is built like the scene id above but must not be offered, as a condition on it
    // would name no location.
    EXPECT_EQ(std::find(values.begin(), values.end(), "act_01_scene_03_var"), values.end())
        << "a global variable's name, not a location";
}

}  // namespace
