// The double's rooms (arena and coven) and its scripted fights between two players: who is in which room,
// the pushes the others get, and a fight that the double decides round by round.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Pvp/Rpc/PvpRequests.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerAnimationMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerJoinMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerLeaveMessage.h"
#include "Network/GameShared/Room/Rpc/GetRoomPlayersInfoRequest.h"
#include "Network/GameShared/Room/Rpc/JoinRoomResponses.h"
#include "Network/GameShared/Room/Rpc/RoomPlayerRequests.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::MessageHeader;
using GameShared::MessageId;
using GameShared::RpcErrorCode;
namespace RoomData = GameShared::Room::Data;
namespace RoomMessage = GameShared::Room::Message;
namespace RoomRpc = GameShared::Room::Rpc;
namespace PvpData = GameShared::Pvp::Data;
namespace PvpMessage = GameShared::Pvp::Message;
namespace PvpRpc = GameShared::Pvp::Rpc;

// These numbers are the keys of Rooms, and RoomMembers takes the same ones from a test.
constexpr int ArenaRoom = 0;
constexpr int CovenRoom = 1;
// Used to size the damage, not to stop the fight: PlayRound ends it when a fighter's health
// reaches 0.
constexpr std::uint32_t FightRounds = 3;

GameShared::Guid RoomGuid(const std::string& id) {
    return GameShared::Guid::Parse(id);
}

// Searches all rooms, and since Join refuses an account that is already in one, there is at most
// one match. The member pointer goes into the room's Members and is good until that vector
// changes; when nothing is found it is left untouched.
ServerRoom* RoomOf(std::map<int, ServerRoom>& rooms, const std::string& account,
                   RoomMember** member = nullptr) {
    for (auto& [type, room] : rooms)
        for (auto& entry : room.Members)
            if (entry.Account == account) {
                if (member) *member = &entry;
                return &room;
            }
    return nullptr;
}

// The result points into the fights vector, so adding or erasing a fight can invalidate it. Side 0
// is the player who started the fight, and side is left untouched when there is no match.
ServerFight* FightOf(std::vector<ServerFight>& fights, const std::string& account, int* side = nullptr) {
    for (auto& fight : fights)
        for (int i = 0; i < 2; ++i)
            if (fight.Accounts[i] == account) {
                if (side) *side = i;
                return &fight;
            }
    return nullptr;
}

// The public face of a progress as rooms and fights show it.
RoomData::RoomPlayerFullInfo FullInfoOf(const GameShared::User::Data::PlayerProgressDto& progress) {
    RoomData::RoomPlayerFullInfo info;
    info.PowerLevel = progress.PowerLevel;
    // The optional parts of a progress need a concrete value here: a missing clan is shown as
    // Ghoul, the other missing parts as value-initialised ones.
    info.Clan = progress.Clan.value_or(GameShared::User::Data::RivuruvClan::Ghoul);
    info.Gender = progress.Gender.value_or(GameShared::User::Data::RivuruvGender{});
    info.Level = progress.Level;
    info.Name = progress.Name;
    info.Health = progress.Health;
    info.Customization = progress.Customization.value_or(GameShared::User::Data::RivuruvCustomization{});
    info.Sect = progress.Sect.value_or(GameShared::User::Data::RivuruvSect{});
    info.MaxHealth = progress.MaxHealth;
    info.AvatarId = progress.AvatarId;
    info.Mana = progress.Mana;
    info.PlayerProfileStatus = progress.PlayerProfileStatus;
    info.RivuruvId = progress.RivuruvId;
    std::vector<GameShared::Config::IdLevel> worn;
    // The deck drives the outer loop, so the pieces come out in deck order. A deck id with no
    // matching piece in the inventory is skipped.
    for (const auto id : progress.Inventory.EquipmentDeck)
        for (const auto& piece : progress.Inventory.Equipment)
            if (piece.Id == id) worn.push_back(piece.StaticId);
    info.Equipment = std::move(worn);
    // Others see the VIP look of a running subscription.
    if (const auto& active = progress.SubscriptionData.ActiveSubscription)
        info.VipCategory = active->VipCategory;
    return info;
}

// The PvP deck of that name, else the first PvP deck, else none.
std::vector<GameShared::Config::SkillId> PvpDeckOf(const GameShared::User::Data::PlayerProgressDto& progress,
                                                   const std::string& name) {
    // Remembers the fallback while the search for the name goes on. A deck of another type is
    // passed over even if its name matches.
    const GameShared::User::Data::NamedDeckDto* first = nullptr;
    for (const auto& deck : progress.Skills.Strategies) {
        if (deck.DeckType != GameShared::Config::DeckType::Pvp) continue;
        if (deck.Name == name) return std::vector<GameShared::Config::SkillId>(deck.Order);
        if (!first) first = &deck;
    }
    return first ? std::vector<GameShared::Config::SkillId>(first->Order)
                 : std::vector<GameShared::Config::SkillId>{};
}

// Rounds count from 1 and the deck repeats: with three skills, round 3 uses index 2 and round 4 is
// back at index 0. The check for an empty deck also keeps the modulo from dividing by zero.
std::optional<GameShared::Config::SkillId> SkillOfRound(const PvpData::PvpPlayerFullInfo& info,
                                                        std::uint32_t round) {
    if (info.DeckPvp.empty()) return std::nullopt;
    return info.DeckPvp[(round - 1) % info.DeckPvp.size()];
}

}  // namespace

// Turns frames queued per account into frames per session, keeping the queue order. The caller
// must hold Mutex and does the sending. A frame for an account without sessions is dropped, since
// the queue is cleared either way.
std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> LoopbackServer::Impl::TakeRoomPushesLocked() {
    std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> out;
    for (auto& [account, frame] : RoomPushes)
        for (auto& session : AccountSessionsLocked(account)) out.emplace_back(session, frame);
    RoomPushes.clear();
    return out;
}

namespace {

// What one call or one beat of the room clock changes, under the server's mutex.
class RoomWorld {
public:
    explicit RoomWorld(LoopbackServer::Impl& server) : _s(server) {}

    // Serializes at once, so the frame keeps the state of this moment even if the room or fight
    // changes before it is sent. It is just queued here; TakeRoomPushesLocked hands it out.
    template <class TPush>
    void PushTo(const std::string& account, const TPush& push) {
        _s.RoomPushes.emplace_back(account, Wire::Serialize(push));
    }
    // Callers that want the whole room pass an empty account name as the exception.
    template <class TPush>
    void PushToOthers(const ServerRoom& room, const std::string& except, const TPush& push) {
        for (const auto& member : room.Members)
            if (member.Account != except) PushTo(member.Account, push);
    }

    // Takes the account out of the room and tells the rest; false when it was not in it.
    bool Leave(ServerRoom& room, const std::string& account, RoomData::RoomLeaveReason reason) {
        // The id has to come from Remove, because the member is gone by the time the others are
        // told.
        const auto id = Remove(room, account);
        if (!id) return false;
        PushToOthers(room, account,
                     RoomMessage::RoomPlayerLeaveMessage(MessageHeader(MessageId::RoomPlayerLeaveMessage),
                                                         RoomGuid(room.Id), *id, reason));
        return true;
    }

    // The refusals come before the room is looked up, so a refused join neither creates a room nor
    // changes one. Being in either room, or in a fight, blocks joining both.
    Answer Join(const std::string& account, int type) {
        const auto progress = _s.Progresses.find(account);
        if (progress == _s.Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
        if (RoomOf(_s.Rooms, account)) return Fail(RpcErrorCode::PlayerAlreadyInRoom, "already in a room");
        if (FightOf(_s.Fights, account)) return Fail(RpcErrorCode::PlayerAlreadyInPvp, "in a fight");
        // Creates the room on its first join. Its id is made then and kept when the room empties
        // and fills again.
        auto& room = _s.Rooms[type];
        if (room.Id.empty()) {
            // The id has 36 characters plus the terminator, so 40 bytes are enough. The counter
            // fills the last group in hexadecimal: 1 gives 000000000001, 26 gives 00000000001a.
            char text[40];
            std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012x", ++_s.RoomCounter);
            room.Id = text;
        }
        RoomMember member;
        member.Account = account;
        // Counts up per room and is not handed back on leaving. It also sets the place below: id 1
        // stands at X 32768, id 2 at 33024, id 3 at 33280.
        member.Player.RoomPlayerId = room.NextPlayerId++;
        // Side by side along X around the middle of the room's bounds, on its floor.
        member.Player.Position.PackedX =
            static_cast<std::uint16_t>(32768 + 256 * (member.Player.RoomPlayerId - 1));
        member.Player.Position.PackedZ = 32768;
        room.Members.push_back(member);
        PushToOthers(room, account,
                     RoomMessage::RoomPlayerJoinMessage(MessageHeader(MessageId::RoomPlayerJoinMessage),
                                                        RoomGuid(room.Id), member.Player,
                                                        FullInfoOf(progress->second)));
        RoomData::JoinRoomResult result;
        result.RoomPlayer = member.Player;
        result.RoomId = room.Id;
        // Counted after the newcomer was added, so the first one in a room is told 1.
        result.OnlineCount = static_cast<std::int32_t>(room.Members.size());
        // Both rooms share one result and differ just in the response type that carries it.
        if (type == ArenaRoom) return Reply(RoomRpc::JoinArenaResponse{result});
        return Reply(RoomRpc::JoinSectResponse{result});
    }

    // Moves two players from a room into a fight. The refusals come first, so a refused start
    // leaves both where they were. The starter becomes side 0, and the fight is stored for
    // PlayRound, which Beat or PvpUseSkillCommand drives.
    Answer Start(const std::string& account, const PvpRpc::StartPvpRequest& request) {
        ServerRoom* room = RoomOf(_s.Rooms, account);
        if (!room) return Fail(RpcErrorCode::PlayerNotInRoom, "not in a room");
        const std::string other = AccountOfVampire(request.RivuruvId);
        // AccountOfVampire gives an empty string for an unknown vampire. Comparing room pointers
        // also refuses a player who is in the other room.
        if (other.empty() || RoomOf(_s.Rooms, other) != room)
            return Fail(RpcErrorCode::EnemyPlayerNotInRoom, "the other player is not in the room");
        if (FightOf(_s.Fights, account) || FightOf(_s.Fights, other))
            return Fail(RpcErrorCode::PlayerAlreadyInPvp, "already fighting");
        // Both leave the room; only the rest hear of it.
        const auto starterId = Remove(*room, account);
        const auto otherId = Remove(*room, other);
        // Both were removed before the first message is queued, so neither gets the other's leave
        // message. The reason tells the rest who started the fight and who was the target.
        for (const auto& [id, reason] : {std::pair{*starterId, RoomData::RoomLeaveReason::PvpStartInitiator},
                                         std::pair{*otherId, RoomData::RoomLeaveReason::PvpStartTarget}})
            PushToOthers(*room, {},
                         RoomMessage::RoomPlayerLeaveMessage(MessageHeader(MessageId::RoomPlayerLeaveMessage),
                                                             RoomGuid(room->Id), id, reason));

        // Read anew for each fight, so it follows the server's current ConfigRoot.
        const auto root = ReadConfigRoot(_s.ConfigRoot);
        ServerFight fight;
        fight.Accounts[0] = account;
        fight.Accounts[1] = other;
        // The starter's request names the decks of both sides; PvpDeckOf falls back when a name is
        // not found.
        const std::string strategies[2] = {request.PlayerStrategyName, request.OtherStrategyName};
        for (int i = 0; i < 2; ++i) {
            const auto& progress = _s.Progresses.at(fight.Accounts[i]);
            fight.Infos[i].RoomPlayerInfo = FullInfoOf(progress);
            fight.Infos[i].DeckPvp = PvpDeckOf(progress, strategies[i]);
            auto& state = fight.States[i];
            state.RivuruvId = progress.RivuruvId;
            // Both fighters begin with the configured start health, not the health in their
            // progress, or with 100 if the configuration gives none.
            state.Health = root.UserStart.MaxHealth > 0 ? root.UserStart.MaxHealth : 100;
            state.PersistentDefence = root.UserStart.Defence;
            // One zero per skill of the deck, so the list has the deck's length.
            state.LastRoundUsedSkill = std::vector<std::uint32_t>(fight.Infos[i].DeckPvp.size(), 0);
        }
        fight.Winner = _s.PvpStarterWins ? 0 : 1;
        // The winner takes the loser to 0 in the last round; the loser takes a third of that.
        const auto loserHealth = fight.States[1 - fight.Winner].Health;
        // Rounds up so that three hits are enough. With 100 health it is (100 + 2) / 3 = 34,
        // leaving 66, then 32, then 0; rounding down to 33 would leave 1 after the third round.
        fight.Damage[fight.Winner] = (loserHealth + FightRounds - 1) / FightRounds;
        // With 34 above this is 11. The lower bound of 1 matters when the winner's damage is below
        // 3 and the third would be 0.
        fight.Damage[1 - fight.Winner] = std::max<std::uint32_t>(1, fight.Damage[fight.Winner] / 3);
        fight.NextRoundAt = std::chrono::steady_clock::now() + _s.PvpRoundPeriod;
        // One message for both, with the starter first, so each player has to find their own side
        // in it.
        const PvpMessage::PvpStartedMessage started{MessageHeader(MessageId::PvpStartedMessage),
                                                    fight.Infos[0], fight.Infos[1]};
        // These pushes need fight.Accounts, so they must come before the fight is moved into the
        // list.
        PushTo(fight.Accounts[0], started);
        PushTo(fight.Accounts[1], started);
        _s.Fights.push_back(std::move(fight));
        return Reply(GameShared::EmptyResponse{});
    }

    // One round of the fight: the skills chosen (34), then each living fighter's skill use (31), First
    // first; the end (32) once one has no health left. False once the fight has ended.
    bool PlayRound(ServerFight& fight) {
        // NextRound moves on at once, while the messages of this round use the old number.
        const auto round = fight.NextRound++;
        PvpMessage::PvpSkillsSelectedMessage selected;
        selected.Header = MessageHeader(MessageId::PvpSkillsSelectedMessage);
        selected.Round = round;
        selected.StrategyRound = round;
        std::vector<PvpData::PvpEntitySkillSelected> entities;
        for (int i = 0; i < 2; ++i)
            entities.push_back({fight.States[i].RivuruvId, SkillOfRound(fight.Infos[i], round)});
        // An entry is sent for a fighter without a deck too, with no skill in it.
        selected.Entities = std::move(entities);
        PushToBoth(fight, selected);
        for (int attacker = 0; attacker < 2; ++attacker) {
            auto& target = fight.States[1 - attacker];
            // Takes no more than is left, so health stops at 0: with 32 left and 34 damage it
            // subtracts 32.
            target.Health -= std::min(target.Health, fight.Damage[attacker]);
            PvpMessage::PvpSkillUsedMessage used;
            used.Header = MessageHeader(MessageId::PvpSkillUsedMessage);
            // Both states are copied after the damage, so the message shows the result of the hit.
            used.Attacker = fight.States[attacker];
            used.Target = target;
            used.SkillId = SkillOfRound(fight.Infos[attacker], round);
            used.Round = round;
            // Runs on over both fighters and over the rounds; it is not reset when a round begins.
            used.SkillCounter = ++fight.SkillCounter;
            used.StrategyRound = round;
            PushToBoth(fight, used);
            // Returning here keeps a beaten fighter from striking back. With 100 health each, a
            // winning starter ends at 78 after two hits of 11, while a winning target has taken a
            // third hit first and ends at 67. The caller must record and erase the fight.
            if (target.Health == 0) {
                PushToBoth(fight, PvpMessage::PvpFinishedMessage{MessageHeader(MessageId::PvpFinishedMessage),
                                                                 fight.States[attacker].RivuruvId});
                return false;
            }
        }
        // Counted from now and not from the old due time, so a round played early by
        // PvpUseSkillCommand also delays the next timed one.
        fight.NextRoundAt = std::chrono::steady_clock::now() + _s.PvpRoundPeriod;
        return true;
    }

    // The fight must be an element of Fights itself, because it is matched by address and a copy
    // would match nothing. It is recorded before the erase, after which the caller's reference is
    // no longer valid.
    void EndFight(const ServerFight& fight) {
        _s.RecordFinishedFightLocked(fight);
        _s.Fights.erase(std::remove_if(_s.Fights.begin(), _s.Fights.end(),
                                       [&](const ServerFight& entry) { return &entry == &fight; }),
                        _s.Fights.end());
    }

    // The batches of every room with players, and the rounds of the fights that are due.
    void Beat() {
        for (auto& [type, room] : _s.Rooms) {
            // An empty room sends nothing and its tick stands still.
            if (room.Members.empty()) continue;
            RoomMessage::RoomBatchMessage batch;
            batch.Header = MessageHeader(MessageId::RoomBatchMessage);
            batch.RoomBatch.RoomId = RoomGuid(room.Id);
            batch.RoomBatch.Tick = ++room.Tick;
            std::vector<RoomData::RoomPlayer> players;
            for (const auto& member : room.Members) players.push_back(member.Player);
            batch.RoomBatch.RoomPlayers = std::move(players);
            // Goes to the whole room, so a player also gets their own position back.
            PushToOthers(room, {}, batch);
        }
        // A period of zero or less turns timed rounds off, leaving fights to PvpUseSkillCommand.
        // The room batches above are queued regardless.
        if (_s.PvpRoundPeriod.count() <= 0) return;
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < _s.Fights.size();) {
            // PlayRound runs just for a fight that is due, at most once per beat. After an erase
            // the next fight slides into index i, so the index must not advance then.
            if (_s.Fights[i].NextRoundAt <= now && !PlayRound(_s.Fights[i])) {
                _s.RecordFinishedFightLocked(_s.Fights[i]);
                _s.Fights.erase(_s.Fights.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
    }

    // An empty string means that no progress has this vampire; callers check for it.
    std::string AccountOfVampire(std::int64_t rivuruvId) const {
        for (const auto& [account, progress] : _s.Progresses)
            if (progress.RivuruvId == rivuruvId) return account;
        return {};
    }

private:
    // Copies the id before the erase, which invalidates the iterator.
    static std::optional<std::uint16_t> Remove(ServerRoom& room, const std::string& account) {
        const auto found = std::find_if(room.Members.begin(), room.Members.end(),
                                        [&](const RoomMember& member) { return member.Account == account; });
        if (found == room.Members.end()) return std::nullopt;
        const auto id = found->Player.RoomPlayerId;
        room.Members.erase(found);
        return id;
    }

    // Addresses the fighters by account, since Start took them out of their room.
    template <class TPush>
    void PushToBoth(const ServerFight& fight, const TPush& push) {
        PushTo(fight.Accounts[0], push);
        PushTo(fight.Accounts[1], push);
    }

    LoopbackServer::Impl& _s;
};

}  // namespace

// Answers a room or fight command, or gives std::nullopt for others. Joining and the two fight
// commands are handled first because they do not need the caller to be in a room. Pushes to other
// players are just queued here, so the reply does not wait for them.
std::optional<Answer> LoopbackServer::Impl::RoomCall(const std::string& account, const CallInfo& call) {
    RoomWorld world(*this);
    const auto& name = call.CommandName;
    if (name == "JoinArenaCommand") return world.Join(account, ArenaRoom);
    if (name == "JoinSectCommand") return world.Join(account, CovenRoom);
    if (name == "GetPvpFullDataCommand") {
        int side = 0;
        PvpRpc::GetPvpFullDataResponse response;
        // Without a fight the reply still succeeds, with ActivePvp left unset.
        if (const auto* fight = FightOf(Fights, account, &side)) {
            PvpData::PvpFullData data;
            std::vector<PvpData::PvpFullDataEntry> players;
            for (int i = 0; i < 2; ++i) players.push_back({fight->States[i], fight->Infos[i]});
            data.Players = std::move(players);
            data.NextRound = fight->NextRound;
            const auto left = fight->NextRoundAt - std::chrono::steady_clock::now();
            // The due time may already have passed, for example when timed rounds are off, so the
            // remaining time is held at zero.
            data.LeftTime =
                std::max(GameShared::TimeSpan{0}, std::chrono::duration_cast<GameShared::TimeSpan>(left));
            response.ActivePvp = std::move(data);
        }
        return Reply(response);
    }
    if (name == "PvpUseSkillCommand") {
        auto* fight = FightOf(Fights, account);
        if (!fight) return Fail(RpcErrorCode::PlayerNotInPvp, "not in a fight");
        // One call from either fighter plays the whole round for both sides. The fight pointer
        // must not be used after EndFight.
        if (!world.PlayRound(*fight)) world.EndFight(*fight);
        return Reply(GameShared::EmptyResponse{});
    }
    // Sorts out foreign commands before the membership check, which would otherwise refuse them
    // for players outside a room. A new room command has to be added here as well as below.
    const bool roomCommand = name == "LeaveAnyRoomCommand" || name == "SetRoomTransformCommand" ||
                             name == "PlayerRoomAnimationCommand" || name == "GetRoomPlayersInfoCommand" ||
                             name == "PvpSendInviteCommand" || name == "StartPvpCommand";
    if (!roomCommand) return std::nullopt;
    RoomMember* self = nullptr;
    ServerRoom* room = RoomOf(Rooms, account, &self);
    if (name == "LeaveAnyRoomCommand") {
        // Leaving while in no room is answered as a success and pushes nothing.
        if (room) world.Leave(*room, account, RoomData::RoomLeaveReason::Manual);
        return Reply(GameShared::EmptyResponse{});
    }
    if (!room) return Fail(RpcErrorCode::PlayerNotInRoom, "not in a room");
    try {
        if (name == "SetRoomTransformCommand") {
            const auto request = RequestOf<RoomRpc::SetRoomTransformRequest>(call);
            // Written through self into the stored member. Nothing is pushed now; the room sees
            // the move in the next batch from Beat.
            self->Player.Position = request.Position;
            self->Player.ViewDirection = request.ViewAngle;
            return Reply(GameShared::EmptyResponse{});
        }
        if (name == "PlayerRoomAnimationCommand") {
            const auto request = RequestOf<RoomRpc::PlayerRoomAnimationRequest>(call);
            // Queued at once for the others instead of waiting for a batch, and not echoed to the
            // sender.
            world.PushToOthers(*room, account,
                               RoomMessage::RoomPlayerAnimationMessage(
                                   MessageHeader(MessageId::RoomPlayerAnimationMessage), RoomGuid(room->Id),
                                   self->Player.RoomPlayerId, request.Animation));
            return Reply(GameShared::EmptyResponse{});
        }
        if (name == "GetRoomPlayersInfoCommand") {
            const auto request = RequestOf<RoomRpc::GetRoomPlayersInfoRequest>(call);
            std::vector<RoomData::RoomPlayerFullInfo> infos;
            // The infos follow the order of the requested ids. An id that is not in this room is
            // left out, so the reply can be shorter than the request.
            for (const auto id : request.RoomPlayersIds)
                for (const auto& member : room->Members)
                    if (member.Player.RoomPlayerId == id)
                        infos.push_back(FullInfoOf(Progresses.at(member.Account)));
            RoomRpc::GetRoomPlayersInfoResponse response;
            response.RoomPlayersInfo = std::move(infos);
            return Reply(response);
        }
        if (name == "PvpSendInviteCommand") {
            const auto request = RequestOf<PvpRpc::PvpSendInviteRequest>(call);
            const std::string other = world.AccountOfVampire(request.RivuruvId);
            if (other.empty() || RoomOf(Rooms, other) != room)
                return Fail(RpcErrorCode::EnemyPlayerNotInRoom, "the invited player is not in the room");
            if (FightOf(Fights, other))
                return Fail(RpcErrorCode::PlayerAlreadyInPvp, "the invited player fights");
            // An invite is just this push: nothing is stored, and Start does not ask whether one
            // was sent.
            PvpMessage::PvpInviteMessage invite;
            invite.Header = MessageHeader(MessageId::PvpInviteMessage);
            invite.RivuruvId = Progresses.at(account).RivuruvId;
            invite.PlayerStrategyName = request.PlayerStrategyName;
            world.PushTo(other, invite);
            return Reply(GameShared::EmptyRequest{});
        }
        // StartPvpCommand is the one name from the list above that is still left here.
        return world.Start(account, RequestOf<PvpRpc::StartPvpRequest>(call));
    } catch (const std::exception& error) {
        return Fail(RpcErrorCode::UnhandledException, error.what());
    }
}

// Arms a timer for one beat; its handler arms the next, so the clock runs until a wait ends with
// an error. The timer object is made on the first call and reused afterwards.
void LoopbackServer::Impl::StartRoomClock() {
    if (!RoomClock) RoomClock.emplace(Io);
    std::chrono::milliseconds period;
    {
        std::lock_guard lock(Mutex);
        // Read at each arming, so a changed period applies from the next wait. The floor of 10 ms
        // keeps a period of zero from looping without a pause.
        period = std::max(RoomBatchPeriod, std::chrono::milliseconds(10));
    }
    RoomClock->expires_after(period);
    RoomClock->async_wait([this](beast::error_code ec) {
        if (ec) return;  // cancelled by Stop
        std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> pushes;
        {
            std::unique_lock lock(Mutex);
            // While Stalled there are no batches and no timed rounds, but pushes queued by calls
            // are still taken and sent.
            if (!Stalled) RoomWorld(*this).Beat();
            pushes = TakeRoomPushesLocked();
        }
        // Sent after the lock is released, so sending does not hold up calls that need Mutex.
        for (auto& [to, push] : pushes) to->Send(std::move(push));
        StartRoomClock();
    });
}

void LoopbackServer::SetRoomBatchPeriod(std::chrono::milliseconds period) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RoomBatchPeriod = period;
}

// A fight keeps the due time it already has; the new period counts when the next one is set. Zero
// stops timed rounds.
void LoopbackServer::SetPvpRoundPeriod(std::chrono::milliseconds period) {
    std::lock_guard lock(_impl->Mutex);
    _impl->PvpRoundPeriod = period;
}

// Read when a fight starts, so running fights keep their winner.
void LoopbackServer::SetPvpStarterWins(bool starterWins) {
    std::lock_guard lock(_impl->Mutex);
    _impl->PvpStarterWins = starterWins;
}

// Changes an existing progress and returns false if the address has none. A customization is added
// just when missing, so one already set is kept.
bool LoopbackServer::SetProgressLook(const std::string& address, GameShared::User::Data::RivuruvClan clan,
                                     GameShared::User::Data::RivuruvGender gender,
                                     GameShared::User::Data::RivuruvSect sect, const std::string& name) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return false;
    found->second.Clan = clan;
    found->second.Gender = gender;
    found->second.Sect = sect;
    found->second.Name = name;
    if (!found->second.Customization) found->second.Customization.emplace();
    return true;
}

void LoopbackServer::SetNewProgressLook(GameShared::User::Data::RivuruvClan clan,
                                        GameShared::User::Data::RivuruvGender gender,
                                        GameShared::User::Data::RivuruvSect sect, const std::string& name) {
    std::lock_guard lock(_impl->Mutex);
    // Replaces an earlier look completely, so nothing of it remains. Existing progresses are not
    // touched.
    auto& look = _impl->NewProgressLook.emplace();
    look.Clan = clan;
    look.Gender = gender;
    look.Sect = sect;
    look.Name = name;
}

std::vector<std::string> LoopbackServer::RoomMembers(int roomType) const {
    std::lock_guard lock(_impl->Mutex);
    std::vector<std::string> accounts;
    // Uses find because indexing would create the room; one that nobody has joined gives an empty
    // list.
    if (const auto room = _impl->Rooms.find(roomType); room != _impl->Rooms.end())
        for (const auto& member : room->second.Members) accounts.push_back(member.Account);
    return accounts;
}

// Each pair has the starter first and the target second. Finished fights are erased, so they no
// longer appear.
std::vector<std::pair<std::string, std::string>> LoopbackServer::RunningFights() const {
    std::lock_guard lock(_impl->Mutex);
    std::vector<std::pair<std::string, std::string>> fights;
    for (const auto& fight : _impl->Fights) fights.emplace_back(fight.Accounts[0], fight.Accounts[1]);
    return fights;
}

}  // namespace TestServer
