/*
 * Checks how the reward controller turns pairs of item id and count into grants, toast texts and
 * reward cards. A grant replaces a clan specific item by the clan's own, hands each item to the
 * manager of its kind or to the inventory, and finishes with equipment checks and one toast. The
 * manager doubles write into one shared call log, so the order of calls across managers can be
 * compared as a single list. A referral push enters through the message manager and ends in the
 * same granting code. The current visual storage and the default log sink are shared beyond the
 * fixture, so TearDown restores them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Items/ItemVisualsDouble.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerCustomizationDouble.h"
#include "Gameplay/Rewards/RewardDoubles.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/User/Message/ReferralJoinMessage.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/RecordingScreenOperations.h"

namespace RewardTests {
namespace {

using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::RewardController;
using Strings = std::vector<std::string>;
using Pairs = std::vector<InventoryItemPair>;
using Toast = TestSupport::RecordingScreenOperations::Toast;

GameShared::Config::RewardConfig Reward(std::initializer_list<std::pair<const char*, std::uint32_t>> items) {
    std::vector<GameShared::Config::ItemPair> pairs;
    for (const auto& [id, count] : items) pairs.emplace_back(id, count);
    return GameShared::Config::RewardConfig(std::move(pairs));
}

class RewardControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A process-wide switch, turned back on in TearDown so that later tests still get their
        // output.
        Engine::Debug::SetDefaultSinkEnabled(false);
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(100);
        look->data = GameplayTests::PlayerCustomizationDouble::Data{};
        // Clan 1 is the starting point for the tests: unless a test changes it, one
        // clan_specific_belt stands for three "x".
        look->data->clanId = 1;

        // The second value is a translation term and not the shown name: reward_skill_clan leads
        // to skills/bite_name, which the table below turns into "Bite".
        skills->Add("reward_skill_clan", "skills/bite_name");
        equipment->names["equipment_cloak"] = "equipment/cloak_name";
        emotes->ids.insert("emote_wave");
        unions->ids.insert("currency_unions_no_delay");

        // Clan 0 gets two belts, clan 1 three "x" and one "y"; clan 2 and above have no entry.
        GameShared::Config::ClanSpecificRewardConfig clanConfig;
        clanConfig.StaticId = "clan_specific_belt";
        // The position in the list is the clan id, so the order of the entries matters.
        clanConfig.RewardByClan = std::vector<GameShared::Config::RewardConfig>{Reward({{"belt", 2}}),
                                                                                Reward({{"x", 3}, {"y", 1}})};
        clanRewards.push_back(
            std::make_shared<GameShared::Static::Core::ClanSpecificRewardStatic>(clanConfig));

        // Without a visual storage an item's own id serves as its term, which is why "x", "b" and
        // coffin_rare are keys here. toast_item_count is the pattern of a line: {0} takes the name
        // and {1} the count, as in "Bee x2".
        environment->translations = {{"toast_item_count", "{0} x{1}"},
                                     {"x", "Item X"},
                                     {"coffin_rare", "Rare coffin"},
                                     {"b", "Bee"},
                                     {"skills/bite_name", "Bite"},
                                     {"equipment/cloak_name", "Cloak"},
                                     {"popup/referral_join_notification", "A friend joined"}};
        controller = Make(Reward({{"currency_blooddrop", 25}}));
    }
    void TearDown() override {
        // Runs while the message manager and the doubles still exist, because the fixture's
        // members are destroyed only after TearDown.
        if (controller) controller->Dispose();
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(nullptr);
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // The message manager is passed as a raw pointer, so the controller relies on the fixture to
    // keep it alive.
    std::shared_ptr<RewardController> Make(GameShared::Config::RewardConfig referralReward) {
        return std::make_shared<RewardController>(RewardController::Dependencies{
            player, skills, equipment, emotes, unions, phrases, properties, clanRewards,
            std::move(referralReward), &messages, environment, screens});
    }
    // For grants that are expected to finish at once. Result() rethrows what the grant threw, so a
    // failure surfaces in the calling test instead of staying hidden in the task.
    void Grant(Pairs items, bool notify = true, bool applyHealing = false, bool applyEquipment = false) {
        auto grant = controller->GiveReward(std::move(items), notify, applyHealing, applyEquipment);
        ASSERT_TRUE(grant.IsCompleted());
        grant.Result();
    }
    // An item the player does not have is created by the lookup and counts 0, so a zero here does
    // not tell a missing item from an empty one.
    int Count(const std::string& id) { return player->Inventory().GetItemOrCreate(id)->Count(); }
    Strings ToastTexts() const {
        Strings texts;
        for (const auto& toast : screens->toasts) texts.push_back(toast.text);
        return texts;
    }
    // Delivers the push as the socket does: a whole frame handed to the handler of its id.
    void PushReferralJoin() {
        GameShared::ReferralJoinMessage message;
        // The header must be filled in before serializing, because the handler receives the whole
        // frame and not just the body.
        message.Header = GameShared::MessageHeader(GameShared::MessageId::ReferralJoinMessage);
        messages.TryGetHandler(GameShared::MessageId::ReferralJoinMessage)
            ->HandleMessage(Wire::Serialize(message));
    }

    // Must stay above the doubles, whose initializers take it by reference. The properties double
    // likewise needs the player to be declared before it.
    CallLog calls;
    std::shared_ptr<GameplayTests::PlayerCustomizationDouble> look =
        std::make_shared<GameplayTests::PlayerCustomizationDouble>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<SkillsDouble> skills = std::make_shared<SkillsDouble>(calls);
    std::shared_ptr<EquipmentDouble> equipment = std::make_shared<EquipmentDouble>(calls);
    std::shared_ptr<EmotesDouble> emotes = std::make_shared<EmotesDouble>(calls);
    std::shared_ptr<UnionsDouble> unions = std::make_shared<UnionsDouble>(calls);
    std::shared_ptr<PhrasesDouble> phrases = std::make_shared<PhrasesDouble>(calls);
    std::shared_ptr<PropertiesDouble> properties = std::make_shared<PropertiesDouble>(calls, *player);
    std::vector<std::shared_ptr<const GameShared::Static::Core::ClanSpecificRewardStatic>> clanRewards;
    std::shared_ptr<RewardEnvironmentDouble> environment = std::make_shared<RewardEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    // Declared after the message manager, so this reference is released before the manager it
    // points to is destroyed.
    std::shared_ptr<RewardController> controller;
    Engine::CapturingLogSink log;
};

TEST_F(RewardControllerTest, ThePlayerTheEnvironmentAndTheScreensAreRequired) {
    const auto made = [&](std::shared_ptr<Gameplay::Player::PlayerInfo> who,
                          std::shared_ptr<RewardEnvironmentDouble> world,
                          std::shared_ptr<TestSupport::RecordingScreenOperations> shown) {
        // Everything not set here keeps its default, so the last check shows that a controller can
        // be built and disposed with the three required parts alone.
        RewardController::Dependencies dependencies;
        dependencies.playerInfo = std::move(who);
        dependencies.environment = std::move(world);
        dependencies.screens = std::move(shown);
        return std::make_shared<RewardController>(std::move(dependencies));
    };
    EXPECT_THROW(made(nullptr, environment, screens), std::invalid_argument);
    EXPECT_THROW(made(player, nullptr, screens), std::invalid_argument);
    EXPECT_THROW(made(player, environment, nullptr), std::invalid_argument);
    EXPECT_NO_THROW(made(player, environment, screens)->Dispose());
}

TEST_F(RewardControllerTest, EachItemGoesToTheManagerOfItsKindOrIntoTheInventory) {
    Grant({{"reward_skill_clan", 2},
           {"equipment_cloak", 1},
           {"emote_wave", 1},
           {"coffin_rare", 3},
           {"currency_unions_no_delay", 1},
           {"currency_chat_phrase_hello", 1}},
          false);

    // The calls follow the order of the items, except that the equipment check comes once after
    // the last item, although the cloak was second. The coffin leaves no entry because it goes
    // straight into the inventory.
    EXPECT_EQ(calls, (Strings{"skill reward_skill_clan x 2", "equipment equipment_cloak", "emote emote_wave",
                              "boost currency_unions_no_delay", "phrase currency_chat_phrase_hello",
                              "check active equipment"}));
    EXPECT_EQ(Count("coffin_rare"), 3);
    // Boosts and phrases are inventory items too; skills, equipment and emotes are not.
    EXPECT_EQ(Count("currency_unions_no_delay"), 1);
    // Boosts and phrases take both paths: the call to their manager above and an inventory count
    // here.
    EXPECT_EQ(Count("currency_chat_phrase_hello"), 1);
    EXPECT_EQ(Count("reward_skill_clan"), 0);
    EXPECT_EQ(Count("equipment_cloak"), 0);
    EXPECT_TRUE(screens->toasts.empty());
}

TEST_F(RewardControllerTest, TheGrantWaitsForTheAllianceBoostBeforeTheNextItem) {
    // With a pending result in place, the boost call stays unfinished until the test completes it,
    // which suspends the grant in the middle of its list.
    unions->pending.emplace();
    auto grant =
        controller->GiveReward({{"currency_unions_no_delay", 1}, {"coffin_rare", 1}}, true, false, false);
    EXPECT_FALSE(grant.IsCompleted());
    EXPECT_EQ(Count("coffin_rare"), 0);
    EXPECT_TRUE(screens->toasts.empty());

    unions->pending->TrySetResult(false);  // the result does not matter
    // Completing the boost resumes the grant within that same call, so the remaining item and the
    // toast are done by now without stepping any loop.
    ASSERT_TRUE(grant.IsCompleted());
    grant.Result();
    EXPECT_EQ(Count("coffin_rare"), 1);
    EXPECT_EQ(screens->toasts.size(), 1u);
}

// The given count multiplies the count in the clan's entry: two belts for clan 1 become 2 * 3 = 6
// "x". An item without an entry for the clan passes through unchanged.
TEST_F(RewardControllerTest, AClanSpecificItemBecomesTheFirstItemOfThePlayersClan) {
    struct Case {
        const char* name;
        int clanId;
        InventoryItemPair given;
        InventoryItemPair granted;
    };
    const Case cases[] = {
        {"clan 1: three x per item", 1, {"clan_specific_belt", 2}, {"x", 6}},
        {"clan 0: two belts per item", 0, {"clan_specific_belt", 1}, {"belt", 2}},
        {"a clan beyond the list keeps the item", 2, {"clan_specific_belt", 1}, {"clan_specific_belt", 1}},
        {"an ordinary item stays", 1, {"coffin_rare", 4}, {"coffin_rare", 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clan is changed on the live player and the controller is not rebuilt, so it must
        // look the clan up at each call.
        look->data->clanId = c.clanId;
        EXPECT_EQ(controller->ApplySpecificReward(c.given), c.granted);

        // The rows share one inventory, so the gain is measured against the count before the
        // grant.
        auto inventoryBefore = Count(c.granted.Id());
        Grant({c.given}, false);
        EXPECT_EQ(Count(c.granted.Id()) - inventoryBefore, c.granted.Count());
    }
    // Clan 1's entry also lists one "y", but only the first item of an entry is granted.
    EXPECT_EQ(Count("y"), 0);
    // Two kinds of nothing are kept apart: no value means the item is not clan specific, while an
    // empty list means it is but has no entry for this clan.
    EXPECT_FALSE(controller->TryGetSpecificReward({"coffin_rare", 1}).has_value());
    look->data->clanId = 5;
    ASSERT_TRUE(controller->TryGetSpecificReward({"clan_specific_belt", 1}).has_value());
    EXPECT_TRUE(controller->TryGetSpecificReward({"clan_specific_belt", 1})->empty());
}

TEST_F(RewardControllerTest, APairWithoutACountIsSkippedAndTheRestIsStillGrantedAndShown) {
    struct Case {
        const char* name;
        Pairs items;
    };
    // Zero and negative counts are treated alike, and the position of the bad pair makes no
    // difference to the calls or the toast.
    const Case cases[] = {
        {"bad pair first", {{"currency_blooddrop", 0}, {"coffin_rare", 1}, {"equipment_cloak", 1}}},
        {"bad pair in the middle", {{"coffin_rare", 1}, {"currency_blooddrop", -3}, {"equipment_cloak", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        screens->toasts.clear();
        // The inventory carries over from row to row, unlike the call log and the toasts, which
        // are cleared: the second row starts with one coffin and ends with two.
        const int coffins = Count("coffin_rare");
        Grant(c.items, true);

        EXPECT_EQ(Count("coffin_rare"), coffins + 1);
        EXPECT_EQ(Count("currency_blooddrop"), 0);
        EXPECT_EQ(calls, (Strings{"equipment equipment_cloak", "check active equipment"}));
        EXPECT_EQ(ToastTexts(), Strings{"Rare coffin x1\nCloak x1\n"});
    }
}

TEST_F(RewardControllerTest, TheToastHasOneLinePerCountedItemWithItsTranslatedName) {
    struct Case {
        const char* name;
        Pairs items;
        std::string text;
    };
    // Each line ends with a line break, the last one included. The belt row goes through the clan
    // replacement before it is counted, so two belts show as 2 * 3 = 6.
    const Case cases[] = {
        {"a zero count has no line", {{"a", 0}, {"b", 2}}, "Bee x2\n"},
        {"the clan item is listed as it is granted", {{"clan_specific_belt", 2}}, "Item X x6\n"},
        {"skills and equipment by their own names",
         {{"reward_skill_clan", 1}, {"equipment_cloak", 1}},
         "Bite x1\nCloak x1\n"},
        {"an untranslated name stays a term",
         {{"coffin_rare", 1}, {"shop_booster", 3}},
         "Rare coffin x1\nshop_booster x3\n"},
        {"no items, no text", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controller->GetNotificationText(c.items), c.text);
    }

    controller->ShowNotification({{"b", 2}});
    controller->ShowNotification({});
    // Of the two calls only the first shows a toast: an empty text is not shown.
    ASSERT_EQ(screens->toasts.size(), 1u);
    EXPECT_EQ(screens->toasts[0], (Toast{"Bee x2\n", 2.0f, true}));
}

TEST_F(RewardControllerTest, TheToastNamesItemsByTheNameTermOfTheirVisuals) {
    auto storage = std::make_shared<ItemsTests::KnownItemVisuals>();
    storage->Add("coffin_rare", "items/coffin_rare_name");
    Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(storage);
    // The id coffin_rare still has its own translation, "Rare coffin", so the new text proves that
    // the visual's name term takes precedence over the id.
    environment->translations["items/coffin_rare_name"] = "Coffin of the night";

    EXPECT_EQ(controller->GetNotificationText({{"coffin_rare", 2}}), "Coffin of the night x2\n");
    // Once a storage is current there is no fallback to the id: an item it does not know is an
    // error.
    EXPECT_THROW((void)controller->GetNotificationText({{"unknown_item", 1}}), std::invalid_argument);
}

// One blood restores one point of health, limited by what is missing and by what was granted. At
// 95 of 100, 5 of the 20 are used and 15 remain; at 70 all 20 go and health ends at 90. With
// nothing to heal, no restore call is made.
TEST_F(RewardControllerTest, GrantedBloodHealsWhatIsMissingWhenAsked) {
    struct Case {
        const char* name;
        std::uint32_t health;
        bool applyHealing;
        int bloodAfter;
        std::uint32_t healthAfter;
        Strings calls;
    };
    const Case cases[] = {
        {"5 missing", 95, true, 15, 100, {"restore health 5"}},
        {"30 missing, 20 granted", 70, true, 0, 90, {"restore health 20"}},
        {"full health", 100, true, 20, 100, {}},
        {"healing not asked", 95, false, 20, 95, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Emptying the stock makes the 20 granted the only blood in the row, so bloodAfter can be
        // an absolute number.
        player->Inventory().SetItem("currency_blooddrop", 0);
        player->SetCurrentHealth(c.health);
        Grant({{"currency_blooddrop", 20}}, false, c.applyHealing);
        EXPECT_EQ(Count("currency_blooddrop"), c.bloodAfter);
        EXPECT_EQ(player->CurrentHealth(), c.healthAfter);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(RewardControllerTest, AddedEquipmentIsPutOnOnlyWhenAskedAndAlwaysChecked) {
    // SetUp registers only the cloak; a second piece is needed to see the order of the steps.
    equipment->names["equipment_boots"] = "equipment/boots_name";
    struct Case {
        const char* name;
        Pairs items;
        bool applyEquipment;
        Strings calls;
    };
    // Both pieces are added first, then the ids are updated once, and only then is each piece put
    // on, with the check at the end. The last row shows that a grant without equipment skips all
    // of it, the check included, even when putting on was asked for.
    const Case cases[] = {
        {"put on",
         {{"equipment_cloak", 1}, {"equipment_boots", 1}},
         true,
         {"equipment equipment_cloak", "equipment equipment_boots", "update equipment ids",
          "put equipment_cloak on", "put equipment_boots on", "check active equipment"}},
        {"not put on",
         {{"equipment_cloak", 1}},
         false,
         {"equipment equipment_cloak", "check active equipment"}},
        {"no equipment", {{"coffin_rare", 1}}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Grant(c.items, false, false, c.applyEquipment);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(RewardControllerTest, TheReferralPushShowsTheToastAddsAPlaceholderAndGrantsBloodQuietly) {
    PushReferralJoin();

    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "RewardController OnReferralJoinMessage"));
    // A single toast means the blood was granted without a reward toast of its own.
    ASSERT_EQ(screens->toasts.size(), 1u);
    EXPECT_EQ(screens->toasts[0], (Toast{"A friend joined", 2.0f, false}));
    // The placeholder is an entry with id 0. It is not merged with earlier ones, so the push to
    // the second controller below makes the list {0, 0}.
    EXPECT_EQ(player->Referrals.Items(), std::vector<std::int64_t>{0});
    EXPECT_EQ(Count("currency_blooddrop"), 25);

    // A disposed controller no longer answers the push.
    controller->Dispose();
    PushReferralJoin();
    EXPECT_EQ(screens->toasts.size(), 1u);
    EXPECT_EQ(player->Referrals.size(), 1u);

    // Without a referral reward the toast and the placeholder still come; no blood.
    controller = Make(GameShared::Config::RewardConfig{});
    PushReferralJoin();
    EXPECT_EQ(screens->toasts.size(), 2u);
    EXPECT_EQ(player->Referrals.Items(), (std::vector<std::int64_t>{0, 0}));
    // Still the 25 from the first push, since both controllers work on the same player.
    EXPECT_EQ(Count("currency_blooddrop"), 25);
}

TEST_F(RewardControllerTest, AFailingItemEndsTheGrantWithTheEarlierItemsApplied) {
    auto storage = std::make_shared<ItemsTests::KnownItemVisuals>();
    storage->Add("coffin_rare");
    // Known to the storage on purpose: its count of 0 below then comes from the grant having
    // stopped, not from its own visual being unknown.
    storage->Add("shop_booster");
    Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(storage);
    auto grant = controller->GiveReward({{"coffin_rare", 1}, {"unknown_item", 1}, {"shop_booster", 1}}, true,
                                        false, false);
    // The error is held in the grant and comes out only here, so a caller that ignores the result
    // would not notice it. The coffin is not taken back, the booster is not reached, and no toast
    // is shown because that step follows the last item.
    EXPECT_THROW(grant.Result(), std::invalid_argument);
    EXPECT_EQ(Count("coffin_rare"), 1);
    EXPECT_EQ(Count("shop_booster"), 0);
    EXPECT_TRUE(screens->toasts.empty());
}

// The id is looked up among the products and the card takes the visual of that product's reward.
// For reward_skill the lookup is bypassed and the id itself is the visual.
TEST_F(RewardControllerTest, ARewardCardTakesTheVisualOfItsProductsRewardExceptForASkillReward) {
    environment->products["pack_blood"] = std::make_shared<ProductDouble>("pack_blood", "visual_blood_pile");
    // A product under the skill card's own id must not replace its visual.
    environment->products["reward_skill"] = std::make_shared<ProductDouble>("reward_skill", "visual_other");

    const Pairs pairs{{"currency_blooddrop", 50}, {"coffin_rare", 1}};
    // Count, sale, popularity and items are handed on as given; the count is not worked out from
    // the pairs.
    const auto card = controller->GetRewardWithCountConfig("pack_blood", 50, pairs, 20, true);
    EXPECT_EQ(card.VisualId(), "visual_blood_pile");
    EXPECT_EQ(card.Count(), 50u);
    EXPECT_EQ(card.Sale(), 20);
    EXPECT_TRUE(card.IsPopular());
    EXPECT_EQ(card.Items(), pairs);

    const auto skill = controller->GetRewardWithCountConfig("reward_skill", 2, {}, 0, false);
    EXPECT_EQ(skill.VisualId(), "reward_skill");
    EXPECT_EQ(skill.Count(), 2u);
    EXPECT_FALSE(skill.IsPopular());
    EXPECT_TRUE(skill.Items().empty());

    // Written as a try block because the message is checked as well as the type: it has to name
    // the product that was not found. An exception of another type would leave the test body and
    // be reported as a failure.
    try {
        (void)controller->GetRewardWithCountConfig("pack_unknown", 1, {}, 0, false);
        ADD_FAILURE() << "an unknown product must be refused";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("pack_unknown"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace RewardTests
