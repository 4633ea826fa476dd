/*
 * Answers the chat's requests from app-wide objects found at each call, keeping only the
 * subscriptions manager itself. The two server requests cannot go on without the game network
 * manager, whereas time, nickname, icon and popup each have a fallback for a missing source. The
 * fallbacks log nothing and throw nothing, so a caller that cares has to look at the value it
 * gets.
 */
#include "Gameplay/Online/Chat/AppChatEnvironment.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Online::Chat {

AppChatEnvironment::AppChatEnvironment(std::shared_ptr<Shop::ISubscriptionsManager> subscriptions)
    : _subscriptions(std::move(subscriptions)) {}

// Being a coroutine, it meets a missing network manager inside its body, so the exception goes to
// the task's promise rather than straight out of the call. SendChatMessage works alike.
Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> AppChatEnvironment::GetChatHistory(
    GameShared::Chat::Data::ChatSource target) {
    co_return co_await Core::App::RequireGameNetwork()->GetChatHistory(target);
}

Tasks::Task<void> AppChatEnvironment::SendChatMessage(std::string message,
                                                      GameShared::Chat::Data::ChatSource target) {
    co_await Core::App::RequireGameNetwork()->SendChatMessage(std::move(message), target);
}

Wire::DateTime AppChatEnvironment::CurrentServerTime() const {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // The cast brings the system clock's tick to the unit of Wire::TimeSpan, as the return type
    // needs.
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

std::string AppChatEnvironment::PlayerNickname() const {
    const auto progress = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
    return progress ? std::string(progress->Name) : std::string();
}

std::string AppChatEnvironment::DecorateWithVipIcon(const std::string& name,
                                                    std::int64_t senderRivuruvId) const {
    // A missing manager becomes std::nullopt, so the name goes through the same formatting call
    // with or without one.
    const auto category = _subscriptions ? _subscriptions->GetVipCategory(senderRivuruvId) : std::nullopt;
    return Utils::AccountUtils::GetLocalizedTextWithSubscriptionIcon(name, category, false);
}

UI::ChatPopupView* AppChatEnvironment::ShowChatPopupView(std::shared_ptr<UI::ChatPopupViewModel> viewModel) {
    auto ui = Core::App::UIManager();
    if (!ui) return nullptr;
    return ui->ViewShow<UI::ChatPopupView, UI::ChatPopupViewModel>(UI::ChatPopupViewModel::ViewId,
                                                                   std::move(viewModel));
}

}  // namespace Gameplay::Online::Chat
