#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Engine/Event.h"

namespace GameShared::Static::Core {
struct OffersConditionClientConfig;
}

namespace Gameplay::Shop {

// One configured condition of an offer (or of the daily check-in's popup): a small object that watches one
// situation of the game and raises OnComplete when it has just come about (the trigger kinds), and tells
// whether it holds now. It listens from its creation until its owner disposes it. Implemented by the shop's
// condition kinds (Offers/OfferConditions.h). Main thread.
class IOfferCondition : public ::Core::IDisposable {
public:
    // Raised when the situation has just come about; the owner then asks Check() of all its conditions.
    Engine::Event<> OnComplete;
    // True for the kinds that announce themselves through OnComplete, false for those that are only asked.
    virtual bool IsTrigger() const = 0;
    virtual bool Check() = 0;
};

// Turns one configured condition into a live condition that listens at once; implemented by the shop
// subsystem (`OffersConditionFactory`).
class IOffersConditionFactory {
public:
    virtual ~IOffersConditionFactory() = default;
    virtual std::shared_ptr<IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig& config) = 0;
};

}  // namespace Gameplay::Shop
