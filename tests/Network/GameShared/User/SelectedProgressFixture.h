#pragma once
// A GetSelectedProgressResponse as the server sends it, written out by hand key by key. Records of
// other domains (alliances, referrals, lair) come as empty arrays, which a reader takes as all-empty.
// With `valuesInGaps` the unused slots key 44 of the progress and key 2 of the answer hold values
// (a boolean and an integer) instead of nil; a reader must skip them either way.

#include <cstdint>
#include <vector>

#include "Network/GameShared/GoldenRecordCase.h"

namespace Fixtures {

inline std::vector<std::uint8_t> SelectedProgressResponseBytes(bool valuesInGaps) {
    using GoldenRecords::Hand;
    std::vector<std::uint8_t> out;
    auto add = [&out](const std::vector<std::uint8_t>& piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    };

    add(Hand({0x94}));              // GetSelectedProgressResponse, 4 entries
    add(Hand({0xDC, 0x00, 0x3F}));  // 0 Progress: PlayerProgressDto, 63 entries
    add(Hand({"prog1"}));           // 0 ProgressId
    add(Hand({0xC0, 0xC0, 0xC0}));  // 1-3 unused
    add(Hand({0xC0}));              // 4 ImageId: nil, no card image yet
    add(Hand({0x02}));              // 5 Clan: Aristo
    add(Hand({0x01}));              // 6 Gender: Female
    add(Hand({0x0C}));              // 7 Level 12
    add(Hand({"Vlad"}));            // 8 Name
    add(Hand({0x9F,                 // 9 Inventory, 15 entries
              0x92, 0x92,   "gold", 0xCD,   0x01,  0xF4, 0x92, "gem", 0x03,  // 0 Currency: gold 500, gem 3
              0x91, "hat1",                                                  // 1 Customizations
              0x91, 0x92,   0x92,   "fang", 0x03,  0x02,                     // 2 Skills: fang:3 x2
              0xC0, 0xC0,   0xC0,                                            // 3-5 unused
              0x90,                                                          // 6 RandomRewards
              0x92, 0x92,   0x01,   0x92,   "cat", 0x01, 0x92, 0x02,  0x92, "sword", 0x04,  // 7 Equipment
              0xC0,                                                                         // 8 unused
              0x92, 0x01,   0x02,                                                           // 9 EquipmentDeck
              0x2A,                                                // 10 InventoryVersion 42
              0x91, 0x93,   "box",  0x05,   0x02,                  // 11 ItemsWithPriceProgression
              0x91, 0x92,   "ad",   0xFF,                          // 12 AdRewardItems: period -1
              0x91, "wave",                                        // 13 Emotes
              0x90}));                                             // 14 EmotesDeck
    add(Hand({0x97, 0xC0, 0xC0, 0xC0,                              // 10 Skills, 7 entries, 0-2 unused
              0x91, 0x92, "bite", 0x01,                            // 3 Deactivated
              0x91, 0x93, "main", 0x91, 0x92, "fang", 0x03, 0x01,  // 4 Strategies: a PvP deck
              0x03, 0x01}));                                       // 5, 6 booster period and count
    add(Hand({0x64}));                                             // 11 Health 100
    add(Hand({0x94, 0x05, 0x06, 0x00, 0x01}));                     // 12 TempUserStatistics
    add(Hand({0x01}));                                             // 13 Ownership: ServerOnlyNftOwnership
    add(Hand({0xC0}));                                             // 14 Customization: none yet
    add(Hand({0xC0}));                                             // 15 unused
    add(Hand({0x02}));                                             // 16 Sect: Melinoe
    add(Hand({0x91, 0x92, "l1", 0x00}));                           // 17 DamageProtections: sun in l1
    add(Hand({0xCC, 0xC8}));                                       // 18 MaxHealth 200
    add(Hand({0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05}));               // 19 LastMaxHealthChange
    add(Hand({0x91, 0x93, 0x94, 0x01, 0x02, 0x00, 0x00, "l1", "g1"}));  // 20 TempLocationUserStatistics
    add(Hand({"av1"}));                                                 // 21 AvatarId
    add(Hand({0x03, 0x04}));                                            // 22 PvpWins, 23 PvpLoses
    add(Hand({0x90}));                                                  // 24 Unions (short form)
    add(Hand({0x96, 0xC3, 0xC2, 0xC2, 0xC2, 0xC2, 0xC3}));              // 25 SocialNetwork
    add(Hand({0xC0}));                                                  // 26 Dungeon: none
    add(Hand({0x92, "l7", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x0A}));        // 27 NextScenario
    add(Hand({0x01, 0x00}));                                          // 28 DungeonPveWins, 29 DungeonPveLoses
    add(Hand({0x05}));                                                // 30 UserGameRating
    add(Hand({0x90}));                                                // 31 Referral (short form)
    add(Hand({0x9D,                                                   // 32 SubscriptionData, 13 entries
              0x94, "tx1", 0x01, 0x00, 0xCD, 0x01, 0x2C,              // 0 ActiveSubscription
              0xC0, 0x07,  0x00, 0xC0, 0xC0,                          // 1-5
              0xCB, 0x3F,  0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 6 ZylTokens 1.5
              0x01, 0x90,  0xC0, 0xC0, 0x00, 0x02}));                 // 7-12
    add(Hand({0x0A}));                                                // 33 Mana 10
    add(Hand({0xC3}));                                                // 34 DungeonTutorialStarted
    add(Hand({0xC0, 0xC0, 0xC0, 0xC0}));                              // 35-38 unused
    add(Hand({0x90}));                                                // 39 LairProgress (short form)
    add(Hand({0x91, 0x03}));                                          // 40 ZylRewardInProgress: Repeatable
    add(Hand({0x90}));                                                // 41 ZylRewardHistory
    add(Hand({0xC0}));                                                // 42 unused
    add(Hand({0x91, 0x92, "g", 0x01}));                               // 43 GlobalVariables
    add(Hand({valuesInGaps ? 0xC3 : 0xC0}));                          // 44 unused
    add(Hand({0x91, 0x91, 0x92, "perk", 0x02}));                      // 45 Perks
    add(Hand({0xC2}));                                                // 46 ChatBanned
    add(Hand({0x92, 0xC0, 0x94, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0x01, 0xC3, 0xC0}));  // 47 ZylRewardsRepeatable
    add(Hand({0xC0, 0xC0}));                                                        // 48, 49 unused
    add(Hand({0x91, 0x91, 0x92, "t1", 0x42}));                          // 50 UserAnalytics: group 'B'
    add(Hand({0x09}));                                                  // 51 DungeonVictims
    add(Hand({0xC0}));                                                  // 52 PlayerProfileStatus: none
    add(Hand({0xCF, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00}));  // 53 RivuruvId 5000000000
    add(Hand({0x91, 0x92, 0x92, "location1", 0xC3, 0x92, "location3", 0xC2}));  // 54 LocationsData
    add(Hand({0x96, 0x01, 0x02, 0x03, 0xC3, 0x92, 0x01, 0x02, 0x90}));          // 55 TrophyRoad
    add(Hand({0x91, 0x91, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x0F}));                // 56 ArcadeGame
    add(Hand({0x92, 0x01, 0xCD, 0x03, 0xE8}));                                  // 57 ReceivedClientGifts
    add(Hand({0xC0}));                                                          // 58 unused
    add(Hand({0x93, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x01, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x02, 0xD6, 0xFF, 0x00,
              0x00, 0x00, 0x03}));                                                        // 59 Pet
    add(Hand({0x04}));                                                                    // 60 PowerLevel
    add(Hand({0x92, 0x91, 0x92, "r1", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x04, 0x91, "r2"}));  // 61 OfferData
    add(Hand({0x92, 0x00, 0x05}));                    // 62 DailyCheckInData
    add(Hand({0xD6, 0xFF, 0x00, 0x00, 0x00, 0x64}));  // 1 ServerTime
    add(Hand({valuesInGaps ? 0x07 : 0xC0}));          // 2 unused
    add(Hand({0x91, 0x00}));                          // 3 ZylRewardsReceivedOnWallet: FirstLevel
    return out;
}

}  // namespace Fixtures
