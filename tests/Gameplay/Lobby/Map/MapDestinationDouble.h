/*
 * Lets map tests run with a destination that has no logic of its own. Each getter returns the
 * public field behind it, and the actions only count, store their arguments or keep a callback. No
 * field follows from another and no action changes an answer, so a test has to set the complete
 * situation itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Lobby/Map/IMapDestination.h"

namespace GameplayTests {

// A destination whose answers the test sets and whose calls it counts.
class MapDestinationDouble : public Gameplay::Lobby::Map::IMapDestination {
public:
    using DestinationState = Gameplay::Lobby::Map::DestinationState;

    MapDestinationDouble() = default;
    // The argument becomes the scene key, not the id, which stays "destination". `explicit` keeps
    // a plain string from turning into a destination by accident.
    explicit MapDestinationDouble(std::string location) : locationSceneKey(std::move(location)) {}

    std::string id = "destination";
    std::string name = "name";
    std::string subName = "sub_name";
    std::string descriptionLocked = "locked";
    std::string descriptionComplete = "complete";
    std::string icon = "icon";
    bool drawSects = false;
    bool drawClans = false;
    bool drawBuildings = false;
    bool visited = false;
    bool complete = false;
    bool openAvailable = false;
    // Independent of the flags above: setting `complete` or `visited` leaves the state LOCKED.
    DestinationState state = DestinationState::LOCKED;
    std::string locationSceneKey;
    // True from the start, so a test about hidden details has to switch it off before it opens the
    // popup.
    bool fullInfoAvailable = true;
    std::vector<Gameplay::Items::InventoryItemPair> fullInfoPrice;
    bool purchaseFullInfoAvailable = false;

    std::shared_ptr<Gameplay::Lobby::Map::StoryAct> storyAct;
    std::shared_ptr<IMapDestination> previousDestination;
    int initializes = 0;
    int opens = 0;
    int shows = 0;
    int visits = 0;
    // One entry per purchase request, in order, kept until the test runs it.
    std::vector<std::function<void()>> purchases;

    // The text getters return references to the fields, so a change made by the test shows at once
    // to a caller that kept the reference, which stays valid as long as the double lives.
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& SubName() const override { return subName; }
    const std::string& DescriptionLocked() const override { return descriptionLocked; }
    const std::string& DescriptionComplete() const override { return descriptionComplete; }
    const std::string& Icon() const override { return icon; }
    bool DrawSects() const override { return drawSects; }
    bool DrawClans() const override { return drawClans; }
    bool DrawBuildings() const override { return drawBuildings; }
    bool IsVisited() const override { return visited; }
    bool IsComplete() const override { return complete; }
    bool IsOpenAvailable() const override { return openAvailable; }
    DestinationState State() const override { return state; }
    const std::string& LocationSceneKey() const override { return locationSceneKey; }
    bool IsFullInfoAvailable() const override { return fullInfoAvailable; }
    std::vector<Gameplay::Items::InventoryItemPair> FullInfoPrice() const override { return fullInfoPrice; }
    bool IsPurchaseFullInfoAvailable() const override { return purchaseFullInfoAvailable; }
    // A repeated call overwrites the act and the predecessor but still adds to the count, so
    // calling it twice can be noticed.
    void Initialize(std::shared_ptr<Gameplay::Lobby::Map::StoryAct> act,
                    std::shared_ptr<IMapDestination> previous) override {
        storyAct = std::move(act);
        previousDestination = std::move(previous);
        ++initializes;
    }
    // The token is ignored and nothing is awaited, so an attempt is counted even when it was
    // cancelled.
    Tasks::Task<void> TryOpen(Tasks::CancellationToken) override {
        ++opens;
        co_return;
    }
    Tasks::Task<void> ShowDestination() override {
        ++shows;
        co_return;
    }
    // Counts only; `visited` stays as the test has set it.
    Tasks::Task<void> Visit() override {
        ++visits;
        co_return;
    }
    // The callback is not run here and the details stay as they are. To play a finished purchase,
    // a test changes the flags first and then calls the stored function.
    void PurchaseFullInfo(std::function<void()> onComplete) override {
        purchases.push_back(std::move(onComplete));
    }
};

}  // namespace GameplayTests
