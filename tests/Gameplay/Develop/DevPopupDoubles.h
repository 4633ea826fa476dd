/*
 * Public fields act as both script and log: a test fills those that are read back, such as
 * current, points or statics, and later compares the vectors and the counter. The loader's double
 * keeps one list per kind of call, while the product double flattens each call into a line of text
 * that a table of strings can check. Nothing is cleared automatically, so loops over several cases
 * do that themselves. All of it compiles only when RV_DEVELOPER_COMMANDS is non-zero.
 */
#pragma once

// Doubles of what the tester menu's level loader and product preview reach of the play session: they
// record what is asked of them.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Develop/IDevLoadLevelEnvironment.h"
#include "Gameplay/Develop/IDevShowProductsEnvironment.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Task.h"

namespace DevelopTests {

// Records what the loader asks of the session; the trip completes at once.
class LoadLevelEnvironmentDouble final : public Gameplay::Develop::IDevLoadLevelEnvironment {
public:
    // Both input and state: a test sets the starting place, and a trip overwrites it with its
    // target.
    std::string current;
    // An absent list and an empty one are kept apart and returned as set.
    std::optional<std::vector<Gameplay::Develop::DevSpawnPoint>> points;
    std::vector<std::string> trips;
    std::vector<std::optional<std::string>> enterPoints;
    std::vector<std::string> loadingKeys;
    int tabsCleared = 0;
    std::vector<std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration>> spawned;
    std::vector<std::string> playerLocations;
    // What the popup showed when the first thing was asked of the session.
    std::function<void()> onFirstCall;

    std::string CurrentLocationId() const override { return current; }
    // Counts as a call on the session for onFirstCall, just as a trip does; spawning and the
    // location record do not trigger it.
    void ClearLobbyTab() override {
        First();
        ++tabsCleared;
    }
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId, std::optional<std::string> enterPoint,
                                             std::string loadingKey) override {
        // Runs before anything is recorded or moved, so the callback sees the session as it was
        // before the trip.
        First();
        trips.push_back(locationId);
        enterPoints.push_back(enterPoint);
        loadingKeys.push_back(loadingKey);
        current = locationId;
        // Nothing is awaited, so the move has already succeeded, and current is updated, when the
        // loader resumes.
        co_return true;
    }
    std::optional<std::vector<Gameplay::Develop::DevSpawnPoint>> SpawnPoints() const override {
        return points;
    }
    void SpawnPlayer(std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration> c) override {
        // Holding the pointer keeps the configuration alive, so a test can read its id, position
        // and state after the load has ended.
        spawned.push_back(std::move(c));
    }
    void SetPlayerCurrentLocation(const std::string& id) override { playerLocations.push_back(id); }

private:
    void First() {
        // The exchange empties the member before the callback runs, so it fires once per
        // assignment and a call made from inside it cannot start it again.
        if (onFirstCall) std::exchange(onFirstCall, nullptr)();
    }
};

// Writes each screen asked for as one line: the call, its arguments, and "+" for each callback given.
class ShowProductsEnvironmentDouble final : public Gameplay::Develop::IDevShowProductsEnvironment {
public:
    // In call order, so pressing a button twice leaves two equal lines.
    std::vector<std::string> opened;
    // Null until a test sets it, and handed out as it is, which lets a test play a session without
    // static data.
    std::shared_ptr<const GameShared::Static::Statics> statics;

    void ShowAmuletPurchase(const std::string& currency, const std::string& button,
                            const std::string& window) override {
        opened.push_back("amulet " + currency + " " + button + " " + window);
    }
    void OpenUnionsDelayProduct(const std::string& button, const std::string& window) override {
        opened.push_back("unions delay " + button + " " + window);
    }
    void OpenUnionsLimitProduct(const std::string& button, const std::string& window) override {
        opened.push_back("unions limit " + button + " " + window);
    }
    void ShowPurchasePopup(const std::string& product, const std::string& button, const std::string& window,
                           std::function<void()> close) override {
        // The callback is only noted, never run, so whatever a caller wants done on closing does
        // not happen here.
        opened.push_back("purchase " + product + " " + button + " " + window + Callback(close));
    }
    void ShowProductView(const std::string& product, const std::string& offer,
                         std::function<void()> afterHide) override {
        opened.push_back("offer " + product + " " + offer + Callback(afterHide));
    }
    void ShowGiftView(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
                      std::function<void()> afterHide) override {
        // Reads the gift directly, so the caller must pass one that is not null. Id and visual
        // both go into the line, as in "gift 3 gift_3".
        opened.push_back("gift " + std::to_string(gift->StaticId) + " " + gift->Visual + Callback(afterHide));
    }
    void ShowStarterPackView(const std::string& recipe, std::function<void()> afterHide) override {
        opened.push_back("starter pack " + recipe + Callback(afterHide));
    }
    Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                        const std::string& button, const std::string& window) override {
        // The category appears as its number, so the expected lines depend on the order of the
        // enum's values.
        opened.push_back("vip " + std::to_string(static_cast<int>(category)) + " " + button + " " + window);
        co_return;
    }
    std::shared_ptr<const GameShared::Static::Statics> StaticConfigs() const override { return statics; }

private:
    static std::string Callback(const std::function<void()>& callback) { return callback ? " +" : ""; }
};

}  // namespace DevelopTests

#endif
