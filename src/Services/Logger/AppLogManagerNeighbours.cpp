#include "Services/Logger/AppLogManagerNeighbours.h"

#include <stdexcept>

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/SystemInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/Analytics/IAnalyticManager.h"

namespace Services::Logger {

namespace {

using Meta::AccountManager::AccountPrefsManager;

// "bug_report" and "send_feedback" by their numbers, until the analytics table names them.
constexpr auto BugReportEvent = static_cast<Analytics::AnalyticEventId>(58);
constexpr auto SendFeedbackEvent = static_cast<Analytics::AnalyticEventId>(59);

Meta::NetworkManager::GameNetworkManager* GameServer() {
    return dynamic_cast<Meta::NetworkManager::GameNetworkManager*>(Core::App::NetworkManager().get());
}

}  // namespace

LogUploadHeader AppLogManagerNeighbours::ReadHeader() {
    LogUploadHeader header;
    header.DeviceId = Engine::SystemInfo::DeviceUniqueIdentifier();
    header.Wallet = AccountPrefsManager::WalletAddress().value_or(std::string());
    header.RivuruvId = AccountPrefsManager::RivuruvId();
    header.AppVersion = Engine::Application::Version();
    header.DeviceName = Engine::SystemInfo::DeviceName();
    header.DeviceModel = Engine::SystemInfo::DeviceModel();
    header.SystemMemorySize = Engine::SystemInfo::SystemMemorySize();
    header.ImpostorsTier = "Normal";
    return header;
}

std::int64_t AppLogManagerNeighbours::CharacterId() {
    return AccountPrefsManager::IsPlayerLogined() ? AccountPrefsManager::RivuruvId() : 0;
}

Tasks::Task<void> AppLogManagerNeighbours::WaitForInternetReach() {
    auto network = Core::App::NetworkManager();
    if (!network) co_return;
    auto wait = network->WaitForInternetReach();
    co_await std::move(wait);
}

Tasks::Task<void> AppLogManagerNeighbours::SendUserReviewAsync(std::string message) {
    auto network = Core::App::NetworkManager();  // kept alive for the call
    auto* server = dynamic_cast<Meta::NetworkManager::GameNetworkManager*>(network.get());
    if (server == nullptr) throw std::logic_error("LogManager SendUserReviewAsync without a game server connection");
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
    return ips.empty() ? std::string() : ips.front();
}

}  // namespace Services::Logger
