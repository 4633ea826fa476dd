/*
 * Runs the offers of the shop: it builds them from the enabled configs, works out which are
 * already used up, and shows the rest one at a time as their conditions complete. A completed
 * offer enters _offerQueue, and ProcessNextOffer takes it out, checks it again and opens its
 * popup. The popup's hide callback then continues the queue, with _isShowingOffer marking that a
 * run is in progress. The shown and bought sets decide which starter packs the shop lists and
 * which may still pop up. The service must be owned by a shared_ptr, because its callbacks and
 * coroutines take weak or shared references to it.
 */
#include "Gameplay/Shop/OffersService.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/Offers/IOffersEnvironment.h"
#include "Gameplay/Shop/Offers/Offer.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Shop {

namespace {

using Offers::Offer;
using OfferType = ::Core::Purchases::OfferType;
using GameShared::Static::Core::ClientGiftStatic;

std::string UnknownOfferType(OfferType type) {
    return Engine::Format("Unknown offer type: {0}", static_cast<int>(type));
}

// The gift's items, each count multiplied (saturating at the 32-bit signed range).
std::vector<Items::InventoryItemPair> GiftItems(const ClientGiftStatic& gift, std::uint32_t multiplier) {
    std::vector<Items::InventoryItemPair> items;
    for (const auto& item : gift.Reward.Items) {
        // The product is computed in 64 bits and clamped before the cast: 2000000000 times 2 is
        // 4000000000, which becomes 2147483647 instead of a negative count.
        const auto count = std::min<std::uint64_t>(static_cast<std::uint64_t>(item.Count) * multiplier,
                                                   std::numeric_limits<std::int32_t>::max());
        items.emplace_back(item.Id.Str(), static_cast<std::int32_t>(count));
    }
    return items;
}

}  // namespace

// The order matters. The offers are built first, then the shown and bought sets are filled, then
// finished offers are deactivated using those sets. Subscribing comes last, so the completion
// handler cannot run on half-filled state.
OffersService::OffersService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.playerInfo) throw std::invalid_argument("OffersService needs the player model");
    if (!_dependencies.environment) throw std::invalid_argument("OffersService needs its environment");
    for (const auto& config : _dependencies.offerConfigs) {
        if (!config.IsEnabled) continue;
        // The catch is inside the loop, so a config whose Offer cannot be built costs only that
        // one offer.
        try {
            _offers.push_back(
                std::make_shared<Offer>(config, _dependencies.conditionFactory, _dependencies.statics.get()));
        } catch (const std::exception& error) {
            Engine::Debug::LogError(Engine::Format("OffersService the offer {0} (gift {1}) is skipped: {2}",
                                                   config.PurchaseId, config.GiftId, error.what()));
        }
    }
    UpdateStarterPacksState();
    DeactivateCompleteOffers();
    // The handler captures a plain this pointer, so these subscriptions must not outlive the
    // service; Dispose clears them.
    for (const auto& offer : _offers)
        _offerSubscriptions.push_back(offer->OnCompleteConditions.Subscribe(
            [this](Offer& completed) { OnOfferConditionsCompleted(completed); }));
}

OffersService::~OffersService() {
    Dispose();
}

// May be called more than once, as the destructor calls it again. The flag is set first, so a late
// completion or popup callback finds it and does nothing. The subscriptions go before the offers
// are disposed, so disposing an offer cannot call back into the service.
void OffersService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _offerSubscriptions.clear();
    _offerQueue.clear();
    for (const auto& offer : _offers) offer->Dispose();
}

// Without a subscriptions manager the player counts as having no VIP.
bool OffersService::IsVipFree() const {
    return _dependencies.subscriptions && _dependencies.subscriptions->HasVip();
}

// Without a tutorial manager every variable reads as false, so product offers then count as not
// yet shown.
bool OffersService::GetGlobalVariable(const std::string& id) const {
    return _dependencies.tutorialManager && _dependencies.tutorialManager->GetGlobalVariable(id);
}

// ---- state at start ----

void OffersService::UpdateStarterPacksState() {
    // Without player progress both sets start empty and every starter pack counts as neither shown
    // nor bought.
    if (const auto progress = _dependencies.environment->PlayerProgress()) {
        // try_emplace keeps the first show time if a recipe appears twice.
        for (const auto& show : progress->OfferData.OfferShows)
            _shownStarterPacks.try_emplace(show.RecipeId.Str(), show.ShowTime);
        for (const auto& recipe : progress->OfferData.UsedRecipes) _boughtStarterPacks.insert(recipe.Str());
    }
    const auto level = _dependencies.playerInfo->Level();
    for (const auto& offer : _offers) {
        if (offer->GetOfferType() != OfferType::StarterPack) continue;
        const auto& id = offer->PurchaseId();
        const bool bought = _boughtStarterPacks.contains(id);
        const bool shown = _shownStarterPacks.contains(id);
        // With a threshold of 10, a player at level 5 is early and sees the pack in the shop only
        // if it was shown before. At level 10 the pack is listed anyway and, if not yet shown, is
        // recorded as shown without a popup. A bought pack gets neither.
        const bool early = level < offer->AddToShopAfterLevel();
        if (!bought && (!early || shown)) AddShopVisibleOffer(offer, false);
        if (!bought && !shown && !early) SaveOfferShown(id).Forget();
    }
}

// Switches off offers that have nothing left to show. Each type keeps its own record: the shown
// and bought sets for starter packs, the player's received gifts for gifts, a global variable for
// products. An unknown type is logged and left as it is.
void OffersService::DeactivateCompleteOffers() {
    for (const auto& offer : _offers) {
        bool complete = false;
        switch (offer->GetOfferType()) {
            case OfferType::StarterPack:
                // Deactivating a shown pack does not remove it from _shopVisibleOffers, so it can
                // still be listed in the shop.
                complete = _shownStarterPacks.contains(offer->PurchaseId()) ||
                           _boughtStarterPacks.contains(offer->PurchaseId());
                break;
            case OfferType::Gift:
                complete = offer->GiftStatic() && IsGiftReceived(*offer->GiftStatic());
                break;
            case OfferType::Product:
                complete = GetGlobalVariable(offer->GlobalVariable());
                break;
            default:
                Engine::Debug::LogError(UnknownOfferType(offer->GetOfferType()));
                continue;
        }
        if (complete) offer->Deactivate();
    }
}

// Keeps at most one entry per purchase id, in order of first insertion. With replace the new offer
// takes over the existing place, so the shop order does not change; without it the earlier offer
// stays.
void OffersService::AddShopVisibleOffer(const OfferPtr& offer, bool replace) {
    const auto& id = offer->PurchaseId();
    const auto found = std::find_if(_shopVisibleOffers.begin(), _shopVisibleOffers.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    if (found == _shopVisibleOffers.end())
        _shopVisibleOffers.emplace_back(id, offer);
    else if (replace)
        found->second = offer;
}

// ---- the queue ----

void OffersService::ForceCheckConditions() {
    // Over a copy: a completion may show a popup whose callbacks reach the service.
    const auto offers = _offers;
    for (const auto& offer : offers) offer->ExecuteEventIfConditionsCompleted();
}

// Finds the shared owner of the offer by address, so the queue keeps it alive, and drops an offer
// that is already waiting. If A's popup is open when B completes, B only joins the queue and is
// shown once A's hide callback runs.
void OffersService::OnOfferConditionsCompleted(Offer& offer) {
    if (_disposed) return;
    const auto found = std::find_if(_offers.begin(), _offers.end(),
                                    [&](const OfferPtr& candidate) { return candidate.get() == &offer; });
    if (found == _offers.end()) return;
    if (std::find(_offerQueue.begin(), _offerQueue.end(), *found) != _offerQueue.end()) return;
    _offerQueue.push_back(*found);
    if (_isShowingOffer) return;
    // Set before processing starts, so an offer that completes while a popup is being opened is
    // queued instead of starting a second, nested run.
    _isShowingOffer = true;
    ProcessNextOffer();
}

// Holds the service weakly, so an open popup does not keep it alive, and does nothing once the
// service is disposed or gone.
std::function<void()> OffersService::NextOfferCallback() {
    return [weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && !self->_disposed) self->ProcessNextOffer();
    };
}

// Skips offers until one has something to do. Conditions were met when the offer was queued, but
// it may have been shown or received while waiting, so each case checks again. Inside the switch,
// continue moves on to the next queued offer. Returning after a popup leaves _isShowingOffer set,
// and the hide callback calls this method again.
void OffersService::ProcessNextOffer() {
    while (!_offerQueue.empty()) {
        // A copy of the shared pointer, because pop_front destroys the queue's own; the id
        // reference taken below relies on it.
        const auto offer = _offerQueue.front();
        _offerQueue.pop_front();
        switch (offer->GetOfferType()) {
            case OfferType::StarterPack: {
                const auto& id = offer->PurchaseId();
                if (_shownStarterPacks.contains(id)) continue;
                AddShopVisibleOffer(offer, true);
                if (_dependencies.playerInfo->Level() >= offer->AddToShopAfterLevel()) {
                    SaveOfferShown(id).Forget();
                    offer->Deactivate();
                    _isShowingOffer = false;
                    return;
                }
                ShowStarterPackView(id, NextOfferCallback());
                offer->Deactivate();
                return;
            }
            case OfferType::Gift:
                if (!offer->GiftStatic() || IsGiftReceived(*offer->GiftStatic())) continue;
                ShowGiftView(offer->GiftStatic(), NextOfferCallback());
                offer->Deactivate();
                return;
            case OfferType::Product:
                if (GetGlobalVariable(offer->GlobalVariable())) continue;
                // The variable is the record that this offer was shown. It is set before the popup
                // opens, so a repeat of the offer is already refused by the check above while the
                // popup is up.
                if (_dependencies.tutorialManager)
                    _dependencies.tutorialManager->SetGlobalVariable(offer->GlobalVariable(), true);
                ShowProductView(offer->PurchaseId(), offer->GlobalVariable(), NextOfferCallback());
                offer->Deactivate();
                return;
            default:
                Engine::Debug::LogError(UnknownOfferType(offer->GetOfferType()));
                continue;
        }
    }
    _isShowingOffer = false;
}

// ---- popups ----

void OffersService::ShowProductView(const std::string& productId, const std::string& offerId,
                                    std::function<void()> afterHideCallback) {
    const auto& module = _dependencies.inAppModuleConfig;
    // With no module the view gets a null config, but the callback is still passed on, since the
    // queue depends on it.
    _dependencies.environment->ShowProductView(module ? module->GetProductConfig(productId) : nullptr,
                                               offerId, std::move(afterHideCallback));
}

void OffersService::ShowStarterPackView(const std::string& id, std::function<void()> afterHideCallback) {
    // Recording happens here, so a caller that opens this view must not save the show itself.
    SaveOfferShown(id).Forget();
    const auto& module = _dependencies.inAppModuleConfig;
    _dependencies.environment->ShowStarterPackView(module ? module->GetStarterPackConfig(id) : nullptr,
                                                   std::move(afterHideCallback));
}

void OffersService::ShowGiftView(std::shared_ptr<const ClientGiftStatic> clientGiftStatic,
                                 std::function<void()> afterHideCallback) {
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the service.
    _dependencies.environment->ShowGiftView(shared_from_this(), std::move(clientGiftStatic),
                                            std::move(afterHideCallback));
}

// ---- server records ----

Tasks::Task<void> OffersService::SaveOfferShown(std::string id) {
    // The environment outlives the call even when the service ends meanwhile.
    const auto environment = _dependencies.environment;
    // Recorded locally before the co_await, so other checks see the pack as shown while the server
    // call is still running. Nothing after that point touches the service, which lets callers use
    // Forget. An earlier show time is overwritten.
    _shownStarterPacks[id] = environment->ServerNow();
    co_await environment->SaveOfferShow(std::move(id));
}

Tasks::Task<void> OffersService::UseOffer(
    std::shared_ptr<const Configs::StarterPackConfig> starterPackConfig) {
    if (!starterPackConfig) co_return;
    // Keeps the service alive across the co_await below, after which its members are used again.
    const auto self = shared_from_this();
    const auto id = starterPackConfig->Id();
    // A pack can be bought without having been shown, so its show is recorded first; a bought pack
    // therefore also has a show entry.
    if (!_shownStarterPacks.contains(id)) co_await SaveOfferShown(id);
    std::erase_if(_shopVisibleOffers, [&](const auto& entry) { return entry.first == id; });
    _boughtStarterPacks.insert(id);
    _dependencies.environment->ShowStarterPackPurchasedView(std::move(starterPackConfig));
}

std::vector<std::string> OffersService::StarterPacksToShow() const {
    std::vector<std::string> ids;
    for (const auto& entry : _shopVisibleOffers) ids.push_back(entry.first);
    return ids;
}

// Same order as StarterPacksToShow: both walk _shopVisibleOffers, so positions match as long as
// the list does not change between the two calls.
std::vector<OffersService::OfferPtr> OffersService::GetStarterPacksToShow() const {
    std::vector<OfferPtr> offers;
    for (const auto& entry : _shopVisibleOffers) offers.push_back(entry.second);
    return offers;
}

// Refuses a pack that is bought, shown or already listed in the shop. Returning true means the
// offer was handed to the queue; another popup may still be ahead of it.
bool OffersService::TryShowCustomTriggerStarterPack(const std::string& purchaseId) {
    if (_boughtStarterPacks.contains(purchaseId) || _shownStarterPacks.contains(purchaseId)) return false;
    if (std::any_of(_shopVisibleOffers.begin(), _shopVisibleOffers.end(),
                    [&](const auto& entry) { return entry.first == purchaseId; }))
        return false;
    const auto found = std::find_if(_offers.begin(), _offers.end(),
                                    [&](const OfferPtr& offer) { return offer->PurchaseId() == purchaseId; });
    // No offer carries the id: nothing is shown, the caller shows its own purchase popup.
    if (found == _offers.end()) return false;
    OnOfferConditionsCompleted(**found);
    return true;
}

// ---- gifts ----

bool OffersService::IsGiftReceived(const ClientGiftStatic& clientGiftStatic) const {
    const auto& received = _dependencies.playerInfo->ReceivedGifts();
    return std::find(received.begin(), received.end(), clientGiftStatic.StaticId) != received.end();
}

// Returns true if the gift was granted now or had been received before, in which case no second
// reward is given. Returns false for a null gift, an ad without a result, or a server error other
// than NotAllowed. NotAllowed is thrown on to the caller after the progress refresh.
Tasks::Task<bool> OffersService::TryGiveClientGift(std::shared_ptr<const ClientGiftStatic> gift,
                                                   bool watchAd) {
    if (!gift) co_return false;
    const auto self = shared_from_this();
    if (IsGiftReceived(*gift)) co_return true;
    std::optional<GameShared::User::Data::AdWatchedData> adWatchedData;
    if (watchAd) {
        adWatchedData = co_await _dependencies.environment->TryShowGiftAd();
        // Without ad data the claim ends before the server is asked, so the gift stays available
        // for another try.
        if (!adWatchedData) co_return false;
    }
    const bool adWatched = adWatchedData.has_value();
    // co_await is not allowed inside a catch block, so the exception is stored here and the
    // refresh runs after the handler.
    std::exception_ptr refused;
    bool notAllowed = false;
    try {
        co_await _dependencies.environment->GetClientGift(gift->StaticId, std::move(adWatchedData));
    } catch (const GameShared::ExceptionWithCode& error) {
        if (error.Code != GameShared::RpcErrorCode::NotAllowed) {
            Engine::Debug::LogError(error.what());
            co_return false;
        }
        notAllowed = true;
        refused = std::current_exception();
    }
    if (notAllowed) {
        Engine::Debug::Log(
            Engine::Format("Client gift {0} NotAllowed, refresh player progress", gift->StaticId));
        co_await _dependencies.environment->RefreshPlayerProgress();
        std::rethrow_exception(refused);
    }
    // Reached only when the server call succeeded. From here IsGiftReceived is true, so a later
    // call returns early and the queue skips this gift.
    _dependencies.playerInfo->AddReceivedGift(gift->StaticId);
    std::uint32_t multiplier = 1;
    // VIP players get the multiplier without an ad. With a multiplier of 2, an item count of 50
    // becomes 100. If the statics are absent or fail to load, the multiplier stays 1 and the gift
    // is still given, as the server has already accepted the claim.
    if (IsVipFree() || adWatched) {
        try {
            const auto& statics = _dependencies.statics;
            const auto common = statics ? statics->Get<GameShared::Static::Core::CommonStatic>() : nullptr;
            if (common) multiplier = common->AdWatchedRewardMultiplier;
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("OffersService no ad multiplier: ") + error.what());
        }
    }
    _dependencies.environment->GiveReward(GiftItems(*gift, multiplier));
    _dependencies.environment->FireEvent(
        Services::Analytics::AnalyticEventId::GiftReceived,
        {{Services::Analytics::AnaliticParameterId::GiftId, static_cast<std::int64_t>(gift->StaticId)}});
    co_return true;
}

}  // namespace Gameplay::Shop
