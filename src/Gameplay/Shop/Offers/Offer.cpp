/*
 * Builds an offer's live conditions from its configuration entry and turns their separate signals
 * into one. When one condition completes, all of them are checked again, and the offer's event is
 * raised only if every check passes at that moment. Handlers are attached only while the offer is
 * enabled, and both deactivation and disposal drop them.
 */
#include "Gameplay/Shop/Offers/Offer.h"

#include <stdexcept>

#include "Gameplay/Shop/IOffersConditionFactory.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Shop::Offers {

Offer::Offer(const GameShared::Static::Core::OfferClientConfig& offerClientConfig,
             const std::shared_ptr<IOffersConditionFactory>& offersConditionFactory,
             const GameShared::Static::Statics* statics)
    : _offerType(offerClientConfig.OfferType),
      _purchaseId(offerClientConfig.PurchaseId),
      _globalVariable(offerClientConfig.GlobalVariable),
      _addToShopAfterLevel(offerClientConfig.AddToShopAfterLevel),
      _giftId(offerClientConfig.GiftId),
      _isEnabled(offerClientConfig.IsEnabled) {
    if (_offerType == OfferType::Gift) {
        if (!statics)
            throw std::out_of_range("Offer: no ClientGiftStatic with id " + std::to_string(_giftId) +
                                    ": no static game data");
        _giftStatic = statics->Get<GameShared::Static::Core::ClientGiftStatic>(_giftId);
    }
    // Checked before the loop, which would otherwise call through a null factory; an offer without
    // conditions needs none.
    if (!offerClientConfig.Conditions.empty() && !offersConditionFactory)
        throw std::invalid_argument("Offer " + _purchaseId + ": no condition factory");
    for (const auto& condition : offerClientConfig.Conditions)
        _conditions.push_back(offersConditionFactory->Create(condition));
    SubscribeToConditions();
}

Offer::~Offer() {
    Dispose();
}

bool Offer::CheckConditions() const {
    // A null entry counts as not holding, so a single one keeps the offer from ever completing.
    for (const auto& condition : _conditions)
        if (!condition || !condition->Check()) return false;
    return true;
}

void Offer::ExecuteEventIfConditionsCompleted() {
    if (CheckConditions()) OnCompleteConditions.Invoke(*this);
}

void Offer::SubscribeToConditions() {
    // The second test keeps a repeated call from adding each handler twice.
    if (!_isEnabled || !_conditionSubscriptions.empty()) return;
    for (const auto& condition : _conditions)
        if (condition)
            _conditionSubscriptions.push_back(
                condition->OnComplete.Subscribe([this] { ExecuteEventIfConditionsCompleted(); }));
}

void Offer::UnsubscribeFromConditions() {
    if (!_isEnabled) return;
    _conditionSubscriptions.clear();
}

void Offer::Deactivate() {
    // Has to come before the flag is cleared, because unsubscribing returns early on a disabled
    // offer and would leave the handlers attached.
    UnsubscribeFromConditions();
    _isEnabled = false;
}

void Offer::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _conditionSubscriptions.clear();
    for (const auto& condition : _conditions)
        if (condition) condition->Dispose();
}

}  // namespace Gameplay::Shop::Offers
