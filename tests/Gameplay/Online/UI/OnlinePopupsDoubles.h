/*
 * Stands in for everything the online popups reach outside themselves, so a test can script what
 * comes back and read what was asked. Popup models call it through the environment interface:
 * clicks and requests land in public counters and lists, while player, picture, sect and
 * statistics are handed back from public fields that a test fills beforehand. A statistics request
 * answers from its field, or waits on the pending source when a test has set one, which lets a
 * test look at a popup before its first answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/TaskCompletionSource.h"

namespace OnlinePopupsTests {

// The online popups' outside world: a real player model, recorded clicks and requests, scripted answers.
class PopupsEnvironmentDouble final : public Gameplay::Online::UI::IOnlinePopupsEnvironment {
public:
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::vector<std::int64_t> profiles;
    int joins = 0;
    int faqs = 0;
    std::vector<std::string> imageRequests;
    std::shared_ptr<Engine::Sprite> picture;
    GameShared::Global::Data::GlobalStatisticsDto statistics;
    int statisticsRequests = 0;
    // Set: the requests wait for it.
    std::optional<Tasks::TaskCompletionSource<GameShared::Global::Data::GlobalStatisticsDto>> pending;
    Gameplay::Online::UI::PlayerSectLook sect;

    std::shared_ptr<Gameplay::Player::PlayerInfo> Player() override { return player; }
    std::string Translate(const std::string& term) override {
        // The returned templates keep their placeholders, so a test sees whether the caller filled
        // them: 200 and 5 give "Heal to 200 and bring 5 blood".
        if (term == Gameplay::Online::UI::PvPDestinationPopupViewModel::DescriptionKey)
            return "Heal to {0} and bring {1} blood";
        if (term == "popup/sect_statistics_title") return "Sect {0}";
        return term;
    }
    std::string NameWithVipIcon(const std::string& name,
                                std::optional<GameShared::User::Data::VipCategory> vip) override {
        // The category shows as its enum number, so Gold on "Newest" reads "Newest <vip 0>".
        return vip ? name + " <vip " + std::to_string(static_cast<int>(*vip)) + ">" : name;
    }
    std::string LocalDateTime(GameShared::DateTime time) override {
        return "t" + std::to_string(time.time_since_epoch().count());
    }
    void RequestImage(std::string hash, std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                      Tasks::CancellationToken token) override {
        // Recorded before the token is looked at, so a cancelled request still counts. The
        // callback runs inside this call, and receives null while no picture is set.
        imageRequests.push_back(hash);
        if (callback && !token.IsCancellationRequested()) callback(picture);
    }
    void ShowProfile(std::int64_t rivuruvId) override { profiles.push_back(rivuruvId); }
    void TryJoinArenaRoom() override { ++joins; }
    void ShowPvpHistoryFaq() override { ++faqs; }
    Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GetGlobalStatisticsAsync() override {
        ++statisticsRequests;
        if (pending) {
            // The task is a local of the coroutine, so it stays alive while the caller is
            // suspended on it.
            auto answer = pending->Task();
            co_return co_await std::move(answer);
        }
        co_return statistics;
    }
    Gameplay::Online::UI::PlayerSectLook PlayerSect() override { return sect; }
};

}  // namespace OnlinePopupsTests
