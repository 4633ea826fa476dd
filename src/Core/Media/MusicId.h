#pragma once

// The music tracks and the channels of the music mixer. A track's name gives its two audio events
// ("Music_{0}_Start", "Music_{0}_Stop"); the numbers are stored in editor data, so both are fixed.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Core::Media {

// The channels in priority order: the highest channel with a request is heard.
enum class MusicChanelId : std::int32_t {
    General = 0,        // the location's or lobby's music, battles, script music actions, the intro
    Zone = 1,           // music zones of a location
    Pursuing = 2,       // the chase
    ArcadeGames = 3,    // the arcade mini-game
    Customization = 4,  // character creation
};

inline constexpr int MusicChanelsCount = 5;

// No member has the value 104, and Level_2_02 is 1108.
enum class MusicId : std::int32_t {
    None = 0,
    Lobby = 1,
    Main_Menu = 2,
    Customization = 3,
    CityAmbient01 = 4,
    Halloween2024 = 10,
    Coven = 50,
    Arena = 51,
    Pursuit = 52,
    FlappyBat_play_level = 53,
    FlappyBat_start_menu = 54,
    Pluto = 60,
    Lyssa = 61,
    Melinoe = 62,
    Battle_Default = 100,
    Battle_Inquisitor = 101,
    Battle_Monk = 102,
    Battle_Reaper = 103,
    Battle_Maniac = 105,
    Battle_Vizari = 106,
    Battle_Hunter = 107,
    Battle_Cowgirl = 108,
    Battle_WeakInquisitor = 109,
    Battle_Assabesque = 110,
    Battle_Nomadize = 111,
    Battle_Ogremus = 112,
    Battle_Warrior_Monk = 113,
    Battle_Agent = 114,
    Battle_Aristo = 200,
    Battle_Vipery = 201,
    Battle_Lunacy = 202,
    Battle_Integrin = 203,
    Battle_Rabfeet = 204,
    Battle_BigRat = 205,
    Battle_Skeleton = 206,
    Battle_Zombie = 207,
    Battle_SpiderBoss = 208,
    Level_1 = 1000,
    Level_2 = 1001,
    Level_3 = 1002,
    Level_4 = 1003,
    Level_5 = 1004,
    Level_6 = 1005,
    Level_2_00 = 1006,
    Level_2_01 = 1007,
    Level_2_02 = 1108,
};

struct MusicIdEntry {
    MusicId id;
    std::string_view name;
};

// Every track with its name, in declaration order.
std::span<const MusicIdEntry> MusicIdNames();
std::span<const std::string_view> MusicChanelIdNames();

// The member's name, or the decimal digits of a value that names none.
std::string MusicIdName(MusicId id);
std::string MusicChanelIdName(MusicChanelId id);

namespace MusicIdExtensions {
// "Music_{0}_Start" and "Music_{0}_Stop" with the track's name.
std::string ToMusicPlayEventId(MusicId musicId);
std::string ToMusicStopEventId(MusicId musicId);
}  // namespace MusicIdExtensions

}  // namespace Core::Media
