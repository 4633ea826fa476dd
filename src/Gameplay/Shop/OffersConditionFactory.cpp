#include "Gameplay/Shop/OffersConditionFactory.h"

#include <typeinfo>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"

namespace Gameplay::Shop {

namespace {

class UncheckedCondition final : public IOfferCondition {
public:
    bool Check() override { return false; }
};

}  // namespace

OffersConditionFactory::OffersConditionFactory()
    : Placeholder(typeid(OffersConditionFactory), "the offer conditions are not built: none holds") {}

std::shared_ptr<IOfferCondition> OffersConditionFactory::Create(
    const GameShared::Static::Core::OffersConditionClientConfig& config) {
    Engine::Debug::Log(Engine::Format("OffersConditionFactory Create: condition {0} cannot be checked yet",
                                      static_cast<int>(config.ConditionType)));
    return std::make_shared<UncheckedCondition>();
}

}  // namespace Gameplay::Shop
