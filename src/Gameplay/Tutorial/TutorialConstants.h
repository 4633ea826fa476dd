/*
 * Holds the string ids under which tutorials and tutorial dialogs are known. The tutorial
 * manager's ServedId picks from them the id for a requested kind, and the manager drops a request
 * whose id is already queued or playing, or is marked as played and not forced. Two tutorials that
 * need marks of their own therefore need different strings.
 */
#pragma once

// The ids of the tutorials and tutorial dialogs. They name global dialog variables kept on the server with
// the player's progress, so they must not change.
namespace Gameplay::Tutorial::TutorialConstants {

inline constexpr const char* UnionsTutorial = "tutor_unions_info";
inline constexpr const char* EventLocationsTutorial = "tutor_unlock_event_locations";
inline constexpr const char* ThanksForPlayingTutorial = "tutor_thanks_for_playing";
inline constexpr const char* TransferDoneTutorial = "tutor_transfer_done";
inline constexpr const char* BattleDeckTutorial = "tutor_battle_deck_open";
// The intro has its own id, so marking it leaves the mark of the next one untouched.
inline constexpr const char* StrategiesPopupTutorialIntro = "tutor_strategies_open_intro";
inline constexpr const char* StrategiesPopupTutorial = "tutor_strategies_open";
inline constexpr const char* MadeStrategyPveTutorial = "tutor_made_strategy_pve";
inline constexpr const char* MadeStrategyPvpTutorial = "tutor_made_strategy_pvp";
inline constexpr const char* FirstBattle = "tutor_first_battle";
inline constexpr const char* RivuruvSenseTutorial = "tutor_rivuruv_sense_open";
inline constexpr const char* QuestsTutorial = "tutor_quests_open";
// The same string as MapPopupTutorialDialog below: a variable stored under one name is read under
// the other.
inline constexpr const char* MapPopupTutorial = "map_popup";
inline constexpr const char* FirstLocationAvailableTutorial = "tutor_first_location_available";
inline constexpr const char* FirstLocationCompletedTutorial = "tutor_first_location_completed";
inline constexpr const char* BasilicaUnlockTutorial = "tutor_basilica_unlocked";
inline constexpr const char* ArenaUnlockTutorial = "tutor_arena_unlocked";
inline constexpr const char* CovenUnlockedTutorial = "tutor_coven_unlocked";
inline constexpr const char* DungeonsUnlockedTutorial = "tutor_dungeons_unlocked";
inline constexpr const char* LairUnlockedTutorial = "tutor_lair_unlocked";
inline constexpr const char* EventsUnlockedTutorial = "tutor_events_unlocked";
// Differs from EventsUnlockedTutorial above only by "locked_" in the middle, so the two are easily
// mixed up.
inline constexpr const char* EventsLockedTutorial = "tutor_events_locked_unlocked";
inline constexpr const char* DialogGroup = "tutor";
inline constexpr const char* SkillsPopupTutorialDialog = "skills_popup";
inline constexpr const char* MapPopupTutorialDialog = "map_popup";

}  // namespace Gameplay::Tutorial::TutorialConstants
