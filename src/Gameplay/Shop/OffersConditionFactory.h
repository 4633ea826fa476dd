#pragma once

#include <memory>

#include "Gameplay/Shop/IOffersConditionFactory.h"

namespace Gameplay::Shop::Offers {
class IOfferConditionsEnvironment;
}

namespace Gameplay::Shop {

// Makes the live condition of a configured one, listening at once. The kinds with a parameter read
// Parameters[0]: text as it is (an integer as its decimal text), a number as a 32-bit signed integer (from
// any numeric form or numeric text, fractions rounded half to even), a flag as a boolean (a number: not 0;
// text: "true" or "false"). A kind it does not support (ReturnToGame, values outside the list) logs the error
// "Offers condition type not supported {0}" (its name, or its number outside the list); a kind whose
// parameter is absent or does not convert logs "Offers condition {0} has no usable parameter"; both give an
// UnavailableCondition, which never holds. The environment is required (std::invalid_argument). Main thread.
class OffersConditionFactory final : public IOffersConditionFactory {
public:
    explicit OffersConditionFactory(std::shared_ptr<Offers::IOfferConditionsEnvironment> environment);
    std::shared_ptr<IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig& config) override;

private:
    std::shared_ptr<Offers::IOfferConditionsEnvironment> _environment;
};

}  // namespace Gameplay::Shop
