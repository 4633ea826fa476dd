/*
 * Gathers the string ids, limits and durations that other code refers to by name, and converts
 * between instants and period numbers. Both conversions count from StartOfWednesday, so they agree
 * only when given the same period length.
 */
#pragma once
// Well-known ids shared by both ends of the wire, and the origin of all period numbers.

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared {

struct GameConstants {
    // The ids are views of string literals, which live for the whole run, so a view can be stored
    // without copying the text.
    static constexpr std::string_view CurrencyBlood = "currency_blooddrop";
    static constexpr std::string_view CurrencyGloryFragments = "currency_glory_fragments";
    static constexpr std::string_view CurrencyPaidClan = "currency_paid_clan";
    static constexpr std::string_view CurrencyPerkDraft = "currency_perk_draft";
    static constexpr std::string_view CurrencyEquipmentFuse = "currency_equipment_fuse";
    static constexpr std::string_view CurrencyTutorialDraft = "currency_tutorial_draft";
    static constexpr std::string_view CurrencyScenarioPass = "currency_scenario_pass";
    static constexpr std::string_view CurrencyDungeonPass = "currency_dungeon_pass";
    static constexpr std::string_view RoomArena = "room_arena";
    static constexpr std::string_view RoomSect = "room_sect";
    static constexpr std::string_view FirstLocation = "location1";
    static constexpr std::string_view ThirdLocation = "location3";
    static constexpr std::string_view SeventhLocation = "location7";
    // The ids don't follow one pattern ("location1" but "location2_00"), so use the constants
    // rather than building an id from a number.
    static constexpr std::string_view Second00Location = "location2_00";
    static constexpr std::string_view Second01Location = "location2_01";
    // The capital I inside "locatIon" is part of the ids.
    static constexpr std::string_view ThirdLocationUnionQuest = "locatIon_3_make_unions";
    static constexpr std::string_view ThirdLocationPvpQuest = "locatIon_3_win_pvp";
    static constexpr std::string_view CurrencyUnionCount = "currency_unions_increased_limit";
    static constexpr std::string_view CurrencyUnionTimeUnlimit = "currency_unions_no_delay";
    static constexpr std::string_view CurrencyAidKit = "currency_aid_kit";
    static constexpr std::string_view CurrencyBattlePass = "currency_battle_pass";
    static constexpr std::string_view CurrencyBooster = "currency_booster_1";
    static constexpr std::string_view CurrencyPhrasesBook = "currency_poetry_book_1";
    static constexpr std::string_view TutorialDungeonScenario = "ds_tutorial";
    static constexpr std::string_view LocationDungeon = "location_dungeon";
    static constexpr std::string_view PetEquipmentSlot = "pet";
    static constexpr std::string_view ClanSpecificClanJoin = "clan_specific_clan_join";
    static constexpr std::string_view ClanSpecificBelt = "clan_specific_belt";
    static constexpr std::string_view ClanSpecificGlasses = "clan_specific_glasses";

    static constexpr std::int32_t PetSkillMaxDebuff = 4;
    static constexpr std::uint32_t MaxRarity = 4;
    // A finite span of 3650 days, roughly ten years, so it still works in ordinary time
    // arithmetic.
    static constexpr TimeSpan Endless = std::chrono::days(3650);
    static constexpr TimeSpan MailShortLive = std::chrono::days(7);
    static constexpr TimeSpan MailLongLive = std::chrono::days(14);
    // A Wednesday, 2025-09-24 00:00:00 UTC.
    static constexpr DateTime StartOfWednesday =
        std::chrono::time_point_cast<TimeSpan>(std::chrono::sys_days{std::chrono::year{2025} / 9 / 24});
    // Filled automatically, in this order.
    static constexpr std::array<std::string_view, 4> AutoEquipSlots = {"body", "pants", "boots", "weapon"};

    // Whole periods of `periodLength` since StartOfWednesday, in ticks, truncated toward zero;
    // a zero length gives 0.
    static constexpr std::int64_t GetPeriodNumber(DateTime time, TimeSpan periodLength) {
        // Without this check a zero length would divide by zero below.
        if (periodLength.count() == 0) return 0;
        // With 7-day periods, an instant 10 days after the origin gives 10 / 7 = 1. An instant 3
        // days before it gives -3 / 7 = 0, the same number as the first week after the origin,
        // because integer division drops the fraction.
        return (time - StartOfWednesday).count() / periodLength.count();
    }
    // The instant period `number` begins.
    static constexpr DateTime GetPeriodStart(std::int64_t number, TimeSpan periodLength) {
        // Number 0 gives the origin itself, and number 2 with 7-day periods gives 14 days later,
        // 2025-10-08 00:00:00 UTC. For a nonzero length, GetPeriodNumber of the result returns the
        // same number, as long as the product in ticks doesn't overflow.
        return StartOfWednesday + TimeSpan{number * periodLength.count()};
    }
};

}  // namespace GameShared
