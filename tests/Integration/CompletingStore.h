#pragma once

// An app store for whole-client runs that takes the money for the products it is told to sell: it lists
// what the client's headless store lists, and a purchase of one of its products completes, as a store does
// once paid, followed at once by what the run does with a completed purchase (the double's grant, the game
// server's verdict). Every other purchase fails as on the headless store. Main thread.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Purchasing.h"

namespace IntegrationTests {

class CompletingStore final : public Engine::IStore {
public:
    using Completed = std::function<void(const Engine::StoreProductPtr&)>;

    CompletingStore(std::shared_ptr<Engine::IStore> listing, std::set<std::string> sold, Completed completed)
        : _listing(std::move(listing)), _sold(std::move(sold)), _completed(std::move(completed)) {
        _failed = _listing->OnPurchaseFailed.Subscribe(
            [this](Engine::StoreProductPtr product, Engine::PurchaseFailureReason reason) {
                OnPurchaseFailed.Invoke(std::move(product), reason);
            });
        _failedDetailed = _listing->OnPurchaseFailedDetailed.Subscribe(
            [this](Engine::StoreProductPtr product, Engine::PurchaseFailureDescription description) {
                OnPurchaseFailedDetailed.Invoke(std::move(product), std::move(description));
            });
    }

    bool IsInitialized() const override { return _listing->IsInitialized(); }
    Engine::StoreProductPtr FindProduct(const std::string& productId) const override {
        return _listing->FindProduct(productId);
    }
    void InitiatePurchase(const std::string& productId) override {
        auto product = FindProduct(productId);
        if (!product || !_sold.contains(productId)) {
            _listing->InitiatePurchase(productId);
            return;
        }
        paid.push_back(productId);
        OnPurchaseCompleted.Invoke(product);
        if (_completed) _completed(product);
    }
    void ConfirmPendingPurchase(const std::string&) override {}

    std::vector<std::string> paid;  // the completed purchases, in order

private:
    std::shared_ptr<Engine::IStore> _listing;
    std::set<std::string> _sold;
    Completed _completed;
    Engine::Subscription _failed;
    Engine::Subscription _failedDetailed;
};

}  // namespace IntegrationTests
