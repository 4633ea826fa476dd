/*
 * Keeps two lists keyed by recipe id: shown offers carry the time of showing, while used recipes
 * are bare ids.
 */
#pragma once
// Shop offers shown and recipes used.

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct OfferShowDto {
    Wire::Text RecipeId;
    DateTime ShowTime{};
};
WIRE_RECORD(OfferShowDto, (0, RecipeId), (1, ShowTime));

struct OfferDto {
    Wire::List<OfferShowDto> OfferShows;
    Wire::List<Wire::Text> UsedRecipes;
};
WIRE_RECORD(OfferDto, (0, OfferShows), (1, UsedRecipes));

}  // namespace GameShared::User::Data
