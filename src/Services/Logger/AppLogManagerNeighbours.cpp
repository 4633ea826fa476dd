/*
 * Answers the log service's questions by asking App, the saved account and the engine anew on each
 * call; the class keeps no state of its own. Facts for the header are gathered leniently: without
 * a player model or an analytics service the report still goes out, with those fields left blank
 * or at their initial values. Actions are stricter: the review and the feedback event need their
 * service, and its absence reaches the caller as an error.
 */
#include "Services/Logger/AppLogManagerNeighbours.h"

#include <stdexcept>

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Task.h"

namespace Services::Logger {

namespace {

using Meta::AccountManager::AccountPrefsManager;

constexpr auto BugReportEvent = Analytics::AnalyticEventId::BugReport;
constexpr auto SendFeedbackEvent = Analytics::AnalyticEventId::SendFeedback;

// A borrowed pointer, null without a game server: ownership stays with App, so use it at once and
// do not keep it across a co_await.
Meta::NetworkManager::GameNetworkManager* GameServer() {
    return Core::App::GameNetwork().get();
}

// Empty while the analytics service is not registered (a report may be sent during the start-up).
std::string AnalyticUserId() {
    try {
        // A service that is not registered shows itself as std::out_of_range, which becomes an
        // empty id below. Other exceptions pass through ReadHeader to its caller.
        auto analytics = Core::App::AnalyticManager();
        return analytics ? analytics->AnaliticId().value_or(std::string()) : std::string();
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace

LogUploadHeader AppLogManagerNeighbours::ReadHeader() {
    LogUploadHeader header;
    header.DeviceId = Engine::SystemInfo::DeviceUniqueIdentifier();
    header.Wallet = AccountPrefsManager::WalletAddress().value_or(std::string());
    header.RivuruvId = AccountPrefsManager::RivuruvId();
    header.DtoId = AccountPrefsManager::LoggedInProgressId();
    header.AnalyticId = AnalyticUserId();
    // Without a player model both counters keep the values of a fresh LogUploadHeader.
    if (const auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>()) {
        header.LoginCount = player->LoginCount();
        header.SessionNumber = player->SessionNumber();
    }
    header.AppVersion = Engine::Application::Version();
    header.DeviceName = Engine::SystemInfo::DeviceName();
    header.DeviceModel = Engine::SystemInfo::DeviceModel();
    header.SystemMemorySize = Engine::SystemInfo::SystemMemorySize();
    header.ImpostorsTier = "Normal";
    return header;
}

std::int64_t AppLogManagerNeighbours::CharacterId() {
    // ReadHeader reports the same id without this login check, so the two can differ while nobody
    // is logged in.
    return AccountPrefsManager::IsPlayerLogined() ? AccountPrefsManager::RivuruvId() : 0;
}

Tasks::Task<void> AppLogManagerNeighbours::WaitForInternetReach() {
    auto network = Core::App::NetworkManager();
    // With no network manager there is nothing to wait on: the upload goes ahead and the transfer
    // itself decides the outcome.
    if (!network) co_return;
    auto wait = network->WaitForInternetReach();
    co_await std::move(wait);
}

// The message is taken by value because the coroutine can outlive the caller's string.
Tasks::Task<void> AppLogManagerNeighbours::SendUserReviewAsync(std::string message) {
    auto server = Core::App::RequireGameNetwork();  // kept alive for the call
    Network::RpcCommands::SendUserReviewCommand::Request request;
    request.Message = std::move(message);
    auto send = server->Send<Network::RpcCommands::SendUserReviewCommand>(std::move(request));
    co_await std::move(send);
}

void AppLogManagerNeighbours::FireFeedbackEvent(bool isBug) {
    Core::App::AnalyticManager()->FireEvent(isBug ? BugReportEvent : SendFeedbackEvent, {});
}

std::string AppLogManagerNeighbours::MainHost() {
    auto* server = GameServer();
    if (server == nullptr) return {};
    const auto& ips = server->NetworkDataProvider().Ips();
    // The order of the configured list matters, since only its first entry is used. The result is
    // a copy, independent of the provider's list.
    return ips.empty() ? std::string() : ips.front();
}

}  // namespace Services::Logger
