/*
 * Answers what the dungeon window asks of the rest of the game from three settable fields and a
 * few fixed values. A test sets the fields before it taps something, then compares `calls` with
 * the lines it expects. Lines come from leaving the room, opening a map destination and the
 * restore-health popup; the other methods leave no trace there.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"

namespace DungeonTests {

// What the window reaches beyond the service; each call is written down.
class FakeScreensEnvironment final : public Gameplay::Dungeons::UI::IDungeonScreensEnvironment {
public:
    // Nothing is awaited inside, so the answer is ready as soon as the body runs; false plays a
    // room that could not be left.
    Tasks::Task<bool> TryLeaveCurrentRoom(bool) override {
        calls.push_back("TryLeaveCurrentRoom");
        co_return leaveRoom;
    }
    std::optional<Gameplay::Dungeons::UI::DungeonExitScenario> FindLocationScenario(
        const std::string& id) const override {
        // Any id yields a scenario, so the empty optional never comes up here.
        return Gameplay::Dungeons::UI::DungeonExitScenario{id, false, false};
    }
    void OpenMapDestination(const std::string& id) override { calls.push_back("OpenMapDestination " + id); }
    bool CompareDialogVariable(const std::string&, bool, const std::string&, int) const override {
        return false;
    }
    void ShowDialog(const std::string&, const std::string&, const std::string&,
                    std::function<void()>) override {}
    std::uint32_t PlayerHealth() const override { return health; }
    // With 20 here the window test turns a health of 20 away and lets 21 through.
    std::uint32_t MinHealthForDungeonsBattle() const override { return 20; }
    std::int32_t ItemCount(const std::string&) const override { return bloodDrops; }
    void ShowRestoreHealthPopup(bool showStore, bool, bool showRestore, bool,
                                const std::string& key) override {
        // Each flag that is set adds a word with its own leading space: no store, restore and key
        // "k" give "RestoreHealthPopup restore k". The two unnamed flags are not recorded.
        calls.push_back(std::string("RestoreHealthPopup") + (showStore ? " store" : "") +
                        (showRestore ? " restore" : "") + " " + key);
    }
    std::shared_ptr<Engine::Sprite> CharacterIcon(const std::string&) const override { return nullptr; }
    std::string EnemyVisualId(const std::string& id) const override { return id + "_visual"; }
    std::shared_ptr<Engine::Sprite> Sprite(const std::string&) const override { return nullptr; }
    std::string Translate(const std::string& term, const std::string& language) const override {
        return language + ":" + term;
    }
    void ShowRewardNotification(const std::vector<Gameplay::Items::InventoryItemPair>&) override {}
    void GiveReward(const std::vector<Gameplay::Items::InventoryItemPair>&) override {}

    bool leaveRoom = true;
    std::uint32_t health = 100;
    std::int32_t bloodDrops = 0;
    std::vector<std::string> calls;
};

}  // namespace DungeonTests
