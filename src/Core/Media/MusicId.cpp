/*
 * Turns track and channel ids into text and builds the two audio event ids from a track's name.
 * Both name tables are compile-time constants handed out as read-only spans, so a caller may keep
 * a span for the whole run. The event functions go through MusicIdName, so changing a name in the
 * table also changes the events that are asked for.
 */
#include "Core/Media/MusicId.h"

#include <array>

#include "Engine/Format.h"

namespace Core::Media {

namespace {

// The size is written by hand. One entry too many does not compile, while one too few leaves a
// nameless trailing entry with id None in the span, so change 46 together with the list.
constexpr std::array<MusicIdEntry, 46> Names{{
    {MusicId::None, "None"},
    {MusicId::Lobby, "Lobby"},
    {MusicId::Main_Menu, "Main_Menu"},
    {MusicId::Customization, "Customization"},
    {MusicId::CityAmbient01, "CityAmbient01"},
    {MusicId::Halloween2024, "Halloween2024"},
    {MusicId::Coven, "Coven"},
    {MusicId::Arena, "Arena"},
    {MusicId::Pursuit, "Pursuit"},
    {MusicId::FlappyBat_play_level, "FlappyBat_play_level"},
    {MusicId::FlappyBat_start_menu, "FlappyBat_start_menu"},
    {MusicId::Pluto, "Pluto"},
    {MusicId::Lyssa, "Lyssa"},
    {MusicId::Melinoe, "Melinoe"},
    {MusicId::Battle_Default, "Battle_Default"},
    {MusicId::Battle_Inquisitor, "Battle_Inquisitor"},
    {MusicId::Battle_Monk, "Battle_Monk"},
    {MusicId::Battle_Reaper, "Battle_Reaper"},
    {MusicId::Battle_Maniac, "Battle_Maniac"},
    {MusicId::Battle_Vizari, "Battle_Vizari"},
    {MusicId::Battle_Hunter, "Battle_Hunter"},
    {MusicId::Battle_Cowgirl, "Battle_Cowgirl"},
    {MusicId::Battle_WeakInquisitor, "Battle_WeakInquisitor"},
    {MusicId::Battle_Assabesque, "Battle_Assabesque"},
    {MusicId::Battle_Nomadize, "Battle_Nomadize"},
    {MusicId::Battle_Ogremus, "Battle_Ogremus"},
    {MusicId::Battle_Warrior_Monk, "Battle_Warrior_Monk"},
    {MusicId::Battle_Agent, "Battle_Agent"},
    {MusicId::Battle_Aristo, "Battle_Aristo"},
    {MusicId::Battle_Vipery, "Battle_Vipery"},
    {MusicId::Battle_Lunacy, "Battle_Lunacy"},
    {MusicId::Battle_Integrin, "Battle_Integrin"},
    {MusicId::Battle_Rabfeet, "Battle_Rabfeet"},
    {MusicId::Battle_BigRat, "Battle_BigRat"},
    {MusicId::Battle_Skeleton, "Battle_Skeleton"},
    {MusicId::Battle_Zombie, "Battle_Zombie"},
    {MusicId::Battle_SpiderBoss, "Battle_SpiderBoss"},
    {MusicId::Level_1, "Level_1"},
    {MusicId::Level_2, "Level_2"},
    {MusicId::Level_3, "Level_3"},
    {MusicId::Level_4, "Level_4"},
    {MusicId::Level_5, "Level_5"},
    {MusicId::Level_6, "Level_6"},
    {MusicId::Level_2_00, "Level_2_00"},
    {MusicId::Level_2_01, "Level_2_01"},
    {MusicId::Level_2_02, "Level_2_02"},
}};

// The position is the channel's number, so the order must follow MusicChanelId: Pursuing = 2 reads
// the third name.
constexpr std::array<std::string_view, MusicChanelsCount> ChanelNames{"General", "Zone", "Pursuing",
                                                                      "ArcadeGames", "Customization"};

}  // namespace

std::span<const MusicIdEntry> MusicIdNames() {
    return Names;
}

std::span<const std::string_view> MusicChanelIdNames() {
    return ChanelNames;
}

std::string MusicIdName(MusicId id) {
    // The ids have gaps (Level_2_01 is 1007, Level_2_02 is 1108), so the table is searched by id,
    // not indexed.
    for (const auto& entry : Names)
        if (entry.id == id) return std::string(entry.name);
    // 104 matches no entry and gives "104".
    return std::to_string(static_cast<std::int32_t>(id));
}

std::string MusicChanelIdName(MusicChanelId id) {
    const auto index = static_cast<std::int32_t>(id);
    // A cast can put any int32 into the enum, so both bounds are tested: 5 gives "5" and -1 gives
    // "-1".
    if (index >= 0 && index < MusicChanelsCount) return std::string(ChanelNames[index]);
    return std::to_string(index);
}

namespace MusicIdExtensions {

// Battle_Monk gives "Music_Battle_Monk_Start". None is not filtered out and gives
// "Music_None_Start".
std::string ToMusicPlayEventId(MusicId musicId) {
    return Engine::Format("Music_{0}_Start", MusicIdName(musicId));
}

std::string ToMusicStopEventId(MusicId musicId) {
    return Engine::Format("Music_{0}_Stop", MusicIdName(musicId));
}

}  // namespace MusicIdExtensions

}  // namespace Core::Media
