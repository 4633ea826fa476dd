#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace OnlineRoomsTests {

// The room server as the rooms code sees it: each call is noted ("invite 42 duel"); a call fails with the
// refusal code set for its name, and the running-fight query waits for `pvpAnswer` when it is held.
class FakeRoomsServer final : public Gameplay::Online::IOnlineRoomsServer {
public:
    std::vector<std::string> calls;
    // The name of a call ("join_arena", "leave", "transform", "animation", "invite", "start", "skill",
    // "history", "pvp") and the code that refuses it.
    std::vector<std::pair<std::string, GameShared::RpcErrorCode>> refusals;
    std::optional<std::string> failWithMessage;  // every call throws std::runtime_error with it
    std::optional<GameShared::Pvp::Data::PvpFullData> runningFight;
    // When set, the running-fight query waits for it.
    std::optional<Tasks::TaskCompletionSource<bool>> pvpGate;
    std::vector<GameShared::Pvp::Data::PvpHistoryEntry> history;

    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinArenaAsync() override {
        Call("join_arena");
        co_return GameShared::Room::Data::JoinRoomResult{};
    }
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinSectAsync() override {
        Call("join_sect");
        co_return GameShared::Room::Data::JoinRoomResult{};
    }
    Tasks::Task<void> LeaveRoomAsync() override {
        Call("leave");
        co_return;
    }
    Tasks::Task<std::vector<GameShared::Room::Data::RoomPlayerFullInfo>> GetRoomPlayersInfoAsync(
        std::vector<std::uint16_t>) override {
        Call("players_info");
        co_return std::vector<GameShared::Room::Data::RoomPlayerFullInfo>{};
    }
    Tasks::Task<void> SendRoomTransformAsync(GameShared::Room::Data::PackedPosition, float) override {
        Call("transform");
        co_return;
    }
    Tasks::Task<void> SendPlayerRoomAnimationAsync(GameShared::User::Data::CharacterAnimationType) override {
        Call("animation");
        co_return;
    }
    Tasks::Task<void> SendPvpInviteAsync(std::int64_t id, std::string strategy) override {
        Call("invite", std::to_string(id) + " " + strategy);
        co_return;
    }
    Tasks::Task<void> StartPvpAsync(std::int64_t id, std::string player, std::string other) override {
        Call("start", std::to_string(id) + " " + player + " " + other);
        co_return;
    }
    Tasks::Task<void> UsePvpSkillAsync(std::uint32_t index) override {
        Call("skill", std::to_string(index));
        co_return;
    }
    Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> GetPvpHistoryAsync(
        std::int64_t id) override {
        Call("history", std::to_string(id));
        co_return history;
    }
    Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> GetPvpFullDataAsync() override {
        Call("pvp");
        if (pvpGate) co_await pvpGate->Task();
        co_return runningFight;
    }

private:
    void Call(const std::string& name, const std::string& arguments = "") {
        calls.push_back(arguments.empty() ? name : name + " " + arguments);
        if (failWithMessage) throw std::runtime_error(*failWithMessage);
        for (const auto& [refused, code] : refusals)
            if (refused == name) throw GameShared::ExceptionWithCode(code);
    }
};

// The screens and late services of the rooms: each call noted in `calls`.
class FakeRoomsEnvironment final : public Gameplay::Online::IOnlineRoomsEnvironment {
public:
    std::vector<std::string> calls;
    // The arena entry popup's answer: whether its join button is pressed.
    bool pressJoin = false;
    // Run when the entry popup shows, before it answers (a player who heals meanwhile).
    std::function<void()> whileEntryPopupShows;
    std::vector<Gameplay::Online::PvpHistoryResult> shownWins;
    std::vector<Gameplay::Online::PvpHistoryResult> shownLosses;

    void HideCategories(::UI::uGUIManager::UICategory categories) override {
        calls.push_back("hide " + ::UI::uGUIManager::ToString(categories));
    }
    void SetLobbyNavigationNone() override { calls.push_back("navigation none"); }
    Tasks::Task<bool> ShowArenaEntryPopupAsync(std::function<bool()> isAvailable, std::uint32_t health,
                                               std::int64_t blood) override {
        calls.push_back("entry popup " + std::to_string(health) + " " + std::to_string(blood) + " " +
                        (isAvailable() ? "available" : "unavailable"));
        if (whileEntryPopupShows) whileEntryPopupShows();
        co_return pressJoin;
    }
    Tasks::Task<void> TryPlayStrategiesTutorialAsync() override {
        calls.push_back("tutorial");
        co_return;
    }
    Tasks::Task<void> RateUsIfNeededAsync() override {
        calls.push_back("rate us");
        co_return;
    }
    void ShowProfileToBattle(std::int64_t id, bool invited, const std::string& strategy) override {
        calls.push_back("profile " + std::to_string(id) + (invited ? " invited " : " invite ") + strategy);
    }
    Tasks::Task<void> RequestVipCategoriesAsync(std::vector<std::int64_t> ids) override {
        std::string text = "vip";
        for (auto id : ids) text += " " + std::to_string(id);
        calls.push_back(text);
        co_return;
    }
    std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t) const override {
        return std::nullopt;
    }
    void ShowPvpHistory(std::vector<Gameplay::Online::PvpHistoryResult> wins,
                        std::vector<Gameplay::Online::PvpHistoryResult> losses) override {
        calls.push_back("history popup");
        shownWins = std::move(wins);
        shownLosses = std::move(losses);
    }
};

// Static data of the rooms: start record (health 200, defence 30), a PvP turn of 15 s, the arena and the
// coven each asking 5 blood drops, and the skills fang:1, claw:2, mist:1.
inline std::shared_ptr<GameShared::Static::Statics> MakeRoomsStatics() {
    GameShared::Config::SharedConfigRoot root;
    root.UserStart.MaxHealth = 200;
    root.UserStart.Defence = 30;
    root.Pvp.TimeToStepSeconds = 15.0f;
    root.Pvp.TickPeriodSeconds = 1.0f;
    for (const char* id : {"room_arena", "room_sect"}) {
        GameShared::Config::RoomConfig room;
        room.StaticId = id;
        room.SpawnPoints = std::vector<GameShared::Config::RoomSpawnPoint>{{}};
        room.BoundsMin = {-50.0f, -5.0f, -50.0f};
        room.BoundsMax = {50.0f, 20.0f, 50.0f};
        room.TickPerSecond = 10;
        room.MaxCapacity = 20;
        room.MinimumPriceToEnter.Items = std::vector<GameShared::Config::ItemPair>{{"currency_blooddrop", 5}};
        root.Rooms.push_back(room);
    }
    for (auto [id, level] : std::vector<std::pair<const char*, int>>{{"fang", 1}, {"claw", 2}, {"mist", 1}}) {
        GameShared::Config::SkillConfig skill;
        skill.StaticId = id;
        skill.Level = level;
        root.Skills.push_back(skill);
    }
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(root);
    return statics;
}

// The dependencies of a rooms service whose server knows no running fight, for tests of its callers.
inline Gameplay::Online::OnlineRoomsManager::Dependencies RoomsWithoutFights(
    std::shared_ptr<Gameplay::Player::PlayerInfo> player) {
    Gameplay::Online::OnlineRoomsManager::Dependencies dependencies;
    dependencies.server = std::make_shared<FakeRoomsServer>();
    dependencies.environment = std::make_shared<FakeRoomsEnvironment>();
    dependencies.screens = std::make_shared<TestSupport::RecordingScreenOperations>();
    dependencies.playerInfo = std::move(player);
    dependencies.staticConfigs = MakeRoomsStatics();
    return dependencies;
}

}  // namespace OnlineRoomsTests
