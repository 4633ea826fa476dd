/*
 * Checks the MessagePack bytes of customization, deck, reward, check-in and VIP records. Look()
 * builds the one nested value that needs several steps, Cases() lists records with their expected
 * bytes, and the parameterized test passes the entries to RunGolden. Some entries add a check for
 * what the bytes cannot show, such as the concrete type behind a pointer. The last test feeds in
 * bytes directly, to separate slots that may be nil from those that must hold a record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/Pet/Rpc/UsePetCareItemRequest.h"
#include "Network/GameShared/User/Rpc/BuyCustomizationRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkRequest.h"
#include "Network/GameShared/User/Rpc/GetClientGiftRequest.h"
#include "Network/GameShared/User/Rpc/MergeSkillsRequest.h"
#include "Network/GameShared/User/Rpc/OpenRandomRewardResponse.h"
#include "Network/GameShared/User/Rpc/SelectDeckRequest.h"
#include "Network/GameShared/User/Rpc/SelectEquipmentDeckRequest.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultRequest.h"
#include "Network/GameShared/User/Rpc/SetClanAndGenderRequest.h"
#include "Network/GameShared/User/Rpc/SetCustomizationRequest.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInRequest.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInResponse.h"
#include "Network/GameShared/User/Rpc/TakeRewardForAdRequest.h"
#include "Network/GameShared/User/Rpc/TryUpgradeEquipmentRequest.h"
#include "Network/GameShared/User/Rpc/UseRecipeRequest.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesRequest.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesResponse.h"

namespace {

using namespace GoldenRecords;
using namespace GameShared::User::Rpc;
using namespace GameShared::User::Data;
using GameShared::Config::ItemPair;
using GameShared::Config::RewardConfig;
using GameShared::Config::SkillId;
namespace Vip = GameShared::Vip::Rpc;

// Builds a look with one customization that carries a colour option and a body option. Their order
// matters: the expected bytes list case 0, the colour, before case 1, the body.
RivuruvCustomization Look() {
    auto color = std::make_shared<ColorModifierOption>();
    color->Name = "c";
    // Three components are given but four are written: the colour goes out as 1.0, 0.0, 0.5 and a
    // final 1.0. A float 32 is 0xCA and four bytes, so 0.5 reads 3F 00 00 00.
    color->Color = Color(1.0f, 0.0f, 0.5f);
    auto body = std::make_shared<BodyTypeModifierOption>();
    body->Name = "b";
    // 0.25 is 3E 80 00 00. The body option has one more float after it, which is left unset here
    // and must be written as 0.0.
    body->Muscle = 0.25f;
    // Three levels of braces match three arrays: 0x91 for the look, 0x91 for its list, and 0x93
    // for the entry with its two texts and the options.
    return RivuruvCustomization{{CustomizationData{"hair", "m1", {color, body}}}};
}

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;

    // Arrossa is written as 13, 0x0D, and Female as 1.
    cases.push_back(Golden("ClanAndGender",
                           SetClanAndGenderRequest{RivuruvClan::Arrossa, RivuruvGender::Female},
                           Hand({0x92, 0x0D, 0x01})));
    // The look carries a list that mixes both option kinds, each with its own five-byte case key.
    cases.push_back(
        Golden("CustomizationWithMixedOptions", SetCustomizationRequest{Look(), 7},
               Hand({0x92, 0x91, 0x91, 0x93, "hair", "m1", 0x92, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x92,
                     "c",  0x94, 0xCA, 0x3F, 0x80,   0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x3F,
                     0x00, 0x00, 0x00, 0xCA, 0x3F,   0x80, 0x00, 0x00, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x01,
                     0x93, "b",  0xCA, 0x3E, 0x80,   0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x07}),
               [](const SetCustomizationRequest& r) {
                   const auto& options = r.Customization.Customizations.at(0).ModifierOptions;
                   // Stops the check here if the count is wrong, because the next lines index both
                   // options.
                   ASSERT_EQ(options.size(), 2u);
                   // The list holds base pointers, so the cast proves that the case key chose the
                   // right concrete type on reading.
                   EXPECT_NE(std::dynamic_pointer_cast<ColorModifierOption>(options[0]), nullptr);
                   EXPECT_NE(std::dynamic_pointer_cast<BodyTypeModifierOption>(options[1]), nullptr);
               }));
    cases.push_back(
        Golden("BuyCustomizationAgain", BuyCustomizationRequest{"c1", true}, Hand({0x92, "c1", 0xC3})));
    // The whole deck in order, with its type and name.
    cases.push_back(
        Golden("SelectDeck",
               SelectDeckRequest{
                   {SkillId("fang", 3), SkillId("claw", -1)}, GameShared::Config::DeckType::Pvp, "main"},
               Hand({0x93, 0x92, 0x92, "fang", 0x03, 0x92, "claw", 0xFF, 0x01, "main"})));
    // The pointer adds nothing to the bytes: 0x91 is the request itself and 0x92 the skill with id
    // and level.
    cases.push_back(Golden("MergeSkillsByReference",
                           std::make_shared<MergeSkillsRequest>(MergeSkillsRequest{SkillId("fang", 2)}),
                           Hand({0x91, 0x92, "fang", 0x02})));
    // 1 fits into its own byte, while 256 needs uint 16: 0xCD, then 01 00. Elements of one list
    // may therefore differ in width.
    cases.push_back(Golden("SelectEquipmentDeck", SelectEquipmentDeckRequest{{1, 256}},
                           Hand({0x91, 0x92, 0x01, 0xCD, 0x01, 0x00})));
    // Booleans are single bytes, 0xC2 for false and 0xC3 for true; swapping the two flags would
    // show up here.
    cases.push_back(Golden("TryUpgradeEquipment", TryUpgradeEquipmentRequest{70000, false, true},
                           Hand({0x93, 0xCE, 0x00, 0x01, 0x11, 0x70, 0xC2, 0xC3})));
    cases.push_back(Golden("UseRecipeByReference", std::make_shared<UseRecipeRequest>(UseRecipeRequest{"r1"}),
                           Hand({0x91, "r1"})));
    // The reward is a record around a list, so two 0x91 bytes come first, for response and reward.
    // Then 0x92 opens the list of two pairs, and each pair is again 0x92.
    cases.push_back(Golden("OpenRandomReward",
                           OpenRandomRewardResponse{RewardConfig({ItemPair("gold", 5), ItemPair("gem", 1)})},
                           Hand({0x91, 0x91, 0x92, 0x92, "gold", 0x05, 0x92, "gem", 0x01})));
    // An ad that is present fills its slot with a nested record of two texts.
    cases.push_back(Golden("ClientGiftWithAd", GetClientGiftRequest{7, AdWatchedData{"u", "ad"}},
                           Hand({0x92, 0x07, 0x92, "u", "ad"})));
    // An absent ad is still an entry, as nil.
    cases.push_back(Golden("RewardForAdWithoutAd", TakeRewardForAdRequest{"rfa", std::nullopt},
                           Hand({0x92, "rfa", 0xC0})));
    cases.push_back(Golden("DailyCheckInWithoutAd", TakeDailyCheckInRequest{}, Hand({0x91, 0xC0})));
    // 5,000,000,000 is 0x12A05F200 and exceeds 32 bits, so it is written as uint 64: 0xCF and
    // eight bytes, highest first.
    cases.push_back(Golden("DailyCheckInTaken", TakeDailyCheckInResponse{2, 5'000'000'000},
                           Hand({0x92, 0x02, 0xCF, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00})));
    // Both results are optional. With nothing taken they are nil, which keeps this apart from a
    // real 0.
    cases.push_back(Golden("DailyCheckInNothingTaken", TakeDailyCheckInResponse{}, Hand({0x92, 0xC0, 0xC0})));
    // 65535 is the largest number that still fits uint 16.
    cases.push_back(Golden("ArcadeResult", SetArcadeGameResultRequest{ArcadeGameType::Dino, 65535},
                           Hand({0x92, 0x02, 0xCD, 0xFF, 0xFF})));
    cases.push_back(Golden("SocialNetworkClick", ClickOnSocialNetworkRequest{SocialNetworkType::Mexc},
                           Hand({0x91, 0x05})));
    cases.push_back(
        Golden("PetCareItem", GameShared::Pet::Rpc::UsePetCareItemRequest{"food"}, Hand({0x91, "food"})));
    cases.push_back(Golden("CheckVip", Vip::CheckVipResponse{VipCategory::Platinum, 0, 30},
                           Hand({0x93, 0x01, 0x00, 0x1E})));
    // An absent category has to be nil, because 0 already means Gold. The two numbers are not
    // optional and are written as 0.
    cases.push_back(Golden("CheckVipNone", Vip::CheckVipResponse{}, Hand({0x93, 0xC0, 0x00, 0x00})));
    // The ids are signed: -1 must come back from the single byte 0xFF.
    cases.push_back(Golden("VipCategoriesRequest", Vip::GetVipCategoriesRequest{{1, -1}},
                           Hand({0x91, 0x92, 0x01, 0xFF})));
    // One entry per asked player; nil for the player without VIP.
    cases.push_back(
        Golden("VipCategoriesPerPlayer",
               Vip::GetVipCategoriesResponse{{VipCategory::Gold, std::nullopt, VipCategory::Diamond}},
               Hand({0x91, 0x93, 0x00, 0xC0, 0x02}), [](const Vip::GetVipCategoriesResponse& r) {
                   // Three entries for three players; dropping the absent one would shift Diamond
                   // to the wrong player.
                   ASSERT_EQ(r.VipCategories.size(), 3u);
                   EXPECT_FALSE(r.VipCategories[1].has_value());
                   EXPECT_EQ(r.VipCategories[2], VipCategory::Diamond);
               }));
    return cases;
}

class CharacterShopRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(CharacterShopRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

// Cases() runs during registration, so an exception thrown there would strike before the first
// test and not fail a single case.
INSTANTIATE_TEST_SUITE_P(Records, CharacterShopRecordsTest, testing::ValuesIn(Cases()), CaseName);

TEST(CharacterShopRecordsTest, AbsentReferenceRequestsAndValueRecordsInOptionalSlots) {
    // Read through a shared_ptr, nil means that there is no request at all; the same record read
    // by value has no such state, as the check on the merge target shows.
    EXPECT_EQ(Wire::Deserialize<std::shared_ptr<MergeSkillsRequest>>(Hand({0xC0})), nullptr);
    EXPECT_EQ(Wire::Deserialize<std::shared_ptr<UseRecipeRequest>>(Hand({0xC0})), nullptr);
    // The merge target itself is a value record: nil in its slot fails.
    EXPECT_THROW((void)Wire::Deserialize<MergeSkillsRequest>(Hand({0x91, 0xC0})), Wire::WireDecodeException);
    // The gift's ad may be nil, but when present it must be a record.
    EXPECT_THROW((void)Wire::Deserialize<GetClientGiftRequest>(Hand({0x92, 0x07, "ad"})),
                 Wire::WireDecodeException);
}

}  // namespace
