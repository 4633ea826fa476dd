/*
 * Guards the configuration file kept in the checkout. The first test rebuilds the file from its
 * JSON source and compares the two, and can also write it. The others load the checked-in file
 * through the same parsing path into Statics, then check that the listed collections are filled,
 * that actors and quests refer to existing records, and that the client configurations are exactly
 * the expected ones. After an edit to the JSON the binary has to be regenerated, since the later
 * tests see just the binary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/CurrencyStatic.h"
#include "Network/GameShared/Static/Location/ActionPointStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"

namespace {

using GameShared::Config::ActorType;
using GameShared::Config::SharedConfigRoot;
using GameShared::Config::SharedConfigRootResult;
using GameShared::Static::Statics;
namespace Core = GameShared::Static::Core;
namespace Loc = GameShared::Static::Location;
using Bytes = std::vector<std::uint8_t>;

std::filesystem::path SourcePath() {
    return ConfigRootJson::FindInCheckout("assets/config/config_root.json");
}
std::filesystem::path RootPath() {
    // Found through the source, so the two files must stay in the same directory.
    return SourcePath().parent_path() / "config_root.msgpack.lz4";
}

// Reads raw bytes; the stream-buffer iterators skip no whitespace, which formatted reading would
// drop. A file that cannot be opened yields an empty result, not an exception.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the checked-in root is made from: the readable source, read into the typed root (which checks
// every slot's type) and written compressed.
Bytes Generate() {
    // Text that is not valid JSON, or a source that cannot be opened, makes parse throw, which
    // fails the calling test.
    std::ifstream in(SourcePath());
    const auto source = nlohmann::json::parse(in);
    const auto root = Wire::Deserialize<SharedConfigRoot>(ConfigRootJson::ToMessagePack(source));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// Goes through SharedConfigRootResult instead of decoding directly, so the file is also proven
// readable by that class. The EXPECT does not stop the caller: after a failed parse the test goes
// on with whatever root then holds.
SharedConfigRoot CheckedInRoot() {
    SharedConfigRoot root;
    EXPECT_TRUE(SharedConfigRootResult(true, ReadFile(RootPath()), 0).TryParseConfig(root));
    return root;
}

// RV_WRITE_CONFIG_ROOT=1 rewrites the checked-in file from the source instead of checking it.
TEST(CheckedInConfigRootTest, IsWhatTheGeneratorMakesFromTheSource) {
    const Bytes generated = Generate();
    // Presence of the variable is what counts, so even the value 0 turns writing on. The stream is
    // a temporary that closes at the end of the statement; the comparison below therefore reads
    // the complete new file.
    if (std::getenv("RV_WRITE_CONFIG_ROOT")) {
        std::ofstream(RootPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(generated.data()),
                   static_cast<std::streamsize>(generated.size()));
    }
    // Compared decoded, so that another LZ4 build's equally valid block does not count as a change.
    const auto expected = Wire::Deserialize<SharedConfigRoot>(generated, Wire::CompressedOptions);
    // Both sides are decoded and written again without compression, so the comparison covers the
    // content of the root and not the compressed block.
    EXPECT_EQ(Wire::Serialize(CheckedInRoot()), Wire::Serialize(expected))
        << "regenerate with RV_WRITE_CONFIG_ROOT=1 (see docs/loopback-server.md)";
    // Reading without CompressedOptions must fail. A plain file would otherwise slip through
    // unnoticed if the parsing path accepted both forms.
    EXPECT_THROW((void)Wire::Deserialize<SharedConfigRoot>(ReadFile(RootPath())), Wire::WireDecodeException)
        << "the file holds the compressed form, not the plain array";
}

// Each test builds its own Statics, so nothing carries over from one test to the next.
TEST(CheckedInConfigRootTest, FillsEveryCollectionAndItsReferencesResolve) {
    Statics statics;
    statics.Initialize(CheckedInRoot());
    const auto& root = statics.ConfigRoot();
    // Equal counts show that each currency record of the root ended up in the lookup. The same
    // comparison is made below for locations and quests.
    EXPECT_EQ(statics.GetAll<Core::CurrencyStatic>().size(), root.Currency.size());
    EXPECT_GE(root.Currency.size(), 3u);
    // A complete world: no collection of the root is left empty.
    const auto filled =
        [](const auto&... lists) {
            // Expands to one flag per list, true when it has entries. The lists are named by hand,
            // so a collection added to the root is checked only once it is added here too.
            return std::vector<bool>{!lists.empty()...};
        }(root.Currency, root.Enemies, root.Victims, root.LocationItems, root.Skills, root.ShopItems,
          root.Locations, root.LocalizationEntries, root.Rooms, root.InteractiveObjects, root.ClientConfigs,
          root.Levels, root.Quests, root.ActionPoints, root.Customizations, root.LocationScenarios,
          root.DungeonStations, root.DungeonScenarios, root.RandomRewards, root.RandomClanSkills,
          root.RandomSectSkills, root.DestroyableActors, root.LairZones, root.LairFacilities, root.Equipment,
          root.LairTraps, root.LairGuards, root.Ratings, root.AbTests, root.Recipes, root.TrophyRoadLevels,
          root.ClientGifts, root.DungeonEvents, root.PetCare, root.ClanSpecificRewards, root.Phrases,
          root.PowerLevels, root.SkillUpgrades, root.DailyCheckInRewards, root.AdWatchedRewards,
          root.ItemWithPriceProgression, root.Emotes);
    // Reports how many lists are empty, not which; the position of a false flag matches the order
    // of the arguments above.
    EXPECT_EQ(std::count(filled.begin(), filled.end(), false), 0);

    // Every placed actor names a record of its kind; every quest's location exists.
    ASSERT_EQ(statics.GetAll<Loc::LocationStatic>().size(), root.Locations.size());
    for (const auto& location : root.Locations) {
        for (const auto& actor : location.Data.Actors) {
            // Adds the location and the actor's GameId to a failure message, without which a
            // missing record could not be traced to its place.
            SCOPED_TRACE(location.StaticId + "/" + actor.GameId);
            // The actor's type decides in which collection its StaticId is looked up. The same id
            // under another kind does not count, so each branch asks for its own static type.
            switch (actor.ActorType) {
                case ActorType::Victim:
                    EXPECT_NE(statics.CreateRef<Loc::VictimStatic>(actor.StaticId).Value(), nullptr);
                    break;
                case ActorType::Enemy:
                    EXPECT_NE(statics.CreateRef<Loc::EnemyStatic>(actor.StaticId).Value(), nullptr);
                    break;
                case ActorType::LocationItem:
                    EXPECT_NE(statics.CreateRef<Loc::LocationItemStatic>(actor.StaticId).Value(), nullptr);
                    break;
                case ActorType::InteractiveObject:
                    EXPECT_NE(statics.CreateRef<Loc::InteractiveObjectStatic>(actor.StaticId).Value(),
                              nullptr);
                    break;
                case ActorType::ActionPoint:
                    EXPECT_NE(statics.CreateRef<Loc::ActionPointStatic>(actor.StaticId).Value(), nullptr);
                    break;
                // An actor type without a branch fails the test, so a new kind of actor needs its
                // own lookup here.
                default:
                    ADD_FAILURE() << "actor type " << static_cast<int>(actor.ActorType);
            }
        }
    }
    // Checked before the loop so that a quest lost during Initialize is noticed, since the loop
    // below walks the root's own list.
    ASSERT_EQ(statics.GetAll<Loc::QuestStatic>().size(), root.Quests.size());
    for (const auto& quest : root.Quests)
        EXPECT_TRUE(statics.Contains<Loc::LocationStatic>(quest.LocationId)) << quest.StaticId;
}

TEST(CheckedInConfigRootTest, HoldsEveryClientConfigurationKeyAsJson) {
    Statics statics;
    statics.Initialize(CheckedInRoot());
    // These must be distinct: the final count compares the length of this list with the number of
    // loaded configurations.
    const char* keys[] = {"protection_amulets",
                          "health_restore",
                          "health_restore_notify",
                          "impact",
                          "unlock_online_conditions",
                          "unlock_rivuruv_sense_conditions",
                          "unlock_quests_button",
                          "pvp_reward_to_display",
                          "rivuruv_sense",
                          "content_states",
                          "medic_kit",
                          "notifications",
                          "pvp_chat",
                          "pve_chat",
                          "dungeon",
                          "checkpoints",
                          "skills",
                          "quests",
                          "vip",
                          "purchases",
                          "wallet",
                          "lair",
                          "addressables",
                          "map",
                          "urls",
                          "dialogs",
                          "offers",
                          "arcade_games",
                          "equipment",
                          "battle",
                          "movement_speed",
                          "daily_checkin"};
    for (const char* key : keys) {
        const auto config = statics.TryGet<Core::ClientConfigStatic>(key);
        // Stops at a missing key, because the next line reads through the pointer.
        ASSERT_NE(config, nullptr) << key;
        // Text that is not JSON throws here and ends the test; a valid array or bare number is
        // refused by is_object.
        EXPECT_TRUE(nlohmann::json::parse(config->JsonData()).is_object()) << key;
    }
    // With each key found above, an equal count means there is no configuration besides the listed
    // ones, so a new one has to be added to the list.
    EXPECT_EQ(statics.GetAll<Core::ClientConfigStatic>().size(), std::size(keys));
}

}  // namespace
