#pragma once

#include <cstdint>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::RivuruvSense {

using Taggable::TagNames;

// The sense's switching: off, on, and the two transitions between them.
enum class SenseState : std::int32_t {
    Passive = 0,
    Active = 1,
    OnActivation = 2,
    OnDeActivation = 3,
};

// The vampire sense: a timed, paid ability that marks the interesting actors around the player. A gameplay
// service made by the services factory; implemented by the gameplay runtime (`RivuruvSenseManager`). The
// gameplay manager initializes it on each location set-up and refreshes it once a frame. Declared beside
// the location's sense HUD, which follows it from the floor below the sense. Main thread.
class IRivuruvSenseManager : public ::Core::Patterns::Factory::IFactoryProduct,
                             public ::Core::Interfaces::IRefreshable,
                             public ::Core::IDisposable {
public:
    // Raised with the new state at every state change.
    Engine::Event<SenseState> OnChangeState;
    // Raised with the new pause flag.
    Engine::Event<bool> OnChangePause;

    virtual bool IsPaused() const { return false; }
    // Unlocked and switched on for the current location.
    virtual bool IsAvailable() { return false; }
    // The player's VIP category makes the sense free.
    virtual bool IsVipFree() { return false; }
    virtual SenseState State() const { return SenseState::Passive; }
    virtual Wire::TimeSpan TimeLeft() { return {}; }
    virtual Wire::TimeSpan TimeTotal() const { return {}; }
    virtual const std::vector<Items::InventoryItemPair>& Price() const {
        static const std::vector<Items::InventoryItemPair> none;
        return none;
    }

    // Starts a location: back to Passive with nothing marked.
    virtual void Initialize() {}
    // Starts the activation without waiting.
    virtual void Activate() {}
    virtual void SetGroupVisible(TagNames /*groupTag*/, bool /*visible*/) {}
    virtual bool IsGroupVisible(TagNames /*groupTag*/) const { return true; }

    void Refresh(float /*deltaTime*/) override {}
};

}  // namespace Gameplay::RivuruvSense
