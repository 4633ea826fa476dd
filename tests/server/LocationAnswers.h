#pragma once

// What a play of the locations needs of the double: the scenario runs (none), the progress of a location
// (its entities, each there and enabled until taken, destroyed or cleared by a skill, with the player at
// the given position; none: no saved position; its quest states; completed once an action point of it was
// used or it was skipped), the reports of taken items, destroyed actors and skills used on actors, the
// finish calls (the action point, the skip and the developer tools' skip, the end of the damage
// protection), a checkpoint that is not found, a failed event location, the map's full-info purchase and
// passes (refused: no scenario run, no announced scenario, no dungeon) and the transfer status of the
// account. The restart is the double's own (it restores the player's health, see LoopbackServer).

#include <optional>
#include <set>
#include <string>

#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"

namespace TestServer {

class LoopbackServer;

// The actors of the story location's static record that its progress holds.
constexpr const char* StoryPlayerId = "location1_player";
constexpr const char* StoryPeasantId = "location1_peasant_1";
constexpr const char* StoryExitId = "location1_exit";
constexpr const char* StoryEnemyId = "location1_hunter_1";
constexpr const char* StoryElderId = "location1_elder_1";
constexpr const char* StoryLairId = "location1_lair_coffin";

// Every entity there, enabled, not interacted and spawned; no saved position.
GameShared::Location::Data::LocationProgressDto StoryLocationProgress();

// The two parts of the second story location: their action points and items.
constexpr const char* SecondFirstPartId = "location2_00";
constexpr const char* SecondSecondPartId = "location2_01";
constexpr const char* HarbourChestId = "location2_00_chest";
constexpr const char* HarbourSatchelId = "location2_00_satchel";
constexpr const char* HarbourGateId = "location2_00_gate";
constexpr const char* HarbourMastId = "location2_00_mast";
constexpr const char* HarbourSignpostId = "location2_00_signpost";
constexpr const char* HarbourFerryId = "location2_00_ferry";
constexpr const char* PierLootboxId = "location2_01_lootbox";
constexpr const char* PierTavernId = "location2_01_tavern";
constexpr const char* PierLighthouseId = "location2_01_lighthouse";
constexpr const char* PierBoatId = "location2_01_boat";
// The third story location: its reliquary and candles (items) and its altar.
constexpr const char* ThirdLocationId = "location3";
constexpr const char* BasilicaReliquaryId = "location3_reliquary";
constexpr const char* BasilicaCandlesId = "location3_candles";
constexpr const char* BasilicaAltarId = "location3_altar";

// The progress of a location: the second story location's parts and the third story location hold their
// own entities, any other location the story location's. `used`: the actors taken, destroyed or cleared by a
// skill, left out.
GameShared::Location::Data::LocationProgressDto LocationProgressOf(const std::string& locationId,
                                                                   const std::set<std::string>& used = {});

// `completedAtStart`: the locations whose progress says completed before any call finished them.
void AnswerLocationCalls(LoopbackServer& server,
                         std::optional<GameShared::Config::SharedVector3> playerPosition = std::nullopt,
                         std::set<std::string> completedAtStart = {});

}  // namespace TestServer
