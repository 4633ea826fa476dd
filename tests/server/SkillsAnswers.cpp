// The double's own answers to the skills calls of an account's progress: deck edits, merges, boosters and
// phrase books change the kept progress as a server would, drawing from the configuration root.

#include <algorithm>
#include <exception>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::Config::SkillId;
using GameShared::User::Data::PlayerProgressDto;
namespace Records = Network::RpcCommands::Records;

// Gives 0 both for a skill without an entry and for no copies, so callers can compare the result
// with a need directly.
std::uint32_t Held(const PlayerProgressDto& progress, const SkillId& id) {
    for (const auto& entry : progress.Inventory.Skills)
        if (entry.Id == id) return entry.Count;
    return 0;
}

// Adds (or, with a negative delta, removes) copies; an entry left at 0 goes.
void Change(PlayerProgressDto& progress, const SkillId& id, std::int64_t delta) {
    auto& skills = progress.Inventory.Skills;
    auto entry = std::find_if(skills.begin(), skills.end(), [&](const auto& e) { return e.Id == id; });
    if (entry == skills.end()) {
        // Removing copies of a skill that has no entry does nothing.
        if (delta > 0) skills.push_back({id, static_cast<std::uint32_t>(delta)});
        return;
    }
    // The sum is made in signed 64 bits and held at 0 before it goes back to unsigned: 3 copies
    // with a delta of -5 give 0, not a huge number.
    entry->Count = static_cast<std::uint32_t>(std::max<std::int64_t>(0, entry->Count + delta));
    if (entry->Count == 0) skills.erase(entry);
}

Answer SelectDeck(PlayerProgressDto& progress, const CallInfo& call) {
    const auto request = RequestOf<Records::SelectDeckRequest>(call);
    auto& strategies = progress.Skills.Strategies;
    // A deck is known by its type and name together, so two types may each have a deck of the same
    // name.
    auto stored = std::find_if(strategies.begin(), strategies.end(), [&](const auto& deck) {
        return deck.DeckType == request.DeckType && deck.Name == request.DeckName;
    });
    if (stored == strategies.end()) {
        GameShared::User::Data::NamedDeckDto deck;
        deck.Name = request.DeckName;
        deck.DeckType = request.DeckType;
        strategies.push_back(deck);
        // The iterator from the search is the old end and no longer valid after push_back, so it
        // is set to the new last deck.
        stored = std::prev(strategies.end());
    }
    // The sent order replaces the stored one whole; it is not merged with it.
    stored->Order = std::vector<SkillId>(request.Deck.begin(), request.Deck.end());
    return Reply(Records::EmptyResponse{});
}

// Level L of skill S takes one copy of level L - 1 (from level 3 on) and the level-L record's count of
// level-1 copies at the skill's rarity.
Answer Merge(PlayerProgressDto& progress, const CallInfo& call,
             const GameShared::Config::SharedConfigRoot& root) {
    const auto target = RequestOf<Records::MergeSkillsRequest>(call).TargetSkill;
    const auto skill = std::find_if(root.Skills.begin(), root.Skills.end(), [&](const auto& config) {
        return config.StaticId == target.StaticId && config.Level == target.Level;
    });
    // An upgrade record's StaticId is the level it leads to, so the target level selects the
    // record.
    const auto upgrade = std::find_if(
        root.SkillUpgrades.begin(), root.SkillUpgrades.end(),
        [&](const auto& config) { return static_cast<std::int32_t>(config.StaticId) == target.Level; });
    // byRarity below has five entries, for rarities 0 to 4; a higher rarity would read past its
    // end.
    if (skill == root.Skills.end() || upgrade == root.SkillUpgrades.end() || skill->Rarity > 4)
        return Fail(GameShared::RpcErrorCode::NotFoundSkill, "no such merge");
    const std::uint32_t byRarity[] = {upgrade->Common, upgrade->Uncommon, upgrade->Rare, upgrade->Mythical,
                                      upgrade->Legendary};
    const auto need = byRarity[skill->Rarity];
    const SkillId below(target.StaticId, target.Level - 1);
    const SkillId first(target.StaticId, 1);
    // For target level 2 the level below is level 1 itself, which the need already covers. For
    // target level 3 one copy of level 2 goes as well as the needed copies of level 1.
    const bool takesBelow = target.Level - 1 != 1;
    // Both needs are checked before the first Change, so a refused merge takes no copies.
    if ((takesBelow && Held(progress, below) == 0) || Held(progress, first) < need)
        return Fail(GameShared::RpcErrorCode::NotEnoughResources, "not enough copies");
    if (takesBelow) Change(progress, below, -1);
    Change(progress, first, -static_cast<std::int64_t>(need));
    Change(progress, target, 1);
    // Decks name a skill with its level, so they are moved to the merged one. Each entry of the
    // skill is replaced, in whichever deck and at whatever level it stood.
    for (auto& deck : progress.Skills.Strategies)
        for (auto& id : deck.Order)
            if (id.StaticId == target.StaticId) id = target;
    return Reply(Records::EmptyResponse{});
}

// Takes one of the item from the currencies; false when none is held.
bool Spend(PlayerProgressDto& progress, const std::string& itemId) {
    auto& currency = progress.Inventory.Currency;
    auto held =
        std::find_if(currency.begin(), currency.end(), [&](const auto& pair) { return pair.Id == itemId; });
    // An entry can stay in the list with count 0, so finding it does not prove that one is held;
    // without this test the unsigned count would wrap.
    if (held == currency.end() || held->Count == 0) return false;
    --held->Count;
    return true;
}

// The booster's cards are the root's booster skills in order, as many as a booster holds (at least one).
Answer OpenBooster(PlayerProgressDto& progress, const GameShared::Config::SharedConfigRoot& root) {
    // Paying comes first: with no booster held, nothing is drawn and the progress stays as it is.
    if (!Spend(progress, "currency_booster_1"))
        return Fail(GameShared::RpcErrorCode::NotEnoughResources, "no booster");
    Records::OpenBoosterResponse response;
    std::vector<SkillId> drawn;
    // A root that leaves SkillsInBooster at 0 still gives one card.
    const auto count = std::max<std::uint32_t>(1, root.SkillCommon.SkillsInBooster);
    // No chance is involved: the same root gives the same cards each time, so a test can name them
    // beforehand. With fewer booster skills than the count, the booster gives fewer cards.
    for (const auto& skill : root.Skills)
        if (skill.IsInBooster && drawn.size() < count) drawn.emplace_back(skill.StaticId, skill.Level);
    for (const auto& id : drawn) Change(progress, id, 1);
    response.Result = drawn;
    return Reply(response);
}

Answer OpenPhrasesBook(PlayerProgressDto& progress, const GameShared::Config::SharedConfigRoot& root) {
    if (!Spend(progress, "currency_poetry_book_1"))
        return Fail(GameShared::RpcErrorCode::NotEnoughResources, "no phrase book");
    Records::OpenPhrasesBookResponse response;
    std::vector<Wire::Text> drawn;
    const auto count = std::max<std::uint32_t>(1, root.SkillCommon.PhrasesInBook);
    // Takes the first phrases of the root in order. They go out in the answer alone; in the
    // progress only the spent book changes.
    for (const auto& phrase : root.Phrases)
        if (drawn.size() < count) drawn.push_back(phrase.StaticId);
    response.Result = drawn;
    return Reply(response);
}

}  // namespace

GameShared::Config::SharedConfigRoot ReadConfigRoot(const Bytes& configRoot) {
    try {
        // Has to be read with ConfigRootOptions, unlike the requests, which use the codec's
        // defaults.
        return Wire::Deserialize<GameShared::Config::SharedConfigRoot>(configRoot, Wire::ConfigRootOptions);
    } catch (const std::exception&) {
        return {};  // a placeholder root: nothing to draw from
    }
}

// Takes no lock although it changes the progress, so the caller must hold the mutex. An empty
// optional means that the call is not a skills call. Unlike ShopCall it catches nothing, so a
// request that does not decode throws out to the caller.
std::optional<Answer> LoopbackServer::Impl::SkillsCall(const std::string& account, const CallInfo& call) {
    const auto& name = call.CommandName;
    if (name != "SelectDeckCommand" && name != "MergeSkillsCommand" && name != "OpenBoosterCommand" &&
        name != "OpenPhrasesBookCommand")
        return std::nullopt;
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& progress = found->second;
    if (name == "SelectDeckCommand") {
        // Refused before the request is decoded, so the stored decks stay as they are.
        if (RefuseSkillChanges) return Fail(GameShared::RpcErrorCode::DeckMismatch, "deck refused");
        return SelectDeck(progress, call);
    }
    if (name == "MergeSkillsCommand") {
        if (RefuseSkillChanges) return Fail(GameShared::RpcErrorCode::NotEnoughResources, "merge refused");
        return Merge(progress, call, ReadConfigRoot(ConfigRoot));
    }
    if (name == "OpenBoosterCommand") return OpenBooster(progress, ReadConfigRoot(ConfigRoot));
    // The name test at the top leaves only OpenPhrasesBookCommand here.
    return OpenPhrasesBook(progress, ReadConfigRoot(ConfigRoot));
}

void LoopbackServer::SetRefuseSkillChanges(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseSkillChanges = refuse;
}

std::optional<std::vector<std::string>> LoopbackServer::StrategyOrder(const std::string& address,
                                                                      int deckType,
                                                                      const std::string& name) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    // An empty optional stands for no progress or no such deck; a deck that exists without skills
    // gives an empty list instead.
    if (found == _impl->Progresses.end()) return std::nullopt;
    for (const auto& deck : found->second.Skills.Strategies) {
        if (static_cast<int>(deck.DeckType) != deckType || deck.Name != name) continue;
        std::vector<std::string> ids;
        for (const auto& id : deck.Order) ids.push_back(id.ToString());
        return ids;
    }
    return std::nullopt;
}

}  // namespace TestServer
