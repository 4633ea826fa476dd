/*
 * Keeps item descriptions in a map that a test fills through Add, and answers lookups from that
 * map or throws for an id it does not hold.
 */
#pragma once

// Item storages that know the items added to them and refuse any other id as the app's storages do.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Gameplay/Items/InventoryItemVisualStorage.h"

namespace ItemsTests {

struct KnownItemVisuals final : Gameplay::Items::IInventoryItemVisualStorage {
    // The returned object is the stored one, so a test can go on changing it after the call.
    // Adding the same id again replaces the stored entry, while the pointer handed out earlier
    // stays valid but is no longer found.
    std::shared_ptr<Gameplay::Items::InventoryItemVisualConfig> Add(
        const std::string& id, std::string name = {}, std::string description = {},
        Gameplay::Items::ItemType type = Gameplay::Items::ItemType::None) {
        auto visual = std::make_shared<Gameplay::Items::InventoryItemVisualConfig>();
        visual->_id = id;
        visual->_name = std::move(name);
        visual->_description = std::move(description);
        visual->_type = type;
        items[id] = visual;
        return visual;
    }

    std::shared_ptr<const Gameplay::Items::InventoryItemVisualConfig> GetInventoryItem(
        const std::string& id) const override {
        const auto found = items.find(id);
        // An unknown id throws and never gives null, so code under test that asks for an item
        // nobody added fails at once.
        if (found == items.end()) throw std::invalid_argument("Asset with id: '" + id + "' not found.");
        return found->second;
    }

    std::map<std::string, std::shared_ptr<Gameplay::Items::InventoryItemVisualConfig>> items;
};

}  // namespace ItemsTests
