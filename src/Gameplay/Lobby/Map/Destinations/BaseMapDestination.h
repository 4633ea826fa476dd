/*
 * Declares the common base that answers the map's questions from a configuration record and leaves
 * the state to each kind. State and the default IsOpenAvailable both go through GetState, so a
 * kind that implements only GetState stays consistent. Opening runs from TryOpen through the
 * OpenInternal hook. Objects need shared ownership, because opening and showing pass
 * shared_from_this to the environment.
 */
#pragma once

#include <memory>
#include <string>

#include "Gameplay/Lobby/Map/Destinations/IMapDestinationsEnvironment.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"

namespace Gameplay::Lobby::Map::Destinations {

// The shared part of every destination kind over its configuration record T: the enable flag of
// "content_states" (read once), the act and the predecessor of Initialize, the information popup of a
// closed point, the destination popup and the trip. Main thread.
template <class T>
class BaseMapDestination : public IMapDestination, public std::enable_shared_from_this<IMapDestination> {
public:
    static constexpr const char* InfoPopupButton = "location/level_info_popup_ok_button";
    static constexpr const char* LoadingKey = "loading_location";

    BaseMapDestination(std::shared_ptr<const T> config,
                       std::shared_ptr<IMapDestinationsEnvironment> environment);

    const std::string& Id() const override { return _config->Id(); }
    const std::string& Name() const override { return _config->Name(); }
    const std::string& SubName() const override { return _config->Name(); }
    const std::string& DescriptionLocked() const override { return _config->DescriptionLocked(); }
    const std::string& DescriptionComplete() const override { return _config->DescriptionComplete(); }
    const std::string& Icon() const override { return _config->Icon(); }
    bool DrawSects() const override { return _config->DrawSects(); }
    bool DrawClans() const override { return _config->DrawClans(); }
    bool DrawBuildings() const override { return _config->DrawBuildings(); }
    const std::string& LocationSceneKey() const override { return _config->LocationSceneKey(); }
    bool IsVisited() const override;
    bool IsComplete() const override;
    bool IsOpenAvailable() const override { return State() == DestinationState::AVAILABLE; }
    // Nothing is cached: each call works the state out again, so two calls around a co_await may
    // differ.
    DestinationState State() const override { return GetState(); }
    // These three defaults describe a kind with nothing to buy: full information is open, has no
    // price and cannot be purchased. Override them together with PurchaseFullInfo.
    bool IsFullInfoAvailable() const override { return true; }
    std::vector<Items::InventoryItemPair> FullInfoPrice() const override { return {}; }
    bool IsPurchaseFullInfoAvailable() const override { return false; }
    void Initialize(std::shared_ptr<StoryAct> storyAct,
                    std::shared_ptr<IMapDestination> previousDestination) override;
    Tasks::Task<void> TryOpen(Tasks::CancellationToken token) override;
    Tasks::Task<void> ShowDestination() override;
    Tasks::Task<void> Visit() override;
    void PurchaseFullInfo(std::function<void()> onComplete) override;

    const std::shared_ptr<const T>& Config() const { return _config; }

protected:
    virtual DestinationState GetState() const = 0;
    // Override to replace the refresh and popup, as the dungeon point does. TryOpen calls it only
    // after IsOpenAvailable returned true.
    virtual Tasks::Task<void> OpenInternal(Tasks::CancellationToken token);
    bool IsLocationCompleted(const std::string& locationId) const;
    IMapDestinationsEnvironment& Env() const { return *_environment; }

    std::shared_ptr<const T> _config;
    // Fixed by the constructor; a later change of the configuration does not reach an existing
    // destination.
    bool _isEnabledMapDestination = false;
    // Null until Initialize; a story location stays LOCKED without it.
    std::shared_ptr<StoryAct> _storyAct;
    // Null for the first point of the chain, which then has nothing to wait for.
    std::shared_ptr<IMapDestination> _previousDestination;
    std::shared_ptr<IMapDestinationsEnvironment> _environment;
};

}  // namespace Gameplay::Lobby::Map::Destinations
