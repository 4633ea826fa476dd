/*
 * Defines the ids of analytics events and parameters from two macro tables, so that a member, its
 * number and its wire name stand together on one row. A table takes the name of another macro as X
 * and applies it to each row, which lets one list produce different code. Here
 * RV_ANALYTIC_ENUM_MEMBER picks the member and the number out of the rows to form two
 * enumerations. A third enumeration, written by hand, lists the parameters that open an event.
 * Events and parameters are separate scoped types, so passing one for the other does not compile.
 */
#pragma once

// The catalogues of analytics events and parameters with their wire names. Each list is the one table
// of its catalogue: it declares the enumeration and feeds the name lookup (AnalyticNames.cpp).
// The wire names are the vocabulary of the reports built on the analytics service: never rename them.

#include <cstdint>
#include <string>

// X(member, value, wire name)
#define RV_ANALYTIC_EVENTS(X)                                       \
    X(AppLaunch, 0, "app_launch")                                   \
    X(LoginStep, 1, "login_step")                                   \
    X(PreloadAssetsStarted, 2, "preload_assets_started")            \
    X(PreloadAssetsCompleted, 3, "preload_assets_completed")        \
    X(LoginMethod, 4, "login_method")                               \
    X(LoginStarted, 5, "login_started")                             \
    X(GetProgress, 6, "get_progress")                               \
    X(LoginMethodDone, 7, "login_method_done")                      \
    X(LoginCompleted, 8, "login_completed")                         \
    X(SessionStart, 9, "session_start")                             \
    X(SessionEnd, 10, "session_end")                                \
    X(RestoreLife, 11, "restore_life")                              \
    X(UseRivuruvSense, 12, "activating_rivuruv_sense")              \
    X(FpsCount, 13, "fps_count")                                    \
    X(BattleStart, 14, "battle_start")                              \
    X(BattleEnd, 15, "battle_end")                                  \
    X(WindowActiveShop, 16, "window_active_shop")                   \
    X(ClanSelect, 17, "clan_select")                                \
    X(CustomizationSelect, 18, "customization_select")              \
    X(CustomizationStarted, 19, "customization_started")            \
    X(CustomizationСompleted, 20, "customization_completed")        \
    X(CharacterClaimStarted, 21, "character_claim_started")         \
    X(CharacterClaimСompleted, 22, "character_claim_completed")     \
    X(PurchaseStart, 23, "purchase_start")                          \
    X(PurchasePending, 24, "purchase_pending")                      \
    X(PurchaseComplete, 25, "purchase_complete")                    \
    X(SubscriptionPurchaseStart, 26, "subscription_purchase_start") \
    X(SubscriptionActivated, 27, "subscription_activated")          \
    X(PurchaseFailed, 29, "purchase_failed")                        \
    X(PurchaseFailedDetailed, 30, "purchase_failed_detailed")       \
    X(GiftReceived, 31, "gift_received")                            \
    X(LocationStart, 32, "location_start")                          \
    X(LocationStep, 33, "location_step")                            \
    X(LocationEnd, 34, "location_end")                              \
    X(ItemCollected, 35, "item_collected")                          \
    X(ItemActivated, 36, "item_activated")                          \
    X(ItemLost, 37, "item_lost")                                    \
    X(BlockerRemove, 38, "blocker_remove")                          \
    X(DialogueStart, 39, "dialogue_start")                          \
    X(DialogueEnd, 40, "dialogue_end")                              \
    X(CutsceneStart, 41, "cutscene_start")                          \
    X(CutsceneEnd, 42, "cutscene_end")                              \
    X(SectSelect, 43, "sect_select")                                \
    X(KovenEnter, 44, "koven_enter")                                \
    X(UnionWatch, 45, "union_watch")                                \
    X(UnionRequest, 46, "union_request")                            \
    X(UnionAccept, 47, "union_accept")                              \
    X(UnionDecline, 48, "union_decline")                            \
    X(UnionDelete, 49, "union_delete")                              \
    X(PvpEnter, 50, "pvp_enter")                                    \
    X(PvpWatch, 51, "pvp_watch")                                    \
    X(PvpStart, 52, "pvp_start")                                    \
    X(PvpEnd, 53, "pvp_end")                                        \
    X(DungeonEnter, 54, "dungeon_enter")                            \
    X(StationPass, 55, "station_pass")                              \
    X(StationFailed, 56, "station_failed")                          \
    X(RateUs, 57, "rate_us")                                        \
    X(BugReport, 58, "bug_report")                                  \
    X(SendFeedback, 59, "send_feedback")                            \
    X(GetQuestReward, 60, "reward_get")                             \
    X(FacilityBuild, 61, "facility_build")                          \
    X(FacilityZoneBuild, 62, "facility_zone_build")                 \
    X(FacilityLocationBuild, 63, "facility_location_build")         \
    X(DeckChange, 64, "deck_change")                                \
    X(SkillUpgrade, 65, "skill_upgrade")                            \
    X(ServerInfo, 67, "server_info")                                \
    X(RewardedAdClicked, 68, "rewarded_ad_clicked")                 \
    X(RewardedAdLoaded, 69, "rewarded_ad_loaded")                   \
    X(RewardedAdWatchStarted, 70, "rewarded_ad_watch_started")      \
    X(RewardedAdWatched, 71, "rewarded_ad_watched")                 \
    X(RewardedAdTryLoad, 72, "rewarded_ad_try_load")                \
    X(RewardedAdDisplayError, 73, "rewarded_ad_display_error")      \
    X(RewardedAdLoadError, 74, "rewarded_ad_load_error")            \
    X(RewardedAdRevenuePaid, 75, "rewarded_ad_revenue_paid")

// X(member, value, wire name)
#define RV_ANALYTIC_PARAMETERS(X)                       \
    X(Develop, 0, "develop")                            \
    X(Time, 1, "time")                                  \
    X(UTCTime, 2, "utc_time")                           \
    X(DeviceName, 3, "device")                          \
    X(DeviceModel, 4, "device_model")                   \
    X(System, 5, "system")                              \
    X(UID, 6, "uid")                                    \
    X(Wallet, 7, "wallet")                              \
    X(DtoID, 8, "dto_id")                               \
    X(Language, 9, "lang")                              \
    X(Session, 10, "session_n")                         \
    X(Login, 11, "login_n")                             \
    X(LoginStep, 12, "login_step")                      \
    X(LoginMethod, 13, "login_method")                  \
    X(PreloadAssetsStep, 14, "preload_assets_step")     \
    X(PlayerMaxHealth, 15, "player_max_health")         \
    X(PlayerHealth, 16, "player_health")                \
    X(PlayerHealthOld, 17, "old_player_health")         \
    X(BloodAmount, 18, "blood_amount")                  \
    X(BloodAmountOld, 19, "old_blood_amount")           \
    X(Fps, 20, "count_fps")                             \
    X(BattleType, 21, "battle_type")                    \
    X(BattleId, 22, "enemy_id")                         \
    X(BattleResult, 23, "battle_result")                \
    X(BattleTurnsCount, 24, "count_turns")              \
    X(BattleUsedSkills, 25, "player_skills")            \
    X(ButtonId, 26, "button_id")                        \
    X(WindowId, 27, "window_name")                      \
    X(ClanId, 28, "clan_id")                            \
    X(EntityId, 29, "entity_id")                        \
    X(CustomizationId, 30, "customization_id")          \
    X(ModifierId, 31, "modifier_id")                    \
    X(PurchaseId, 32, "purchase_id")                    \
    X(GiftId, 33, "gift_id")                            \
    X(LocationId, 34, "location_id")                    \
    X(ItemId, 35, "item_id")                            \
    X(ItemType, 36, "item_type")                        \
    X(QuestId, 37, "quest_id")                          \
    X(RewardId, 38, "reward_id")                        \
    X(DialogId, 39, "dialogue_id")                      \
    X(CutsceneId, 40, "cutscene_id")                    \
    X(FacilityId, 41, "facility_id")                    \
    X(ZoneId, 42, "zone_id")                            \
    X(Level, 43, "level")                               \
    X(SectId, 44, "sect_id")                            \
    X(CustomisationStep, 45, "customisation_step")      \
    X(PurchaseFailReason, 46, "purchase_fail_reason")   \
    X(PurchaseFailMessage, 47, "purchase_fail_message") \
    X(OnlineCount, 48, "online_count")                  \
    X(EnemyRivuruvId, 49, "enemy_rivuruv_id")           \
    X(UnionTimeQuota, 50, "union_time_quota")           \
    X(UnionQuantityQuota, 51, "union_quantity_quota")   \
    X(DungeonScenarioId, 52, "scenario_id")             \
    X(DungeonOpenType, 53, "open_type")                 \
    X(DungeonStationId, 54, "station_id")               \
    X(DungeonEnemies, 55, "enemies")                    \
    X(DungeonEnemiesKilled, 56, "enemies_killed")       \
    X(Rate, 57, "rate")                                 \
    X(SkillId, 58, "skill_id")                          \
    X(DeckId, 59, "deck_id")                            \
    X(SkillsBefore, 60, "skills_before")                \
    X(SkillsAfter, 61, "skills_now")                    \
    X(SelectedHost, 63, "selected_host")                \
    X(HostPing, 64, "host_ping")                        \
    X(AbTest, 65, "ab_test")                            \
    X(RewardedAdPlacementId, 66, "ad_placement")        \
    X(RewardedAdError, 67, "ad_error")

namespace Services::Analytics {

// Turns one table row into one enumerator and drops the wire name: the FpsCount row becomes
// FpsCount = 13 with a comma after it. The comma left behind the last row is legal in an
// enumeration. The macro is undefined right after its two uses and so does not reach the files
// that include this header, while the two table macros stay defined for them.
#define RV_ANALYTIC_ENUM_MEMBER(member, value, name) member = value,
// The numbers are written out, not counted, so moving a row does not change an id, and a new row
// needs a number of its own. The enumeration itself would accept the same number twice, which
// would make two events indistinguishable. The values have gaps: 28 and 66 are unused, so the 74
// rows run up to 75 and an array indexed by id would need 76 places. A row added at the end also
// needs a backslash on the line before it, because the whole table is one logical line.
enum class AnalyticEventId : std::int32_t { RV_ANALYTIC_EVENTS(RV_ANALYTIC_ENUM_MEMBER) };
// The wire name cannot be derived from the member: BattleId is sent as enemy_id, Fps as count_fps,
// Session as session_n and SkillsAfter as skills_now. The number 62 is unused. LoginStep and
// LoginMethod stand in both tables with the same wire names but different numbers, 1 and 4 as
// events, 12 and 13 as parameters, so a bare integer says nothing without its enumeration.
enum class AnaliticParameterId : std::int32_t { RV_ANALYTIC_PARAMETERS(RV_ANALYTIC_ENUM_MEMBER) };
#undef RV_ANALYTIC_ENUM_MEMBER

// The parameters that the manager puts in front of every event, in sending order.
enum class BaseAnaliticParameterId : std::int32_t {
    // These numbers are positions in the opening block, not parameter ids, and Develop alone has
    // the same value in both enumerations. A cast to AnaliticParameterId would compile and pick
    // the wrong parameter: UID is 1 here, and 1 there is Time. The manager's rows pair the two ids
    // explicitly for that reason.
    Develop = 0,
    UID = 1,
    DeviceName = 2,
    DeviceModel = 3,
    Wallet = 4,
    DtoID = 5,
    // Time and UTCTime are 6 and 7 here but 1 and 2 as parameters; the parameters numbered 6 and 7
    // are UID and Wallet.
    Time = 6,
    UTCTime = 7,
    // Login goes before Session here, while the parameter table numbers them the other way round,
    // Session 10 and Login 11. The order actually sent is that of the manager's row list, so a
    // reordering has to be made there as well as here.
    Login = 8,
    Session = 9,
};

// Wire names. An id outside the catalogue logs "AnalyticEvent GetEventName for unknown event id: {0}"
// (or "AnalyticParameter GetParameterName for unknown key: {0}") and is named by its decimal value.
std::string GetEventName(AnalyticEventId id);
// Each enumerator comes from a table row, so the fallback is reached by a number cast to the type:
// 62, which has no row, is named "62". AnalyticParameter has a member function of the same name
// that calls this one fully qualified; unqualified, the call would find the member, which takes no
// argument, and fail to compile.
std::string GetParameterName(AnaliticParameterId id);

}  // namespace Services::Analytics
