#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"
#include "Meta/NetworkManager/Handlers/OnlineRoomsHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::RpcErrorCode;
using GameShared::Room::Data::PackedPosition;
using GameShared::Room::Data::RoomPlayerFullInfo;
using GameShared::User::Data::CharacterAnimationType;

class OnlineRoomsHandlerTest : public HandlerCallFixture {
public:
    Meta::NetworkManager::OnlineRoomsHandler<FakeRpcCalls> rooms{calls};
};

Records::JoinArenaResponse ArenaAnswer() {
    Records::JoinArenaResponse answer;
    answer.Result.RoomId = "arena-7";
    answer.Result.OnlineCount = 12;
    answer.Result.RoomPlayer.RoomPlayerId = 3;
    return answer;
}

RoomPlayerFullInfo Player(const char* name, std::int64_t id) {
    RoomPlayerFullInfo player;
    player.Name = name;
    player.RivuruvId = id;
    return player;
}

GameShared::Pvp::Data::PvpHistoryEntry Fight(std::int64_t winner, std::int64_t loser) {
    GameShared::Pvp::Data::PvpHistoryEntry entry;
    entry.SetWinnerRivuruvId(winner);
    entry.SetLooserRivuruvId(loser);
    return entry;
}

Records::SetRoomTransformRequest Transform(PackedPosition position, std::uint8_t angle) {
    Records::SetRoomTransformRequest request;
    request.Position = position;
    request.ViewAngle = angle;
    return request;
}

using Case = HandlerCase<OnlineRoomsHandlerTest>;

std::vector<Case> Cases() {
    Records::PvpUseSkillRequest skill;  // the id stays nil
    skill.SkillIndex = 7;
    Records::PvpSendInviteRequest invite;
    invite.RivuruvId = 9'000'000'000;
    invite.PlayerStrategyName = "deck-a";
    Records::StartPvpRequest start;
    start.RivuruvId = 42;
    start.PlayerStrategyName = "mine";
    start.OtherStrategyName = "theirs";
    Records::GetRoomPlayersInfoRequest players;
    players.RoomPlayersIds = std::vector<std::uint16_t>{5, 2};
    Records::PlayerRoomAnimationRequest animation;
    animation.Animation = CharacterAnimationType::Action_4_Protect;
    Records::GetPvpHistoryRequest history;
    history.RivuruvId = 77;
    Records::PvpSendChatRequest phrase;
    phrase.Message = "pvp/phrase_taunt";

    return {
        {"JoinArena", "JoinArenaCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             f.Answer("JoinArenaCommand", ArenaAnswer());
             EXPECT_EQ(WireOf(f.Await(f.rooms.JoinArenaAsync())), WireOf(ArenaAnswer().Result));
         }},
        {"JoinSect", "JoinSectCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             Records::JoinSectResponse answer;
             answer.Result.RoomId = "coven-1";
             answer.Result.OnlineCount = 4;
             f.Answer("JoinSectCommand", answer);
             const auto joined = f.Await(f.rooms.JoinSectAsync());
             EXPECT_EQ(joined.RoomId, "coven-1");
             EXPECT_EQ(joined.OnlineCount, 4);
         }},
        {"LeaveAnyRoom", "LeaveAnyRoomCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) { f.Await(f.rooms.LeaveAnyRoomAsync()); }},
        {"RoomPlayersInTheServersOrder", "GetRoomPlayersInfoCommand", Sends(players),
         [](auto& f) {
             Records::GetRoomPlayersInfoResponse answer;
             answer.RoomPlayersInfo =
                 std::vector<RoomPlayerFullInfo>{Player("two", 2), Player("five", 5), Player("stranger", 9)};
             f.Answer("GetRoomPlayersInfoCommand", answer);
             const auto got = f.Await(f.rooms.GetRoomPlayersInfoAsync({5, 2}));
             ASSERT_EQ(got.size(), 3u);
             EXPECT_EQ(got[0].Name, "two");
             EXPECT_EQ(got[1].Name, "five");
             EXPECT_EQ(got[2].RivuruvId, 9);
         }},
        {"RoomTransformKeepsThePackedPosition", "SetRoomTransformCommand",
         Sends(Transform(PackedPosition{300, 7, 65535}, 62)),
         [](auto& f) {
             f.Await(f.rooms.SetRoomTransformAsync(PackedPosition{300, 7, 65535}, 90.0f));
         }},
        {"RoomAnimation", "PlayerRoomAnimationCommand", Sends(animation),
         [](auto& f) {
             f.Await(f.rooms.PlayerRoomAnimationAsync(CharacterAnimationType::Action_4_Protect));
         }},
        {"PvpInvite", "PvpSendInviteCommand", Sends(invite),
         [](auto& f) { f.Await(f.rooms.SendPvpInviteAsync(9'000'000'000, "deck-a")); }},
        {"StartPvp", "StartPvpCommand", Sends(start),
         [](auto& f) { f.Await(f.rooms.StartPvpAsync(42, "mine", "theirs")); }},
        {"PvpSkillByIndexWithNilId", "PvpUseSkillCommand", Sends(skill),
         [](auto& f) { f.Await(f.rooms.UseSkillAsync(7)); }},
        {"LeavePvp", "LeaveAnyPvpCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) { f.Await(f.rooms.LeavePvpAsync()); }},
        {"PvpHistory", "GetPvpHistoryCommand", Sends(history),
         [](auto& f) {
             Records::GetPvpHistoryResponse answer;
             answer.LastPvp = std::vector{Fight(77, 5), Fight(6, 77)};
             f.Answer("GetPvpHistoryCommand", answer);
             const auto fights = f.Await(f.rooms.GetPvpHistoryAsync(77));
             ASSERT_EQ(fights.size(), 2u);
             EXPECT_EQ(fights[0].LooserRivuruvId(), 5);
             EXPECT_EQ(fights[1].WinnerRivuruvId(), 6);
         }},
        {"RunningFight", "GetPvpFullDataCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             Records::GetPvpFullDataResponse answer;
             answer.ActivePvp.emplace();
             answer.ActivePvp->NextRound = 3;
             f.Answer("GetPvpFullDataCommand", answer);
             const auto fight = f.Await(f.rooms.GetPvpFullDataAsync());
             ASSERT_TRUE(fight.has_value());
             EXPECT_EQ(fight->NextRound, 3u);
         }},
        {"NoRunningFightIsEmptyNotAnError", "GetPvpFullDataCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) { EXPECT_FALSE(f.Await(f.rooms.GetPvpFullDataAsync()).has_value()); }},
        {"PvpPhraseKey", "PvpSendChatCommand", Sends(phrase),
         [](auto& f) { f.Await(f.rooms.SendPvpChatMessageAsync("pvp/phrase_taunt")); }},
    };
}

TEST_F(OnlineRoomsHandlerTest, EachCallSendsItsCommandWithTheArgumentsAndGivesTheAnswersField) {
    RunCases(Cases());
}

TEST_F(OnlineRoomsHandlerTest, NoRoomPlayerIdsGiveAnEmptyListAtOnceWithoutACall) {
    auto call = rooms.GetRoomPlayersInfoAsync({});
    ASSERT_TRUE(call.IsCompleted());  // not a single frame stepped
    EXPECT_TRUE(std::move(call).Result().empty());
    EXPECT_TRUE(calls.Sent.empty());
}

TEST_F(OnlineRoomsHandlerTest, HeadingsArePackedWith365DegreesPerTurn) {
    const std::vector<std::pair<float, std::uint8_t>> headings = {
        {0.0f, 0},     {1.43f, 0},    {45.0f, 31},   {90.0f, 62},  {180.0f, 125},
        {270.0f, 188}, {360.0f, 251}, {365.0f, 255}, {-10.0f, 250}};
    for (const auto& [degrees, packed] : headings) {
        calls.Sent.clear();
        Await(rooms.SetRoomTransformAsync(PackedPosition{1, 2, 3}, degrees));
        ASSERT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(int(calls.RequestAt<Records::SetRoomTransformRequest>(0).ViewAngle), int(packed))
            << degrees;
    }
}

struct NotInRoomCase {
    const char* wireName;
    std::function<Tasks::Task<void>(Meta::NetworkManager::OnlineRoomsHandler<FakeRpcCalls>&)> call;
    bool quiet;  // writes no information lines either
};

TEST_F(OnlineRoomsHandlerTest, PlayerNotInRoomReachesTheCallerWithoutAnErrorLineWhereTheCallIgnoresIt) {
    using Handler = Meta::NetworkManager::OnlineRoomsHandler<FakeRpcCalls>;
    const std::vector<NotInRoomCase> cases = {
        {"SetRoomTransformCommand", [](Handler& h) { return h.SetRoomTransformAsync({}, 10.0f); }, true},
        {"PlayerRoomAnimationCommand",
         [](Handler& h) { return h.PlayerRoomAnimationAsync(CharacterAnimationType::TakeDamage); }, false},
        {"LeaveAnyRoomCommand", [](Handler& h) { return h.LeaveAnyRoomAsync(); }, false},
        {"GetPvpHistoryCommand", [](Handler& h) -> Tasks::Task<void> { co_await h.GetPvpHistoryAsync(1); },
         false},
        {"PvpSendChatCommand", [](Handler& h) { return h.SendPvpChatMessageAsync("pvp/hi"); }, false},
    };
    for (const NotInRoomCase& c : cases) {
        for (const RpcErrorCode code : {RpcErrorCode::PlayerNotInRoom, RpcErrorCode::NotEnoughResources}) {
            SCOPED_TRACE(std::string(c.wireName) + " " + GameShared::ToString(code));
            calls.Sent.clear();
            log->Clear();
            calls.Outcomes = {[code] { throw GameShared::ExceptionWithCode(code, "refused"); }};
            auto call = c.call(rooms);
            RunUntilDone(call);
            ASSERT_TRUE(call.IsCompleted());
            try {
                std::move(call).Result();
                ADD_FAILURE() << "no refusal";
            } catch (const GameShared::ExceptionWithCode& error) {
                EXPECT_EQ(error.Code, code);
            }
            EXPECT_EQ(calls.Sent.size(), 1u);  // a refusal is not sent again
            const bool ignored = code == RpcErrorCode::PlayerNotInRoom;
            EXPECT_EQ(log->Lines(Engine::LogType::Error),
                      ignored ? std::vector<std::string>{}
                              : std::vector<std::string>{std::string(c.wireName) +
                                                         ": refused (NotEnoughResources)"});
            EXPECT_EQ(log->Count(Engine::LogType::Log), c.quiet ? 0u : 1u);  // the sending line only
        }
    }
}

}  // namespace
}  // namespace NetworkTests
