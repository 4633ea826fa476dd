#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/ClientEnums/OfferType.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class ClientGiftStatic;
struct OfferClientConfig;
}  // namespace GameShared::Static::Core

namespace Gameplay::Shop {
class IOfferCondition;
class IOffersConditionFactory;
}  // namespace Gameplay::Shop

namespace Gameplay::Shop::Offers {

// One enabled entry of the client configuration "offers": its kind and ids, and one live condition per
// configured condition (in configuration order). It listens to its conditions from construction until it
// is deactivated, and raises OnCompleteConditions when they all hold. Main thread.
class Offer final : public ::Core::IDisposable {
public:
    using OfferType = ::Core::Purchases::OfferType;

    // A Gift looks its record up by GiftId (std::out_of_range naming the id when the static data lack it;
    // without static data the lookup fails the same way). The conditions are made with the factory and
    // listen at once; without a factory an offer with conditions cannot be built (std::invalid_argument).
    Offer(const GameShared::Static::Core::OfferClientConfig& offerClientConfig,
          const std::shared_ptr<IOffersConditionFactory>& offersConditionFactory,
          const GameShared::Static::Statics* statics);
    ~Offer() override;

    Engine::Event<Offer&> OnCompleteConditions;

    OfferType GetOfferType() const { return _offerType; }
    const std::string& PurchaseId() const { return _purchaseId; }
    const std::string& GlobalVariable() const { return _globalVariable; }
    std::int32_t AddToShopAfterLevel() const { return _addToShopAfterLevel; }
    std::uint32_t GiftId() const { return _giftId; }
    // The gift's record; nullptr for the other kinds.
    const std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>& GiftStatic() const {
        return _giftStatic;
    }
    // True while the offer listens to its conditions.
    bool IsEnabled() const { return _isEnabled; }
    const std::vector<std::shared_ptr<IOfferCondition>>& Conditions() const { return _conditions; }

    // Every condition's Check, in order, stopping at the first false; true without conditions.
    bool CheckConditions() const;
    // Raises OnCompleteConditions when CheckConditions holds.
    void ExecuteEventIfConditionsCompleted();
    void ForceCheckConditions() { ExecuteEventIfConditionsCompleted(); }
    // Only while enabled: adds (removes) the handler on every condition's OnComplete.
    void SubscribeToConditions();
    void UnsubscribeFromConditions();
    // Stops listening for good.
    void Deactivate();
    // Stops listening and disposes every condition.
    void Dispose() override;

private:
    OfferType _offerType;
    std::string _purchaseId;
    std::string _globalVariable;
    std::int32_t _addToShopAfterLevel;
    std::uint32_t _giftId;
    std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> _giftStatic;
    std::vector<std::shared_ptr<IOfferCondition>> _conditions;
    std::vector<Engine::Subscription> _conditionSubscriptions;
    bool _isEnabled;
    bool _disposed = false;
};

}  // namespace Gameplay::Shop::Offers
