/*
 * Names purchase failures and implements a store whose purchases end in failure. A purchase logs a
 * line, looks up its product, then raises the detailed event and the plain one before returning,
 * so handlers run inside the caller's call.
 */
#include "Engine/Purchasing.h"

#include <array>

#include "Engine/Debug.h"

namespace Engine {

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    // Indexed by the enumerator's value, so the order must match the enum: 4 gives
    // "UserCancelled".
    static constexpr std::array<std::string_view, 8> Names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    // A negative value becomes a huge index here, so one upper bound check covers both sides.
    const auto index = static_cast<std::size_t>(reason);
    return index < Names.size() ? Names[index] : "Unknown";
}

HeadlessStore::HeadlessStore(std::vector<StoreProduct> catalogue) {
    for (auto& product : catalogue)
        _catalogue.push_back(std::make_shared<const StoreProduct>(std::move(product)));
}

StoreProductPtr HeadlessStore::FindProduct(const std::string& productId) const {
    for (const auto& product : _catalogue)
        if (product->definitionId == productId) return product;
    return nullptr;
}

void HeadlessStore::InitiatePurchase(const std::string& productId) {
    Debug::Log("HeadlessStore " + productId + ": " + std::string(NotPossibleMessage));
    auto product = FindProduct(productId);
    // An id outside the catalogue still reaches handlers as a non-null product, marked unavailable
    // and with default metadata.
    if (!product) product = std::make_shared<const StoreProduct>(StoreProduct{productId, false, {}});
    OnPurchaseFailedDetailed.Invoke(
        product, PurchaseFailureDescription{productId, PurchaseFailureReason::PurchasingUnavailable,
                                            std::string(NotPossibleMessage)});
    OnPurchaseFailed.Invoke(product, PurchaseFailureReason::PurchasingUnavailable);
}

}  // namespace Engine
