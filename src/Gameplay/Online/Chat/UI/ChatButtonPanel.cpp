/*
 * Switches between a main state and a timed hint state, driven by the chat service's events.
 * OnShow looks up the service, subscribes and fills in the current values; OnHide undoes the
 * subscriptions and listeners. An added line that passes the checks moves the panel to Hint, and
 * the timer, the close button or opening the chat brings it back to Main. SetState is the one
 * place that starts the timer.
 */
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"

#include <chrono>
#include <string>

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Online/Chat/ChatMessage.h"

namespace Gameplay::Online::Chat::UI {

namespace {

Utils::TimeSpan Seconds(float seconds) {
    return std::chrono::duration_cast<Utils::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

void ChatButtonPanel::Start() {
    UIElement::Start();
    _hintTime = Seconds(_hintSeconds);
    _started = true;
}

void ChatButtonPanel::OnShow() {
    // A panel shown before its first frame has not started yet.
    if (!_started) _hintTime = Seconds(_hintSeconds);
    // Looked up on each show and possibly null; the panel then shows no unread lines and its
    // container stays hidden.
    _chatService = GameplayFlow::TryGameplayService<IChatService>();
    if (_chatService) {
        _unreadChanged = _chatService->OnUnreadMessagesChanged.Subscribe(
            [this](std::int32_t count) { OnUnreadMessagesChange(count); });
        _added = _chatService->OnAddMessage.Subscribe(
            [this](ChatSource target, const std::shared_ptr<ChatMessage>& message) {
                OnAddedMessage(target, message);
            });
    }
    // The event reports changes only, so the present total is applied by hand once.
    OnUnreadMessagesChange(_chatService ? _chatService->UnreadMessages() : 0);
    for (const auto& button : _openChatButtons) {
        if (auto* live = button.Get()) {
            // Removing first keeps a repeated show from registering the same listener twice, which
            // would open the popup twice per click.
            live->OnClick().RemoveListener(_open);
            live->OnClick().AddListener(_open);
        }
    }
    for (const auto& button : _closeHintButton) {
        if (auto* live = button.Get()) {
            live->OnClick().RemoveListener(_closeHint);
            live->OnClick().AddListener(_closeHint);
        }
    }
    RefreshAvailable();
    // Without animation, and it also stops a hint timer that is still running.
    SetState(State::Main, false);
}

void ChatButtonPanel::OnHide() {
    _unreadChanged.Unsubscribe();
    _added.Unsubscribe();
    for (const auto& button : _openChatButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_open);
    for (const auto& button : _closeHintButton)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_closeHint);
    _hintTimer.Stop();
}

void ChatButtonPanel::OnUnreadMessagesChange(std::int32_t count) {
    // At 0 the badge is hidden, though its text is still set to "0".
    if (auto* badge = _notifyContainer.Get()) badge->SetActive(count > 0);
    if (auto* text = _notifyCount.Get()) text->SetText(std::to_string(count));
}

void ChatButtonPanel::RefreshAvailable() {
    if (auto* container = _container.Get()) container->SetActive(_chatService && _chatService->IsAvailable());
}

void ChatButtonPanel::OnAddedMessage(ChatSource target, const std::shared_ptr<ChatMessage>& message) {
    if (!_chatService || !message || _chatService->IsVisible()) return;
    // Asked of the channel, so a line already marked as read raises no hint.
    if (!_chatService->IsUnreadMessage(target, message)) return;
    if (auto* text = _hintMessage.Get()) text->SetText(message->FormatedMessage());
    SetState(State::Hint, true);
}

void ChatButtonPanel::SetState(State state, bool smooth) {
    _state = state;
    if (auto* group = _mainStateGroup.Get()) group->SetVisible(state == State::Main, smooth, nullptr);
    if (auto* group = _hintStateGroup.Get()) group->SetVisible(state == State::Hint, smooth, nullptr);
    if (state == State::Hint) {
        // The callback captures this, so the wait is tied to the panel's destroy token.
        _hintTimer.Start(
            _hintTime, [this] { CloseHint(); }, DestroyCancellationToken());
    } else {
        _hintTimer.Stop();
    }
}

void ChatButtonPanel::Open() {
    if (_chatService) _chatService->OpenChatPopupView();
    // Leaving Hint also stops its timer, so CloseHint does not run later over the opened chat.
    SetState(State::Main, true);
}

void ChatButtonPanel::CloseHint() {
    SetState(State::Main, true);
}

}  // namespace Gameplay::Online::Chat::UI
