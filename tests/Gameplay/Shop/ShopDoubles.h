/*
 * Stands in for the store, the popup provider and the game environment around the shop, so that a
 * purchase can be played step by step within one thread of control. Calls are recorded in public
 * vectors, and the answers are public fields that a test sets before the call. The coroutines
 * finish without waiting for anything, while work passed to Post stays queued until RunPosted,
 * which lets a test look at the state before and after that pass. Grants and refreshes write to
 * the inventory of the player the test supplies.
 */
#pragma once
// The shop's doubles: a store that completes or fails on command, and an environment that records what
// the purchasing manager asks of the game around it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Purchasing.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/IPurchasingEnvironment.h"
#include "Gameplay/Shop/Providers/IPurchaseCompletedPopupProvider.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace ShopTests {

// A purchase-completed popup that records the products it was shown for.
class RecordingProvider final : public Gameplay::Shop::Providers::IPurchaseCompletedPopupProvider {
public:
    std::vector<std::string> shown;
    // The callback of the latest popup, which a test may call to close it. It can hold the product
    // that holds this provider, so it has to be cleared for the two to be released.
    std::function<void()> close;
    void Show(const Gameplay::Shop::Configs::IProductConfig& product,
              std::function<void()> onClose) override {
        shown.push_back(product.Id());
        close = std::move(onClose);
    }
};

// Starting a purchase just records the id. Nothing is bought until the test raises the outcome
// with Complete or Fail, or hands a verdict to the manager directly.
class FakeStore final : public Engine::IStore {
public:
    bool initialized = true;
    std::map<std::string, std::shared_ptr<const Engine::StoreProduct>> products;
    std::vector<std::string> initiated;

    // Adding an id again replaces its product with a new object, while pointers handed out earlier
    // keep the old one. The price text is the first four characters of the number: 0.99 is printed
    // as 0.990000 and becomes "$0.99". That gives two decimals for prices below 10.
    void Add(const std::string& id, bool available = true, double price = 0.99) {
        products[id] = std::make_shared<const Engine::StoreProduct>(
            Engine::StoreProduct{id, available, {price, "$" + std::to_string(price).substr(0, 4), "USD"}});
    }
    bool IsInitialized() const override { return initialized; }
    Engine::StoreProductPtr FindProduct(const std::string& id) const override {
        const auto found = products.find(id);
        return found == products.end() ? nullptr : found->second;
    }
    void InitiatePurchase(const std::string& id) override { initiated.push_back(id); }
    // Does nothing and leaves no record, so a test cannot tell from this store whether a purchase
    // was confirmed.
    void ConfirmPendingPurchase(const std::string&) override {}

    // An id that was never added reaches the listeners as a null product, and the same holds for
    // Fail.
    void Complete(const std::string& id) { OnPurchaseCompleted.Invoke(FindProduct(id)); }
    void Fail(const std::string& id,
              Engine::PurchaseFailureReason reason = Engine::PurchaseFailureReason::UserCancelled) {
        OnPurchaseFailed.Invoke(FindProduct(id), reason);
    }
};

class PurchasingEnvironmentDouble final : public Gameplay::Shop::IPurchasingEnvironment {
public:
    using Pairs = std::vector<Gameplay::Items::InventoryItemPair>;
    // One call of GiveReward, with notify as it was passed. The tests use the flag to tell a grant
    // with a toast from a silent one.
    struct Grant {
        Pairs items;
        bool notify = false;
    };
    struct Popup {
        Gameplay::Shop::PurchasePopupKind kind;
        std::string productId;
    };

    std::shared_ptr<Gameplay::Player::PlayerInfo> player;  // the grant lands in its inventory
    // Empty until a test calls Initialize on it. StaticData hands out its address, which is valid
    // as long as this environment lives.
    GameShared::Static::Statics statics;
    GameShared::Static::Core::InAppShopConfig clientConfig;
    // Never null from the start, and shared with whoever asks for it, so a test's later edits are
    // seen through pointers handed out before.
    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> progress =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    // The server's answers.
    std::optional<GameShared::RpcErrorCode> refuseRecipe;
    bool rewardGiven = true;
    // What the server holds after the recipe call was refused: a refresh puts it into the inventory.
    std::map<std::string, std::int32_t> serverInventory;

    std::vector<std::string> recipesUsed;
    std::vector<GameShared::User::Data::SocialNetworkType> clicks;
    int refreshes = 0;
    std::vector<Grant> grants;
    std::vector<std::string> toasts;
    std::vector<std::string> messages;
    std::vector<Popup> popups;
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
    std::vector<std::pair<std::string, std::function<void()>>> posted;
    std::vector<std::string> starterPacks;
    std::vector<std::string> usedOffers;

    // The id is recorded before the refusal, so a refused attempt shows up in recipesUsed too. The
    // price is not taken here. The co_return makes this a coroutine, so the exception goes to the
    // task's promise and not straight out of the call.
    Tasks::Task<void> UseRecipe(std::string recipeId) override {
        recipesUsed.push_back(recipeId);
        if (refuseRecipe) throw GameShared::ExceptionWithCode(*refuseRecipe, "refused");
        co_return;
    }
    Tasks::Task<bool> ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType type) override {
        clicks.push_back(type);
        co_return rewardGiven;
    }
    // Writes absolute counts, and just for the ids in serverInventory: with 5 blood listed, a
    // count of 2 becomes 5, and an item not listed keeps its count. The progress object is left as
    // it is, so a test changes that itself.
    Tasks::Task<void> RefreshPlayerProgress() override {
        ++refreshes;
        if (player)
            for (const auto& [id, count] : serverInventory)
                player->Inventory().GetItemOrCreate(id)->SetCount(count);
        co_return;
    }
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const override {
        return progress;
    }
    std::vector<GameShared::Nft::Data::ZylReward> ZylRewardsReceivedOnWallet() const override { return {}; }
    const GameShared::Static::Statics* StaticData() const override { return &statics; }
    GameShared::Static::Core::InAppShopConfig ClientConfig() const override { return clientConfig; }
    bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward) const override { return true; }
    float GetZylReward(GameShared::Nft::Data::ZylReward) const override { return 5.0f; }
    // Adds to the counts, so 3 blood granted to a player who holds 1 makes 4. Without a player the
    // grant is still recorded. The items are moved into the record, which therefore has to come
    // after the loop that reads them.
    Tasks::Task<void> GiveReward(Pairs items, bool notify) override {
        if (player)
            for (const auto& pair : items) {
                auto item = player->Inventory().GetItemOrCreate(pair.Id());
                item->SetCount(item->Count() + pair.Count());
            }
        grants.push_back({std::move(items), notify});
        co_return;
    }
    bool IsActiveAmulet(const std::string&) override { return false; }
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Gameplay::Items::InventoryItemPair&) override {
        return nullptr;
    }
    std::shared_ptr<const Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(
        const Gameplay::Items::InventoryItemPair&) override {
        return nullptr;
    }
    Tasks::Task<void> TryUpdateNftCard() override { co_return; }
    std::vector<std::string> StarterPacksToShow() override { return starterPacks; }
    // A null pack is recorded as an empty id, so the number of entries still equals the number of
    // calls.
    Tasks::Task<void> UseOffer(
        std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig> pack) override {
        usedOffers.push_back(pack ? pack->Id() : std::string());
        co_return;
    }
    void ShowToast(const std::string& term, float) override { toasts.push_back(term); }
    void ShowMessagePopup(const std::string& term) override { messages.push_back(term); }
    // Records the request and drops the callback, so nothing a caller expects to happen through it
    // will run here.
    void ShowPurchasePopup(Gameplay::Shop::PurchasePopupKind kind,
                           std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> product,
                           const std::string& buttonId, const std::string& windowId,
                           std::function<void()>) override {
        popups.push_back({kind, product ? product->Id() : std::string()});
        openedFrom.push_back(buttonId + " " + windowId);
    }
    std::vector<::Core::Purchases::InAppShopCategory> shopWindows;
    // "<button> <window>" of each shop window and purchase popup asked for.
    std::vector<std::string> openedFrom;
    std::vector<Gameplay::Shop::ShopWindowRequest> shopRequests;
    // The request is moved into the record last, because the lines before it still read its
    // fields.
    void ShowShopWindow(Gameplay::Shop::ShopWindowRequest request) override {
        shopWindows.push_back(request.defaultCategory);
        openedFrom.push_back(request.buttonId + " " + request.windowId);
        shopRequests.push_back(std::move(request));
    }
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.emplace_back(id, parameters);
    }
    // Queues the action without running it, which keeps the separation between the call that
    // grants and the pass that shows the popup. The id is there for tests to check what was
    // queued.
    void Post(std::string id, std::function<void()> action) override {
        posted.emplace_back(std::move(id), std::move(action));
    }
    // The next pass of the frame loop.
    void RunPosted() {
        // The queue is taken out before it is walked, because an action may call Post, and growing
        // the vector during the loop would invalidate its iterators. Actions posted meanwhile wait
        // for the next RunPosted.
        auto queued = std::move(posted);
        // A vector that was moved from is valid but has unspecified contents, so it is emptied
        // explicitly before new actions can be added.
        posted.clear();
        for (auto& [id, action] : queued) action();
    }
};

}  // namespace ShopTests
