// The double's answers to the shop's server calls, from its configuration root and kept in the account's
// progress as a server would: a recipe takes its input from the currencies and gives its output (and is kept
// among the offers' used recipes), an item with a price progression takes the price step of this period and
// gives its reward, a social network click gives the common reward once, a client gift is given once (kept in
// the received gifts), an ad reward once per its period, an offer shown is kept with its time; the VIP check
// answers the progress's subscription.

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <set>

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/User/Rpc/BuyItemWithPriceProgressionRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkRequest.h"
#include "Network/GameShared/User/Rpc/ClickOnSocialNetworkResponse.h"
#include "Network/GameShared/User/Rpc/GetClientGiftRequest.h"
#include "Network/GameShared/User/Rpc/SaveOfferShowRequest.h"
#include "Network/GameShared/User/Rpc/TakeRewardForAdRequest.h"
#include "Network/GameShared/User/Rpc/UseRecipeRequest.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::RpcErrorCode;
using Items = std::vector<GameShared::Config::ItemPair>;
using Currencies = Wire::List<GameShared::Config::ItemPair>;

// Returns a pointer into the list, so a caller can change the count in place; null means there is
// no entry with this id. The pointer is good only until the list grows, which is why the helpers
// below look it up again for each pair instead of keeping it.
GameShared::Config::ItemPair* Held(Currencies& currencies, const std::string& id) {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [&](const auto& pair) { return pair.Id.Str() == id; });
    return found == currencies.end() ? nullptr : &*found;
}

// An id with no entry counts as too little, even when the price asks for 0 of it. An empty price
// is held by anyone, because all_of is true for an empty range.
bool Holds(Currencies& currencies, const Items& price) {
    return std::all_of(price.begin(), price.end(), [&](const auto& pair) {
        const auto* held = Held(currencies, pair.Id.Str());
        return held && held->Count >= pair.Count;
    });
}

void Take(Currencies& currencies, const Items& price) {
    // Needs a Holds check on the same price first, with no change in between: the result of Held
    // is used here without a null test. An entry that falls to 0 stays in the list.
    for (const auto& pair : price) Held(currencies, pair.Id.Str())->Count -= pair.Count;
}

void Give(Currencies& currencies, const Items& items) {
    for (const auto& pair : items) {
        // Adds to the existing entry when there is one, so that an id keeps a single entry and
        // Held, which stops at the first match, sees the full amount. With 5 held, giving 3 makes
        // 8; with no entry, the pair is appended as it is.
        if (auto* held = Held(currencies, pair.Id.Str()))
            held->Count += pair.Count;
        else
            currencies.push_back(pair);
    }
}

Wire::DateTime Now() {
    // The cast brings the system clock's own tick to the tick of Wire::TimeSpan, the resolution
    // that the records carry.
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

// Returns a reference to the flag inside the progress, so the caller can both read the old value
// and set the new one through it.
bool& Clicked(GameShared::User::Data::SocialNetworkDto& social,
              GameShared::User::Data::SocialNetworkType type) {
    using Type = GameShared::User::Data::SocialNetworkType;
    switch (type) {
        case Type::Telegram:
            return social.TelegramClicked;
        case Type::X:
            return social.XClicked;
        case Type::Discord:
            return social.DiscordClicked;
        case Type::Youtube:
            return social.YoutubeClicked;
        case Type::Gate:
            return social.GateClicked;
        // Leaves the switch for the return below it, which also serves a value without a case, so
        // each path ends in a valid reference.
        case Type::Mexc:
            break;
    }
    return social.MexcClicked;
}

}  // namespace

std::optional<GameShared::User::Data::VipCategory> VipCategoryOf(
    const GameShared::User::Data::PlayerProgressDto& progress) {
    const auto& subscription = progress.SubscriptionData;
    // An active subscription decides alone; VipFromZyl is looked at only without one, and it may
    // itself be empty.
    if (subscription.ActiveSubscription) return subscription.ActiveSubscription->VipCategory;
    return subscription.VipFromZyl;
}

std::optional<Answer> LoopbackServer::Impl::ShopCall(const std::string& account, const CallInfo& call) {
    // Each name here needs its own branch below, except TakeRewardForAdCommand, which is what
    // remains at the end. A name added without a branch would be decoded as an ad request.
    static const std::set<std::string> commands{"UseRecipeCommand",
                                                "BuyItemWithPriceProgressionCommand",
                                                "ClickOnSocialNetworkCommand",
                                                "GetClientGiftCommand",
                                                "TakeRewardForAdCommand",
                                                "SaveOfferShowCommand",
                                                "CheckVipCommand"};
    // An empty optional says that the call is not one of the shop's, which differs from an Answer
    // holding an error: that one is a final reply.
    if (!commands.contains(call.CommandName)) return std::nullopt;
    // Progresses is read and changed here without taking the mutex, so the caller has to hold it,
    // as the accessors at the end do for themselves.
    const auto found = Progresses.find(account);
    // Before a progress exists there is no VIP.
    if (found == Progresses.end() && call.CommandName == "CheckVipCommand")
        return Reply(GameShared::Vip::Rpc::CheckVipResponse{});
    if (found == Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
    // References into the kept progress: each change below is at once the account's new state,
    // with no separate store step. Checks therefore come before changes.
    auto& progress = found->second;
    auto& currencies = progress.Inventory.Currency;
    if (call.CommandName == "CheckVipCommand") {
        GameShared::Vip::Rpc::CheckVipResponse response;
        response.VipCategory = VipCategoryOf(progress);
        response.GoldVipDays = progress.SubscriptionData.GoldVipDays;
        response.PlatinumVipDays = progress.SubscriptionData.PlatinumVipDays;
        return Reply(response);
    }
    // Handled before the configuration root is read, since a show needs nothing from it; for that
    // reason it has a try block of its own.
    if (call.CommandName == "SaveOfferShowCommand") {
        try {
            const auto request = RequestOf<GameShared::User::Rpc::SaveOfferShowRequest>(call);
            auto& shows = progress.OfferData.OfferShows;
            // The time of the first show is kept and a repeat does not move it, while
            // OfferShowCalls takes each call. Two shows of one recipe leave one entry in
            // OfferShows and two in OfferShowCalls.
            if (std::none_of(shows.begin(), shows.end(),
                             [&](const auto& show) { return show.RecipeId == request.RecipeId; }))
                shows.push_back({request.RecipeId, Now()});
            OfferShowCalls.push_back(request.RecipeId.Str());
        } catch (const std::exception& error) {
            return Fail(RpcErrorCode::UnhandledException, error.what());
        }
        return Reply(GameShared::EmptyResponse{});
    }
    try {
        // Read anew for each call, so a changed ConfigRoot counts from the next call on. A root
        // that cannot be read comes back empty, and the lookups below then end in NotFound.
        const auto root = ReadConfigRoot(ConfigRoot);
        if (call.CommandName == "UseRecipeCommand") {
            const auto request = RequestOf<GameShared::User::Rpc::UseRecipeRequest>(call);
            // Comes before the lookup and the payment, so a refused recipe changes neither the
            // progress nor the UsedRecipes log.
            if (RefuseRecipes) return Fail(RpcErrorCode::NotAllowed, "recipe refused");
            const auto recipe =
                std::find_if(root.Recipes.begin(), root.Recipes.end(),
                             [&](const auto& config) { return config.StaticId == request.RecipeId; });
            if (recipe == root.Recipes.end())
                return Fail(RpcErrorCode::NotFound, "no recipe " + request.RecipeId.Str());
            // The last check before the progress changes: a recipe that is unknown or too dear
            // leaves the currencies as they were.
            if (!Holds(currencies, recipe->Input.Items))
                return Fail(RpcErrorCode::NotEnoughResources, "short");
            Take(currencies, recipe->Input.Items);
            // A piece of equipment the recipe makes is owned as equipment, under the next free id.
            Items goods;
            for (const auto& pair : recipe->Output.Items) {
                GameShared::Config::IdLevel piece;
                // An output is equipment only if its id parses as an IdLevel and the root also has
                // an equipment record with that id. Parsing alone is not enough, as another kind
                // of item may have an id of the same shape.
                const bool isPiece =
                    GameShared::Config::IdLevel::TryParseFromString(pair.Id.Str(), piece) &&
                    std::any_of(root.Equipment.begin(), root.Equipment.end(),
                                [&](const auto& config) { return config.StaticId == piece; });
                if (!isPiece) {
                    goods.push_back(pair);
                    continue;
                }
                auto& owned = progress.Inventory.Equipment;
                // One above the highest id owned, or 1 with nothing owned. With ids 1 and 4 held,
                // an output of 2 pieces gets 5 and 6. The search runs again for each output pair,
                // so a further piece of the same recipe goes on at 7.
                std::uint32_t next = 1;
                for (const auto& held : owned) next = std::max(next, held.Id + 1);
                for (decltype(pair.Count) i = 0; i < pair.Count; ++i) owned.push_back({next++, piece});
            }
            // Only what is not equipment reaches the currencies; a piece was already added to the
            // owned equipment above.
            Give(currencies, goods);
            // The server's own log takes each successful use, of whichever account, whereas the
            // list in the progress below holds a recipe once.
            UsedRecipes.push_back(request.RecipeId.Str());
            auto& used = progress.OfferData.UsedRecipes;
            if (std::find(used.begin(), used.end(), request.RecipeId) == used.end())
                used.push_back(request.RecipeId);
            return Reply(GameShared::EmptyResponse{});
        }
        if (call.CommandName == "BuyItemWithPriceProgressionCommand") {
            const auto request = RequestOf<GameShared::User::Rpc::BuyItemWithPriceProgressionRequest>(call);
            const auto& items = root.ItemWithPriceProgression;
            const auto item = std::find_if(items.begin(), items.end(), [&](const auto& config) {
                return config.StaticId == request.ItemId;
            });
            // An empty progression is refused here because the step below is capped at size() - 1,
            // which would wrap round for size 0.
            if (item == items.end() || item->PriceProgression.empty())
                return Fail(RpcErrorCode::NotFound, "no item " + request.ItemId.Str());
            auto& states = progress.Inventory.ItemsWithPriceProgression;
            auto state = std::find_if(states.begin(), states.end(),
                                      [&](const auto& entry) { return entry.ItemId == request.ItemId; });
            if (state == states.end()) {
                // The first purchase of an item starts from zeros. The entry is added before the
                // price is checked, so it also stays when the purchase is then refused.
                states.push_back({request.ItemId, 0, 0});
                // push_back may move the elements and leave the old iterator invalid, so it is
                // taken again from the end.
                state = std::prev(states.end());
            }
            const auto period = GameShared::GameConstants::GetPeriodNumber(Now(), item->ProgressionPeriod);
            // The count belongs to the period of the last purchase; in another period the price
            // starts over at its first step.
            if (state->LastPeriodItemBuy != period) state->ItemBuyInPeriod = 0;
            // The number of purchases already made in the period picks the step, and the last step
            // repeats. With three prices, purchases one to three take steps 0, 1 and 2, and the
            // fourth stays at 2.
            const auto step = std::min<std::size_t>(static_cast<std::size_t>(state->ItemBuyInPeriod),
                                                    item->PriceProgression.size() - 1);
            const auto& price = item->PriceProgression[step].Items;
            if (!Holds(currencies, price)) return Fail(RpcErrorCode::NotEnoughResources, "short");
            Take(currencies, price);
            Give(currencies, item->Reward.Items);
            // Period and count move only after a paid purchase, so a refusal for lack of currency
            // does not bring the next price closer.
            state->LastPeriodItemBuy = period;
            ++state->ItemBuyInPeriod;
            return Reply(GameShared::EmptyResponse{});
        }
        if (call.CommandName == "ClickOnSocialNetworkCommand") {
            const auto request = RequestOf<GameShared::User::Rpc::ClickOnSocialNetworkRequest>(call);
            auto& clicked = Clicked(progress.SocialNetwork, request.SocialNetworkType);
            GameShared::User::Rpc::ClickOnSocialNetworkResponse response;
            // Taken from the flag before it is set below; in the other order the answer would say
            // that no reward was given.
            response.RewardGiven = !clicked;
            if (!clicked) Give(currencies, root.Common.RewardForSocialNetwork.Items);
            clicked = true;
            return Reply(response);
        }
        if (call.CommandName == "GetClientGiftCommand") {
            const auto request = RequestOf<GameShared::User::Rpc::GetClientGiftRequest>(call);
            const auto gift =
                std::find_if(root.ClientGifts.begin(), root.ClientGifts.end(),
                             [&](const auto& config) { return config.StaticId == request.StaticId; });
            if (gift == root.ClientGifts.end()) return Fail(RpcErrorCode::NotFound, "no gift");
            auto& received = progress.ReceivedClientGifts;
            // Received gifts are kept by id with no period, so a second request is refused for as
            // long as the progress lasts.
            if (std::find(received.begin(), received.end(), request.StaticId) != received.end())
                return Fail(RpcErrorCode::NotAllowed, "gift already received");
            Give(currencies, gift->Reward.Items);
            received.push_back(request.StaticId);
            return Reply(GameShared::EmptyResponse{});
        }
        // The one command left: the branches above have all returned, and other names were turned
        // away at the top.
        const auto request = RequestOf<GameShared::User::Rpc::TakeRewardForAdRequest>(call);
        const auto reward =
            std::find_if(root.AdWatchedRewards.begin(), root.AdWatchedRewards.end(),
                         [&](const auto& config) { return config.StaticId == request.RewardForAdId; });
        if (reward == root.AdWatchedRewards.end()) return Fail(RpcErrorCode::NotFound, "no ad reward");
        const auto period = GameShared::GameConstants::GetPeriodNumber(Now(), reward->Period);
        auto& states = progress.Inventory.AdRewardItems;
        auto state = std::find_if(states.begin(), states.end(),
                                  [&](const auto& entry) { return entry.ItemId == request.RewardForAdId; });
        // Compares period numbers, not elapsed time: a reward taken at the end of one period can
        // be taken again as soon as the next number begins.
        if (state != states.end() && state->LastPeriodItemGet == period)
            return Fail(RpcErrorCode::NotAllowed, "ad reward already taken in this period");
        if (state == states.end()) {
            // One entry per reward holds just the latest period; a later reward overwrites it
            // instead of adding another.
            states.push_back({request.RewardForAdId, period});
        } else {
            state->LastPeriodItemGet = period;
        }
        Give(currencies, reward->Reward.Items);
        return Reply(GameShared::EmptyResponse{});
    } catch (const std::exception& error) {
        // A request that does not decode ends here too, so the client gets an error answer with
        // the exception's text.
        return Fail(RpcErrorCode::UnhandledException, error.what());
    }
}

void LoopbackServer::SetRefuseRecipes(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseRecipes = refuse;
}

std::vector<std::string> LoopbackServer::UsedRecipes() const {
    // The copy is made under the lock, so the caller's list does not change while further calls
    // come in.
    std::lock_guard lock(_impl->Mutex);
    return _impl->UsedRecipes;
}

std::vector<std::string> LoopbackServer::OfferShowCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->OfferShowCalls;
}

std::optional<GameShared::User::Data::OfferDto> LoopbackServer::ProgressOffers(
    const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    // Progresses is keyed by the form that AccountKey gives, so an address has to go through it
    // before a lookup.
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second.OfferData;
}

std::vector<std::uint32_t> LoopbackServer::ProgressReceivedGifts(const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    // No progress and a progress without gifts look the same to the caller: both give an empty
    // list.
    if (found == _impl->Progresses.end()) return {};
    return {found->second.ReceivedClientGifts.begin(), found->second.ReceivedClientGifts.end()};
}

bool LoopbackServer::SetProgressVip(const std::string& address,
                                    std::optional<GameShared::User::Data::VipCategory> category,
                                    std::uint32_t goldDays, std::uint32_t platinumDays) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    // Nothing is created for an unknown address: the account needs its progress before a VIP can
    // be set.
    if (found == _impl->Progresses.end()) return false;
    auto& subscription = found->second.SubscriptionData;
    // The old subscription goes in either case. Without a category none replaces it, and
    // VipCategoryOf then falls back to VipFromZyl, which is left untouched here.
    subscription.ActiveSubscription.reset();
    if (category) {
        GameShared::User::Data::SubscriptionInfoDto active;
        active.TransactionId = "loopback";
        active.VipCategory = *category;
        subscription.ActiveSubscription = active;
    }
    subscription.GoldVipDays = goldDays;
    subscription.PlatinumVipDays = platinumDays;
    return true;
}

}  // namespace TestServer
