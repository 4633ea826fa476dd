// The double's own answers to the equipment, emote and spending calls of an account's progress: the worn
// set, the upgrade whose outcome the double decides, the developer grant and removal, the active emote,
// spending a currency and healing with blood, each kept in the progress as a server would.

#include <algorithm>
#include <exception>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::Config::IdLevel;
using GameShared::User::Data::PlayerProgressDto;
namespace Records = Network::RpcCommands::Records;

// Matches id and level together, so it answers whether a piece exists at that exact level; the
// upgrade uses it to probe the next one.
bool HasRecord(const GameShared::Config::SharedConfigRoot& root, const IdLevel& id) {
    return std::any_of(root.Equipment.begin(), root.Equipment.end(),
                       [&](const auto& config) { return config.StaticId == id; });
}

// Returns a pointer into the inventory list, or null for an unknown id. Adding or removing pieces
// can invalidate it, so it must not be kept across such a change.
GameShared::User::Data::EquipmentDynamicDto* FindPiece(PlayerProgressDto& progress, std::uint32_t id) {
    for (auto& piece : progress.Inventory.Equipment)
        if (piece.Id == id) return &piece;
    return nullptr;
}

// One above the highest id in use, starting at 1: pieces 1, 2 and 5 give 6, an empty inventory
// gives 1. Gaps are not filled, but the number of a removed highest piece can come up again.
std::uint32_t NextPieceId(const PlayerProgressDto& progress) {
    std::uint32_t next = 1;
    for (const auto& piece : progress.Inventory.Equipment) next = std::max(next, piece.Id + 1);
    return next;
}

}  // namespace

// Takes the price completely or not at all: false means no currency was changed. A currency may be
// spread over several entries, which are summed for the check and drained in order. Entries of 30
// and 20 with a price of 40 end as 0 and 10. Emptied entries stay in the list, and an empty price
// succeeds.
bool TakeAll(PlayerProgressDto& progress, const std::vector<GameShared::Config::ItemPair>& price) {
    auto& currency = progress.Inventory.Currency;
    const auto held = [&](const GameShared::Config::ItemPair& pair) {
        std::uint32_t count = 0;
        for (const auto& item : currency)
            if (item.Id == pair.Id) count += item.Count;
        return count >= pair.Count;
    };
    // This check has to finish before the loop below starts, or a shortage in a later pair would
    // leave the earlier ones already spent.
    if (!std::all_of(price.begin(), price.end(), held)) return false;
    for (const auto& pair : price) {
        auto remaining = pair.Count;
        for (auto& item : currency) {
            if (item.Id != pair.Id || remaining == 0) continue;
            // Taking no more than the entry holds keeps the subtraction from going below zero; the
            // rest comes from the following entries.
            const auto taken = std::min(remaining, item.Count);
            item.Count -= taken;
            remaining -= taken;
        }
    }
    return true;
}

// Handles six commands on the account's progress; each branch returns, and the code after the last
// one is SpendCurrencyCommand. Nothing is caught here, so an exception from decoding a request
// passes on to the caller. The call does not take Mutex itself.
std::optional<Answer> LoopbackServer::Impl::EquipmentCall(const std::string& account, const CallInfo& call) {
    const auto& name = call.CommandName;
    if (name != "SelectEquipmentDeckCommand" && name != "TryUpgradeEquipmentCommand" &&
        name != "CheatModifyEquipmentCommand" && name != "SelectEmoteDeckCommand" &&
        name != "SpendCurrencyCommand" && name != "UseBloodCommand")
        return std::nullopt;
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& progress = found->second;
    if (name == "SelectEquipmentDeckCommand") {
        // One flag refuses three commands, with DeckMismatch for the worn set and the emotes and
        // NotEnoughResources for upgrades. The developer grant, healing and spending ignore it.
        if (RefuseEquipmentChanges) return Fail(GameShared::RpcErrorCode::DeckMismatch, "worn set refused");
        const auto request = RequestOf<Records::SelectEquipmentDeckRequest>(call);
        // All ids are checked before the deck is replaced, so one unknown piece leaves the old
        // worn set whole.
        for (const auto id : request.EquipmentIds)
            if (!FindPiece(progress, id)) return Fail(GameShared::RpcErrorCode::NotFound, "no such piece");
        progress.Inventory.EquipmentDeck = request.EquipmentIds;
        return Reply(Records::EmptyResponse{});
    }
    if (name == "TryUpgradeEquipmentCommand") {
        if (RefuseEquipmentChanges)
            return Fail(GameShared::RpcErrorCode::NotEnoughResources, "upgrade refused");
        const auto request = RequestOf<Records::TryUpgradeEquipmentRequest>(call);
        auto* piece = FindPiece(progress, request.EquipmentId);
        if (!piece) return Fail(GameShared::RpcErrorCode::NotFound, "no such piece");
        const auto root = ReadConfigRoot(ConfigRoot);
        const auto level = piece->StaticId.Level;
        const auto& prices = root.PerkProgress.UpgradePriceByLevel;
        // Levels count from 1 and prices from 0, so level 2 pays prices[1] and needs a record for
        // level 3. The test for a level below 1 comes first because it protects both the cast and
        // the index that follows.
        if (level < 1 || static_cast<std::size_t>(level) > prices.size() ||
            !HasRecord(root, IdLevel(piece->StaticId.StaticId, level + 1)))
            return Fail(GameShared::RpcErrorCode::EquipmentMaxLevel, "no next level");
        // Copied because the draft, and the fuse if one is used, are appended to it; TakeAll can
        // then charge everything in one step.
        std::vector<GameShared::Config::ItemPair> price(prices[level - 1].Items.begin(),
                                                        prices[level - 1].Items.end());
        price.emplace_back(std::string(GameShared::GameConstants::CurrencyPerkDraft), 1);
        if (request.UseFuse)
            price.emplace_back(std::string(GameShared::GameConstants::CurrencyEquipmentFuse), 1);
        // The price is taken before the outcome is decided, so an upgrade that leaves the level
        // unchanged still costs it.
        if (!TakeAll(progress, price))
            return Fail(GameShared::RpcErrorCode::NotEnoughResources, "price not held");
        // The double decides: one level up unless a test set the outcome.
        std::int32_t next = UpgradeOutcomes.empty() ? level + 1 : UpgradeOutcomes.front();
        // Only an upgrade that was paid for uses up a queued outcome; the refusals above leave the
        // queue as it was.
        if (!UpgradeOutcomes.empty()) UpgradeOutcomes.pop_front();
        // An outcome without a configured record falls back to the present level: a queued 9 for a
        // level 2 piece with no level 9 record leaves it at 2, and the response says 2.
        if (!HasRecord(root, IdLevel(piece->StaticId.StaticId, next))) next = level;
        // The pointer is still good here, since TakeAll changes currencies and not the equipment
        // list.
        piece->StaticId.Level = next;
        Records::TryUpgradeEquipmentResponse response;
        response.NewEquipmentLevel = next;
        return Reply(response);
    }
    if (name == "CheatModifyEquipmentCommand") {
        const auto request = RequestOf<Records::CheatModifyEquipmentRequest>(call);
        Records::CheatModifyEquipmentResponse response;
        // Granting comes before removal, so a request with both picks the new id while the old
        // piece still counts, and an unknown piece to add ends the call before anything is
        // removed.
        if (request.EquipmentToAdd) {
            if (!HasRecord(ReadConfigRoot(ConfigRoot), *request.EquipmentToAdd))
                return Fail(GameShared::RpcErrorCode::NotFound, "no such equipment");
            const auto id = NextPieceId(progress);
            progress.Inventory.Equipment.push_back({id, *request.EquipmentToAdd});
            response.AddedEquipmentId = id;
        }
        // The id is removed from the worn set as well, so the deck does not name a piece that is
        // gone. Removing an id the account does not have changes nothing and still succeeds.
        if (request.EquipmentToRemove) {
            auto& pieces = progress.Inventory.Equipment;
            pieces.erase(
                std::remove_if(pieces.begin(), pieces.end(),
                               [&](const auto& piece) { return piece.Id == *request.EquipmentToRemove; }),
                pieces.end());
            auto& deck = progress.Inventory.EquipmentDeck;
            deck.erase(std::remove(deck.begin(), deck.end(), *request.EquipmentToRemove), deck.end());
        }
        return Reply(response);
    }
    if (name == "SelectEmoteDeckCommand") {
        if (RefuseEquipmentChanges) return Fail(GameShared::RpcErrorCode::DeckMismatch, "emote refused");
        const auto request = RequestOf<Records::SelectEmoteDeckRequest>(call);
        const auto& owned = progress.Inventory.Emotes;
        // As with the worn set, each emote must be owned before the active list is replaced.
        for (const auto& id : request.EmoteIds)
            if (std::find(owned.begin(), owned.end(), id) == owned.end())
                return Fail(GameShared::RpcErrorCode::NotFound, "emote not owned");
        progress.Inventory.EmotesDeck = request.EmoteIds;
        return Reply(Records::EmptyResponse{});
    }
    if (name == "UseBloodCommand") {
        // One blood drop a point of health, up to the maximum.
        const auto request = RequestOf<Records::UseBloodRequest>(call);
        if (!TakeAll(progress, {GameShared::Config::ItemPair("currency_blooddrop", request.CountToHeal)}))
            return Fail(GameShared::RpcErrorCode::NotEnoughResources, "not enough currency_blooddrop");
        // The full CountToHeal has been charged by now; the cap applies to the health alone. With
        // 90 of 100, healing 20 takes 20 drops and ends at 100.
        progress.Health = std::min(progress.Health + request.CountToHeal, progress.MaxHealth);
        return Reply(Records::EmptyResponse{});
    }
    // The name filter at the top leaves only SpendCurrencyCommand here.
    const auto request = RequestOf<Records::SpendCurrencyRequest>(call);
    if (!TakeAll(progress, {GameShared::Config::ItemPair(request.CurrencyId.Str(), request.Amount)}))
        return Fail(GameShared::RpcErrorCode::NotEnoughResources, "not enough " + request.CurrencyId.Str());
    return Reply(Records::EmptyResponse{});
}

void LoopbackServer::SetRefuseEquipmentChanges(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseEquipmentChanges = refuse;
}

// The value is the level the piece should end at, not a step. Outcomes are used in the order
// queued, one for each paid upgrade, whichever account makes it.
void LoopbackServer::QueueEquipmentUpgradeOutcome(std::int32_t level) {
    std::lock_guard lock(_impl->Mutex);
    _impl->UpgradeOutcomes.push_back(level);
}

// Builds a plain snapshot under the lock: owned pieces by id with their id and level as text, the
// worn ids in deck order, and the active emotes. Returns nullopt when the address has no progress.
std::optional<LoopbackServer::WornEquipment> LoopbackServer::ProgressEquipment(
    const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    WornEquipment equipment;
    for (const auto& piece : found->second.Inventory.Equipment)
        equipment.owned[piece.Id] = piece.StaticId.ToString();
    equipment.worn.assign(found->second.Inventory.EquipmentDeck.begin(),
                          found->second.Inventory.EquipmentDeck.end());
    for (const auto& id : found->second.Inventory.EmotesDeck) equipment.emotesDeck.push_back(id.Str());
    return equipment;
}

}  // namespace TestServer
