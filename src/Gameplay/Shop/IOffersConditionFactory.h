#pragma once

#include <memory>

namespace GameShared::Static::Core {
struct OffersConditionClientConfig;
}

namespace Gameplay::Shop {

// One configured condition of an offer (or of the daily check-in's popup): whether it holds now.
class IOfferCondition {
public:
    virtual ~IOfferCondition() = default;
    virtual bool Check() = 0;
};

// Turns one configured condition into a condition; implemented by the shop subsystem
// (`OffersConditionFactory`).
class IOffersConditionFactory {
public:
    virtual ~IOffersConditionFactory() = default;
    virtual std::shared_ptr<IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig& config) = 0;
};

}  // namespace Gameplay::Shop
