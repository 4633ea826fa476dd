#pragma once

#include "Core/Placeholder.h"
#include "Gameplay/Shop/IOffersConditionFactory.h"

namespace Gameplay::Shop {

// The shop's condition kinds are not built: every condition made here says it cannot be checked (one log
// line per condition) and does not hold, so what the server restricts stays restricted.
class OffersConditionFactory final : public IOffersConditionFactory, public ::Core::Placeholder {
public:
    OffersConditionFactory();
    std::shared_ptr<IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig& config) override;
};

}  // namespace Gameplay::Shop
