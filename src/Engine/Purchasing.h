#pragma once

// The app store's purchase service: whether it has initialised, its products by store product id (with
// availability and localized price), starting a purchase, confirming a pending one, and the callbacks of a
// completed or failed purchase. The platform layer installs a real store; on a platform without one the
// HeadlessStore below lists a fixed catalogue and fails every purchase at once. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"

namespace Engine {

struct StoreProductMetadata {
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    std::string definitionId;
    bool availableToPurchase = false;
    StoreProductMetadata metadata;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// "PurchasingUnavailable", ...; "Unknown" for a value outside the list.
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

using StoreProductPtr = std::shared_ptr<const StoreProduct>;

class IStore {
public:
    virtual ~IStore() = default;

    virtual bool IsInitialized() const = 0;
    // The product of that store product id, nullptr when the store does not know it.
    virtual StoreProductPtr FindProduct(const std::string& productId) const = 0;
    // Starts a purchase; its end arrives through OnPurchaseCompleted or OnPurchaseFailed (possibly before
    // this returns).
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Tells the store that a completed purchase's goods were handed over.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    Event<StoreProductPtr> OnPurchaseCompleted;
    Event<StoreProductPtr, PurchaseFailureReason> OnPurchaseFailed;
    Event<StoreProductPtr, PurchaseFailureDescription> OnPurchaseFailedDetailed;
};

// The store of a platform without an app store: initialised, it lists the catalogue it was given as
// available; money cannot be taken, so every purchase fails at once (PurchasingUnavailable, with the
// message NotPossibleMessage) and logs a line saying so.
class HeadlessStore final : public IStore {
public:
    static constexpr std::string_view NotPossibleMessage =
        "store purchases are not possible on this platform";

    explicit HeadlessStore(std::vector<StoreProduct> catalogue);

    bool IsInitialized() const override { return true; }
    StoreProductPtr FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string&) override {}

private:
    std::vector<StoreProductPtr> _catalogue;
};

}  // namespace Engine
