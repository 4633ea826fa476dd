#pragma once

// The chat popup ("ChatPopupView") on the room channel and the drawer of one line. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "UI/UIElements/Widgets.h"

namespace Gameplay::Online::Chat {
class ChatChanel;
}

namespace Gameplay::Online::Chat::UI {

// One line: its display text on a background coloured by whose line it is, and the reply button.
class ChatMessageDrawer final : public ::Core::UI::Drawers::UIDrawer<ChatMessage> {
public:
    // Editor data.
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Image> _backgroud;
    Engine::Color _backgroudColorBase = Engine::Color::White();
    Engine::Color _backgroudColorMine = Engine::Color::White();
    Engine::Ref<Engine::Button> _answerButton;

    // Keeps the reply callback; the first call draws the bound line.
    void Init(std::function<void(const std::shared_ptr<ChatMessage>&)> onAnswerClicked);

protected:
    void Draw(const std::shared_ptr<ChatMessage>& target) override;
    void Subscribe(const std::shared_ptr<ChatMessage>& target) override;
    void Unsubscribe(const std::shared_ptr<ChatMessage>& target) override;

private:
    bool _isInitialized = false;
    std::function<void(const std::shared_ptr<ChatMessage>&)> _onAnswerClicked;
    Engine::Action<> _answer{[this] {
        if (auto target = Target(); target && _onAnswerClicked) _onAnswerClicked(target);
    }};
};

class ChatPopupView;

class ChatPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ChatPopupView, ChatPopupViewModel> {
public:
    static constexpr const char* ViewId = "ChatPopupView";

    // std::invalid_argument without the channel.
    ChatPopupViewModel(std::shared_ptr<ChatChanel> chatChanel, const std::string& playerNickname,
                       Callback closeCallback);
    ~ChatPopupViewModel() override;

    // A line added to the channel while shown (already read), or removed from it.
    Engine::Event<std::shared_ptr<ChatMessage>> OnAddMessage;
    Engine::Event<std::shared_ptr<ChatMessage>> OnRemoveMessage;

    // "@" and the player's nickname.
    const std::string& PlayerNickname() const { return _playerNickname; }
    const std::vector<std::shared_ptr<ChatMessage>>& Messages() const;
    // Sends through the channel, not awaited.
    void SendMessage(const std::string& text);

    // Follows the channel while shown, reading everything in it.
    void AfterShow() override;
    void OnHide() override;

private:
    std::shared_ptr<ChatChanel> _chatChanel;
    std::string _playerNickname;
    Engine::Subscription _added;
    Engine::Subscription _removed;
};

class ChatPopupView final : public ::Core::UI::ViewModel::BasePopupView<ChatPopupView, ChatPopupViewModel> {
public:
    // Editor data.
    std::int32_t _drawMessagesCount = 30;
    Engine::Ref<Engine::ScrollRect> _messagesScroll;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> _messagesCollectionDrawer;
    Engine::Ref<Engine::InputField> _messageInputField;
    ::UI::UIElements::TextInputValidator _messageInputValidator;
    Engine::Ref<Engine::GameObject> _inputCloseRect;
    Engine::Ref<Engine::Text> _playerNickname;

    // The chat never blocks the game underneath.
    bool IsBlock() const override { return false; }

    // The lines drawn, top to bottom.
    const std::vector<std::shared_ptr<ChatMessage>>& DrawnMessages() const { return _drawnMessages; }

    void RefreshMessages();
    void ScrollToBottom();
    void OnInputSubmit(const std::string& input);
    void OnInputSelect(const std::string& input);
    void OnInputDeselect(const std::string& input);
    void OnMessageClicked(const std::shared_ptr<ChatMessage>& message);
    void OnAddedMessage(const std::shared_ptr<ChatMessage>& message);
    void OnRemovedMessage(const std::shared_ptr<ChatMessage>& message);

protected:
    void OnShow() override;
    void Draw(const std::shared_ptr<ChatPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<ChatPopupViewModel>& viewModel) override;
    void Unsubscribe(const std::shared_ptr<ChatPopupViewModel>& viewModel) override;

private:
    ChatMessageDrawer* DrawerOf(const std::shared_ptr<ChatMessage>& message) const;
    void InitDrawer(::Core::UI::Drawers::UIDrawer<>* drawer);

    std::vector<std::shared_ptr<ChatMessage>> _drawnMessages;
    Engine::Subscription _added;
    Engine::Subscription _removed;
    Engine::Action<const std::string&> _submit{[this](const std::string& input) { OnInputSubmit(input); }};
    Engine::Action<const std::string&> _select{[this](const std::string& input) { OnInputSelect(input); }};
    Engine::Action<const std::string&> _deselect{
        [this](const std::string& input) { OnInputDeselect(input); }};
};

}  // namespace Gameplay::Online::Chat::UI
