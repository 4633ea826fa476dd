/*
 * Pins the numbers and names of the sound, music and music channel enums, so that a changed, lost
 * or doubled entry fails a test. The sound tests walk the whole name table for block sizes,
 * ordering and shared values, then look up sample ids in both directions. The music test checks
 * counts and a few fixed values, and also the play and stop event ids built from the track names.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Core/Media/MusicId.h"
#include "Network/ClientEnums/SoundId.h"

namespace CoreTests {
namespace {

using Core::Media::MusicId;
using Core::Media::SoundId;

TEST(SoundIdTest, TheTableHoldsItsBlocksWithTheirCounts) {
    struct Block {
        int from;
        int to;
        std::size_t members;
    };
    // Each row holds an inclusive range and the number of table entries in it, which is not the
    // number of distinct values. The range 3000 to 4160 spans 1161 values and has 1161 entries,
    // yet two pairs of entries share a value, so two numbers in it are unused. A new id changes
    // its row here and the total below.
    const Block blocks[] = {{0, 262, 204},      {1001, 1143, 139}, {2000, 2159, 159},
                            {3000, 4160, 1161}, {5000, 5030, 31},  {9001, 9009, 9}};
    const auto names = Core::Media::SoundIdNames();
    ASSERT_EQ(names.size(), 1703u);
    std::size_t inBlocks = 0;
    for (const auto& block : blocks) {
        std::size_t count = 0;
        for (const auto& entry : names) {
            const int value = static_cast<int>(entry.id);
            if (value >= block.from && value <= block.to) ++count;
        }
        EXPECT_EQ(count, block.members) << block.from << " to " << block.to;
        inBlocks += count;
    }
    // The blocks do not overlap, so no entry is counted twice, and 204 + 139 + 159 + 1161 + 31 + 9
    // = 1703 leaves none outside them.
    EXPECT_EQ(inBlocks, names.size()) << "every member lies in a block";
    // Equal neighbours are accepted because of the pairs that share a value; a strict comparison
    // would fail on them.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LE(names[i - 1].id, names[i].id) << names[i].name << " out of order";
}

TEST(SoundIdTest, OnlyTheTwoNamedPairsShareAValueAndNoNameRepeats) {
    std::map<int, std::set<std::string>> byValue;
    std::set<std::string> seen;
    for (const auto& entry : Core::Media::SoundIdNames()) {
        byValue[static_cast<int>(entry.id)].insert(std::string(entry.name));
        EXPECT_TRUE(seen.insert(std::string(entry.name)).second) << entry.name;
    }
    std::map<int, std::set<std::string>> shared;
    for (const auto& [value, names] : byValue)
        if (names.size() > 1) shared[value] = names;
    const std::map<int, std::set<std::string>> expected{
        {3256, {"hw_sasa_freedom_end_false_dialogue_1", "hw_spirits_under_bridge_a1_dialog_1"}},
        {4072, {"location_6_minion_build_hall_hub_1", "location_6_minion_build_hall_r1"}}};
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(SoundId::hw_sasa_freedom_end_false_dialogue_1, SoundId::hw_spirits_under_bridge_a1_dialog_1);
    // The value 4072 alone cannot tell its two names apart, so either of them is a correct answer.
    const std::string back = Core::Media::SoundEventName(SoundId::location_6_minion_build_hall_r1);
    EXPECT_TRUE(expected.at(4072).contains(back)) << back;
}

TEST(SoundIdTest, EventNamesAreTheDeclaredNames) {
    struct Case {
        SoundId id;
        int value;
        const char* name;
    };
    // The holy cross name contains a Cyrillic letter, written as its two UTF-8 bytes. Its literal
    // is split there because a hex escape takes in every hex digit that follows, and the "2" would
    // become part of it.
    const Case cases[] = {
        {SoundId::None, 0, "None"},
        {SoundId::ButtonClicked, 1, "ButtonClicked"},
        {SoundId::PopupOpened, 2, "PopupOpened"},
        {SoundId::PopupClosed, 3, "PopupClosed"},
        {SoundId::MainUiTabSwitched, 6, "MainUiTabSwitched"},
        {SoundId::HealthRestored, 15, "HealthRestored"},
        {SoundId::CutsceneStart, 20, "CutsceneStart"},
        {SoundId::Resist_Indicate_Rotate, 32, "Resist_Indicate_Rotate"},
        {SoundId::UI_heal_notification, 193, "UI_heal_notification"},
        {SoundId::Generic_Footstep, 2005, "Generic_Footstep"},
        {SoundId::snh3_event_holy_cross_а2_dialog_1, 4140,
         "snh3_event_holy_cross_\xD0\xB0"
         "2_dialog_1"},
        {SoundId::Fountain_Generic, 5000, "Fountain_Generic"},
        {SoundId::FadeIn_VoiceBus, 9001, "FadeIn_VoiceBus"},
        {SoundId::ArcadeGames_Close, 9009, "ArcadeGames_Close"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(Core::Media::SoundEventName(c.id), c.name);
        EXPECT_EQ(Core::Media::SoundIdByName(c.name), c.id);
    }
    EXPECT_FALSE(Core::Media::SoundIdByName("snh3_event_holy_cross_a2_dialog_1").has_value())
        << "the Latin spelling names nothing";
    // 263 is one past the first block, so it has no name and comes back as its decimal digits.
    EXPECT_EQ(Core::Media::SoundEventName(static_cast<SoundId>(263)), "263");
}

TEST(MusicIdTest, TheTracksAndChanelsAreTheFixedOnes) {
    const auto names = Core::Media::MusicIdNames();
    EXPECT_EQ(names.size(), 46u);
    std::set<int> values;
    for (const auto& entry : names) values.insert(static_cast<int>(entry.id));
    EXPECT_EQ(values.size(), 46u) << "no shared value";
    EXPECT_FALSE(values.contains(104));
    EXPECT_EQ(static_cast<int>(MusicId::Level_2_02), 1108);
    EXPECT_FALSE(values.contains(1008));
    EXPECT_EQ(static_cast<int>(MusicId::Coven), 50);
    EXPECT_EQ(static_cast<int>(MusicId::Battle_SpiderBoss), 208);

    EXPECT_EQ(Core::Media::MusicIdExtensions::ToMusicPlayEventId(MusicId::Lobby), "Music_Lobby_Start");
    EXPECT_EQ(Core::Media::MusicIdExtensions::ToMusicStopEventId(MusicId::Level_2_02),
              "Music_Level_2_02_Stop");
    // A value without a name still gives an event id, with the number standing where the name
    // would be.
    EXPECT_EQ(Core::Media::MusicIdExtensions::ToMusicPlayEventId(static_cast<MusicId>(104)),
              "Music_104_Start");

    const auto chanels = Core::Media::MusicChanelIdNames();
    ASSERT_EQ(chanels.size(), 5u);
    EXPECT_EQ(Core::Media::MusicChanelIdName(Core::Media::MusicChanelId::General), "General");
    EXPECT_EQ(Core::Media::MusicChanelIdName(Core::Media::MusicChanelId::Customization), "Customization");
    EXPECT_EQ(static_cast<int>(Core::Media::MusicChanelId::Zone), 1);
}

}  // namespace
}  // namespace CoreTests
