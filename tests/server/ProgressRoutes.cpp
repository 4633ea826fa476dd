// The double's own progress per account: the selected progress and its creation from the
// configuration root's start.

#include <algorithm>
#include <exception>
#include <utility>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Global/Rpc/SetUserGameRatingRequest.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/GameShared/User/Rpc/UpgradePowerLevelRequest.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

// Fills the fields that need no configuration first, then overlays what the configuration root's
// start gives. If the root cannot be read, the progress still has its ids, level 1 and a location,
// so creation does not fail.
GameShared::User::Data::PlayerProgressDto NewProgress(const Bytes& configRoot, std::int64_t rivuruvId) {
    GameShared::User::Data::PlayerProgressDto progress;
    progress.ProgressId = "loopback-progress-" + std::to_string(rivuruvId);
    progress.RivuruvId = rivuruvId;
    progress.Level = 1;
    // The location to fall back on; it is replaced further down only when the root lists locations
    // and this one is not among them.
    std::string location(GameShared::GameConstants::FirstLocation);
    try {
        const auto root =
            Wire::Deserialize<GameShared::Config::SharedConfigRoot>(configRoot, Wire::ConfigRootOptions);
        const auto& start = root.UserStart;
        progress.Health = start.StartHealth;
        progress.MaxHealth = start.MaxHealth;
        // Mana has no separate start value here and begins full, unlike health, which may start
        // below its maximum.
        progress.Mana = start.MaxMana;
        bool hasFirst = false;
        for (const auto& item : start.Items.Items) {
            GameShared::Config::IdLevel piece;
            // Parsing as an id with a level is not enough to make an item equipment: the root's
            // equipment must also list that exact piece. An item that parses but is not listed
            // falls through to the emote and currency cases.
            const bool isPiece = GameShared::Config::IdLevel::TryParseFromString(item.Id.Str(), piece) &&
                                 std::any_of(root.Equipment.begin(), root.Equipment.end(),
                                             [&](const auto& config) { return config.StaticId == piece; });
            const bool isEmote = std::any_of(root.Emotes.begin(), root.Emotes.end(),
                                             [&](const auto& config) { return config.StaticId == item.Id; });
            if (isPiece) {
                // Ids within the inventory start at 1 and follow the order of the start items: the
                // first piece gets 1, the second 2. Two equal pieces therefore remain separate
                // entries.
                const auto id = static_cast<std::uint32_t>(progress.Inventory.Equipment.size() + 1);
                progress.Inventory.Equipment.push_back({id, piece});
            } else if (isEmote) {
                progress.Inventory.Emotes.push_back(item.Id);
            } else {
                // Whatever is neither a listed piece nor a listed emote is held as currency, and
                // only in this case is the item's count carried over.
                progress.Inventory.Currency.push_back(item);
            }
        }
        // Repeated ids become a count on one entry: the start skills a, b, a give a with count 2
        // and b with count 1.
        for (const auto& id : start.SkillsIds) {
            auto& skills = progress.Inventory.Skills;
            auto held =
                std::find_if(skills.begin(), skills.end(), [&](const auto& entry) { return entry.Id == id; });
            if (held == skills.end())
                skills.push_back({id, 1});
            else
                ++held->Count;
        }
        // The pairs hold pointers to the decks, so the decks are not copied for the loop. Both
        // strategies get the same name, and DeckType is what tells them apart.
        for (const auto& [deckType, deck] : {std::pair{GameShared::Config::DeckType::Pve, &start.DeckPve},
                                             std::pair{GameShared::Config::DeckType::Pvp, &start.DeckPvp}}) {
            // An empty start deck gives no strategy at all, not one with an empty order.
            if (deck->empty()) continue;
            GameShared::User::Data::NamedDeckDto strategy;
            strategy.Name = "Strategy 1";
            strategy.DeckType = deckType;
            strategy.Order = std::vector<GameShared::Config::SkillId>(deck->begin(), deck->end());
            progress.Skills.Strategies.push_back(strategy);
        }
        // Keeps the default location if the root knows it, else takes the first one listed. A root
        // without locations leaves the default in place.
        for (const auto& config : root.Locations) hasFirst = hasFirst || config.StaticId == location;
        if (!hasFirst && !root.Locations.empty()) location = root.Locations.front().StaticId;
    } catch (const std::exception&) {
        // A placeholder root: the defaults above.
    }
    // Stands after the try block so that a progress has one location even when the root could not
    // be read.
    progress.LocationsData.Locations.push_back({location, false});
    return progress;
}

// The glory fragments that reaching `level` costs by the configuration root (0 when it lists no such level).
std::uint32_t PowerLevelPrice(const Bytes& configRoot, std::uint32_t level) {
    // An unreadable root gives the same 0 as an unlisted level, and the caller's resource check
    // then passes with no fragments held.
    try {
        const auto root =
            Wire::Deserialize<GameShared::Config::SharedConfigRoot>(configRoot, Wire::ConfigRootOptions);
        for (const auto& config : root.PowerLevels)
            if (config.StaticId == level) return config.GloryFragments;
    } catch (const std::exception&) {
    }
    return 0;
}

// Adds an entry with count 0 when the currency is missing, so callers can read or add to the
// result directly. The reference points into the list and must not be kept across another addition
// to it.
GameShared::Config::ItemPair& Currency(GameShared::User::Data::PlayerProgressDto& progress,
                                       const std::string& id) {
    auto& list = progress.Inventory.Currency;
    for (auto& pair : list)
        if (pair.Id.Str() == id) return pair;
    return list.emplace_back(id, 0);
}

// Compressed only for a call that asks for it.
BodyForm AnswerForm(const CallInfo& call) {
    return call.UseCompression ? BodyForm::Lz4Block : BodyForm::Plain;
}

}  // namespace

// Answers the progress commands itself and hands the rest down a chain of handlers. It touches the
// state that the public methods below guard with Mutex but takes no lock, so it must be entered
// with that lock held.
std::optional<Answer> LoopbackServer::Impl::BuiltInCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName == "GetSelectedProgressCommand") {
        // Logged before the lookup, so a call that finds no progress is recorded too.
        ProgressCalls.push_back(call.CommandName + " " + account);
        const auto found = Progresses.find(account);
        if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
        GameShared::User::Rpc::GetSelectedProgressResponse response;
        response.Progress = found->second;
        return Reply(response, AnswerForm(call));
    }
    if (call.CommandName == "CreateNewProgressCommand") {
        ProgressCalls.push_back(call.CommandName + " " + account);
        if (Progresses.contains(account))
            return Fail(GameShared::RpcErrorCode::ProgressAlreadyExists, "the account has a progress");
        // The reference is to the stored entry, so the look written below lands in the stored
        // progress as well as in the answer. The id counter advances only past the duplicate
        // check, so a refused creation uses up no id.
        auto& progress = Progresses[account] = NewProgress(ConfigRoot, NextRivuruvId++);
        // The look is optional; without one the progress keeps what NewProgress left in these
        // fields.
        if (NewProgressLook) {
            progress.Clan = NewProgressLook->Clan;
            progress.Gender = NewProgressLook->Gender;
            progress.Sect = NewProgressLook->Sect;
            progress.Name = NewProgressLook->Name;
            // Ensures that a progress with a preset look also has a customization, without
            // replacing one that is already there.
            if (!progress.Customization) progress.Customization.emplace();
        }
        GameShared::User::Rpc::CreateNewProgressResponse response;
        response.SelectedProgress = progress;
        return Reply(response, AnswerForm(call));
    }
    if (call.CommandName == "UpgradePowerLevelCommand") {
        const auto found = Progresses.find(account);
        if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
        const auto request = Wire::Deserialize<GameShared::User::Rpc::UpgradePowerLevelRequest>(call.Request);
        auto& progress = found->second;
        // The test's switch is tested after the progress lookup, so an account without a progress
        // still gets ProgressNotFound.
        if (RefusePowerUpgrade)
            return Fail(GameShared::RpcErrorCode::NotEnoughPower, "power upgrade refused");
        // Levels are bought one at a time: at level 4 only a target of 5 is accepted, and both 4
        // and 6 are refused.
        if (request.TargetPowerLevel != progress.PowerLevel + 1)
            return Fail(GameShared::RpcErrorCode::NotEnoughPower, "not the next power level");
        // May add a glory entry with count 0, which stays even if the upgrade is then refused. The
        // price lookup below does not touch the progress, so the reference remains valid.
        auto& glory = Currency(progress, std::string(GameShared::GameConstants::CurrencyGloryFragments));
        const auto price = PowerLevelPrice(ConfigRoot, request.TargetPowerLevel);
        // Compared before the subtraction, so a refusal leaves count and level unchanged. With a
        // price of 120, holding 100 is refused, while 150 is accepted and leaves 30.
        if (glory.Count < price)
            return Fail(GameShared::RpcErrorCode::NotEnoughResources, "no glory fragments");
        glory.Count -= price;
        progress.PowerLevel = request.TargetPowerLevel;
        return Reply(GameShared::EmptyResponse{});
    }
    // Kills and lost battles share a branch because both report the health the player has left;
    // only a kill also names an enemy and a location.
    if (call.CommandName == "KillLocationEnemyCommand" || call.CommandName == "FailLocationBattleCommand") {
        const bool kill = call.CommandName == "KillLocationEnemyCommand";
        std::string enemy;
        std::string location;
        std::uint32_t healthLeft = 0;
        // The request is read before anything is changed, so a malformed one leaves the health,
        // the counters and the quests as they were.
        try {
            if (kill) {
                const auto request = RequestOf<GameShared::Location::Rpc::KillLocationEnemyRequest>(call);
                enemy = request.LocationEnemyId;
                location = request.LocationStaticId;
                healthLeft = request.HealthLeft;
            } else {
                healthLeft = RequestOf<GameShared::Location::Rpc::FailLocationBattleRequest>(call).HealthLeft;
            }
        } catch (const std::exception& error) {
            return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
        }
        const auto found = Progresses.find(account);
        if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
        found->second.Health = healthLeft;
        // Losses are counted one by one, but an enemy id enters the list only once, in the order
        // of first kills. The list is not split by account.
        if (!kill)
            ++LocationBattleLoses;
        else if (std::find(KilledLocationEnemies.begin(), KilledLocationEnemies.end(), enemy) ==
                 KilledLocationEnemies.end())
            KilledLocationEnemies.push_back(enemy);
        auto answer = Reply(GameShared::EmptyResponse{});
        // Quests move on with each accepted kill, including a repeated kill of an enemy already in
        // the list above.
        if (kill) answer.PushesAfter = QuestPushesAfterKill(location);
        return answer;
    }
    // Succeeds without a progress too; there is then simply no health to restore.
    if (call.CommandName == "RestartLocationCommand") {
        // A location started anew gives the player back their full health (a lost battle left none).
        if (const auto found = Progresses.find(account); found != Progresses.end())
            found->second.Health = found->second.MaxHealth;
        return Reply(GameShared::EmptyResponse{});
    }
    // The rating replaces the earlier one and nothing is accumulated. Like the battle reports, the
    // request is read before the progress is looked up.
    if (call.CommandName == "SetUserGameRatingCommand") {
        std::uint8_t rating = 0;
        try {
            rating = RequestOf<GameShared::Global::Rpc::SetUserGameRatingRequest>(call).Rating;
        } catch (const std::exception& error) {
            return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
        }
        const auto found = Progresses.find(account);
        if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
        found->second.UserGameRating = rating;
        return Reply(GameShared::EmptyResponse{});
    }
    // In this chain an empty result passes the call on, and the first answer ends the search. An
    // error made with Fail is an answer as well, so it stops the chain too. A new handler must
    // return nullopt for commands that are not its own, or it hides those after it.
    if (auto answer = EquipmentCall(account, call)) return answer;
    if (auto lair = LairCall(account, call)) return lair;
    if (auto look = CustomizationCall(account, call)) return look;
    if (auto quest = QuestCall(account, call)) return quest;
    if (auto dialog = DialogCall(account, call)) return dialog;
    if (auto shop = ShopCall(account, call)) return shop;
    if (auto lootbox = LootboxCall(account, call)) return lootbox;
    if (auto referral = ReferralCall(account, call)) return referral;
    if (auto checkIn = CheckInCall(account, call)) return checkIn;
    if (auto arcade = ArcadeCall(account, call)) return arcade;
    if (auto dungeon = DungeonCall(account, call)) return dungeon;
    if (auto chat = ChatCall(account, call)) return chat;
    if (auto room = RoomCall(account, call)) return room;
    if (auto unions = UnionCall(account, call)) return unions;
    if (auto statistics = StatisticsCall(account, call)) return statistics;
    if (auto rating = RatingCall(account, call)) return rating;
    if (auto mail = MailCall(account, call)) return mail;
    if (auto wallet = WalletCall(account, call)) return wallet;
    // The last handler's result is returned as it is, so nullopt from here tells the caller that
    // no built-in handler took the command.
    return SkillsCall(account, call);
}

// Takes effect from the next "UpgradePowerLevelCommand" and stays until it is set back.
void LoopbackServer::SetRefusePowerUpgrade(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefusePowerUpgrade = refuse;
}

// The optional keeps an account without a progress apart from one whose power level is 0.
std::optional<std::uint32_t> LoopbackServer::ProgressPowerLevel(const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second.PowerLevel;
}

std::optional<std::uint8_t> LoopbackServer::ProgressUserGameRating(const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second.UserGameRating;
}

std::optional<std::string> LoopbackServer::ProgressAvatarId(const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second.AvatarId.Str();
}

// Adds to an existing progress and never creates one: false means the account has none. A currency
// not yet held starts from 0, so giving 50 leaves 50.
bool LoopbackServer::GiveProgressCurrency(const std::string& address, const std::string& itemId,
                                          std::uint32_t count) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return false;
    Currency(found->second, itemId).Count += count;
    return true;
}

// Returns a copy made under the lock, so the test can go through it while the server goes on
// recording.
std::vector<std::string> LoopbackServer::KilledLocationEnemies() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->KilledLocationEnemies;
}

// Counts the lost battles of all accounts together, leaving out reports that were refused.
std::int32_t LoopbackServer::LocationBattleLoses() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->LocationBattleLoses;
}

std::optional<std::int64_t> LoopbackServer::ProgressRivuruvId(const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second.RivuruvId;
}

// Holds the select and create calls in order of arrival, refused ones included, each as the
// command name, a space and the account.
std::vector<std::string> LoopbackServer::ProgressCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->ProgressCalls;
}

}  // namespace TestServer
