/*
 * Gives code fixed names for location ids and screen ids, as plain C strings with no logic or
 * state. Compare them by content, for instance against a std::string: == between two const char*
 * compares addresses.
 */
#pragma once

namespace Gameplay::Location {

// The ids of the locations that code names.
struct LocationConstants {
    // The ids share no common prefix: some start with "location", others with "event_", "act_" or
    // "test_", so a prefix test can't tell whether a string is a location id.
    static constexpr const char* FirstLocationKey = "location1";
    static constexpr const char* LocationHalloweenKey = "location_halloween";
    static constexpr const char* EventLocationGraveyardKey = "event_location_graveyard";
    static constexpr const char* SecondLocationKey_00 = "location2_00";
    static constexpr const char* SecondLocationKey_01 = "location2_01";
    static constexpr const char* ThirdLocationKey = "location3";
    // The value is spelled with a k, unlike the constant's name. The string is what gets matched,
    // so correcting its spelling would make it a different id.
    static constexpr const char* CovenLocationKey = "location_koven";
    static constexpr const char* ArenaLocationKey = "location_arena";
    // This and the next id continue the numbering of location2_00 and location2_01 above, although
    // their names don't show it. A new "location2_" id has to avoid 02 and 03 as well.
    static constexpr const char* MainQuestClawedTraceLocationKey = "location2_02";
    static constexpr const char* MainQuestAlleyCleanupLocationKey = "location2_03";
    static constexpr const char* MainQuestGuardianLocationKey = "location_main_quest_guardian";
    static constexpr const char* DungeonLocationKey = "location_dungeon";
    static constexpr const char* MetroLocationKey = "location4";
    static constexpr const char* LairLocationKey = "location6";
    static constexpr const char* Act1Scene0LocationKey = "act_01_scene_00";
    static constexpr const char* Act1Scene1LocationKey = "act_01_scene_01";
    static constexpr const char* Act1Scene2LocationKey = "act_01_scene_02";
    // The common stem of the two ids below, not named as a key itself: adding "_00" gives
    // act_01_scene_03_var_00, adding "_01" gives the other. Changing the stem means changing all
    // three strings.
    static constexpr const char* Act1Scene3Var = "act_01_scene_03_var";
    static constexpr const char* Act1Scene3Var0LocationKey = "act_01_scene_03_var_00";
    static constexpr const char* Act1Scene3Var1LocationKey = "act_01_scene_03_var_01";
    static constexpr const char* Act1Scene4LocationKey = "act_01_scene_04";
    static constexpr const char* Act1Scene5LocationKey = "act_01_scene_05";
    static constexpr const char* TestLocationKey = "test_location";
};

// The screen ids of the location screens.
struct GameplayUIElements {
    // In this struct each value repeats its constant's name exactly, so renaming one side alone
    // breaks that match.
    static constexpr const char* InteractPanel = "InteractPanel";
    static constexpr const char* SensePanel = "SensePanel";
    static constexpr const char* BuildingPanel = "BuildingPanel";
    static constexpr const char* ChatPanel = "ChatPanel";
    static constexpr const char* PlayerInfoPanel = "PlayerInfoPanel";
    static constexpr const char* MissionsPanel = "MissionsPanel";
    static constexpr const char* EncounterPanel = "EncounterPanel";
    static constexpr const char* CharacterControllerPanel = "CharacterControllerPanel";
    static constexpr const char* NavigationPanel = "NavigationPanel";
    // This text is also the ending of the two ids that follow, so match whole ids; a substring
    // search for it would find PvpNewBattleUI and DungeonsNewBattleUI too.
    static constexpr const char* NewBattleUI = "NewBattleUI";
    static constexpr const char* PvpNewBattleUI = "PvpNewBattleUI";
    static constexpr const char* DungeonsNewBattleUI = "DungeonsNewBattleUI";
    static constexpr const char* MissionCompletedPopupView = "MissionCompletedPopupView";
    static constexpr const char* QuestCompletedPopupView = "QuestCompletedPopupView";
    static constexpr const char* DailyCheckInPopupView = "DailyCheckInPopupView";
    static constexpr const char* LocationGeneralCompletePopupView = "LocationGeneralCompletePopupView";
    static constexpr const char* LocationGeneralIncompletePopupView = "LocationGeneralIncompletePopupView";
    static constexpr const char* RivuruvSenseTutorialPopupView = "RivuruvSenseTutorialPopupView";
    static constexpr const char* LairPopupView = "LairPopupView";
    static constexpr const char* LairZonePopupView = "LairZonePopupView";
    static constexpr const char* LairFacilityPopupView = "LairFacilityPopupView";
    static constexpr const char* LairFacilityUpgradedPopupView = "LairFacilityUpgradedPopupView";
    static constexpr const char* LairZoneUpgradedPopupView = "LairZoneUpgradedPopupView";
    static constexpr const char* LairUpgradedPopupView = "LairUpgradedPopupView";
    // The tester menu's popups (developer builds).
    static constexpr const char* DevShowProductsPopupView = "DevShowProductsPopupView";
    static constexpr const char* DevLoadLevelPopupView = "DevLoadLevelPopupView";
};

}  // namespace Gameplay::Location
