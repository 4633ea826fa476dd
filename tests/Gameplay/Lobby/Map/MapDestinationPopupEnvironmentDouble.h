/*
 * Supplies the destination popup with fixed lists and notes its requests as short texts in the
 * order they arrive. Queries for actors and quests are noted along with the screens and the
 * payment, so a test usually clears the list after opening the popup. The payment callback is
 * kept, which lets a test decide whether and when the player confirms.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/UI/IMapDestinationPopupEnvironment.h"

namespace GameplayTests {

// `inline` lets more than one source file include this header without a clash at link time. Only
// the id is filled in.
inline std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig> ItemConfig(const std::string& id) {
    auto config = std::make_shared<Gameplay::Lobby::Map::MapItemConfig>();
    config->id = id;
    return config;
}

// The popup's surroundings: actors and quests per location, the map's sects and clans, the held price
// and a record of what the popup asked for.
class MapDestinationPopupEnvironmentDouble
    : public Gameplay::Lobby::Map::UI::IMapDestinationPopupEnvironment {
public:
    // Keyed by kind only: the same items are returned for whatever location is asked, and the
    // location can be checked just through the noted call.
    std::map<Gameplay::Configuration::Actors::ActorConfigType,
             std::vector<std::shared_ptr<Gameplay::Lobby::Map::MapItem>>>
        actors;
    std::vector<Gameplay::Location::LocationQuestInfo> quests;
    std::string currentLocation;
    std::vector<std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> sects{ItemConfig("sect_a"),
                                                                                  ItemConfig("sect_b")};
    std::vector<std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> clans{ItemConfig("clan_a")};
    bool holds = true;
    std::vector<std::string> calls;
    // Empty until ConfirmPayment has run, and calling an empty std::function throws. A later
    // request replaces the earlier callback.
    std::function<void()> confirm;

    std::vector<std::shared_ptr<Gameplay::Lobby::Map::MapItem>> GetMapActors(
        const std::string& locationId, Gameplay::Configuration::Actors::ActorConfigType kind) override {
        // The kind is written as its enum number, as in "actors marsh 3".
        calls.push_back("actors " + locationId + " " + std::to_string(static_cast<int>(kind)));
        // A kind that was never set gives an empty list, because operator[] creates the entry.
        return actors[kind];
    }
    std::vector<Gameplay::Location::LocationQuestInfo> VisibleLocationQuests(
        const std::string& locationId) override {
        calls.push_back("quests " + locationId);
        // Returned unfiltered, including quests marked as not visible, so a test can see whether
        // the popup sorts them out itself.
        return quests;
    }
    std::string CurrentLocationId() override { return currentLocation; }
    std::vector<std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> MapSects() override {
        return sects;
    }
    std::vector<std::shared_ptr<const Gameplay::Lobby::Map::MapItemConfig>> MapClans() override {
        return clans;
    }
    void ShowNoLobbyScreen() override { calls.push_back("no lobby screen"); }
    // The price is not looked at and the question is not noted; `holds` alone decides.
    bool HoldsItems(const std::vector<Gameplay::Items::InventoryItemPair>&) override { return holds; }
    void ConfirmPayment(const std::vector<Gameplay::Items::InventoryItemPair>&,
                        std::function<void()> onConfirm) override {
        calls.push_back("confirm");
        confirm = std::move(onConfirm);
    }
    void OfferBloodShop() override { calls.push_back("blood shop"); }
};

}  // namespace GameplayTests
