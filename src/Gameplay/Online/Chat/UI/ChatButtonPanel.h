#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Online::Chat::UI {

// The HUD's "ChatPanel": the button that opens the chat where the location offers it, the unread badge,
// and a short hint with the newest unread line while the popup is closed. Follows the chat service from
// its show to its hide. Main thread.
class ChatButtonPanel final : public ::Core::UI::UIElement {
public:
    static constexpr const char* Id = "ChatPanel";

    enum class State : std::int32_t { Main = 0, Hint = 1 };

    // Editor data.
    Engine::Ref<Engine::GameObject> _container;
    std::vector<Engine::Ref<Engine::Button>> _openChatButtons;
    std::vector<Engine::Ref<Engine::Button>> _closeHintButton;
    Engine::Ref<Engine::GameObject> _notifyContainer;
    Engine::Ref<Engine::Text> _notifyCount;
    Engine::Ref<::Core::Transition::MonoTransition> _mainStateGroup;
    Engine::Ref<::Core::Transition::MonoTransition> _hintStateGroup;
    Engine::Ref<Engine::Text> _hintMessage;
    float _hintSeconds = 2.0f;

    State CurrentState() const { return _state; }

    void Open();
    void CloseHint();
    void SetState(State state, bool smooth);
    void RefreshAvailable();
    void OnUnreadMessagesChange(std::int32_t count);
    void OnAddedMessage(ChatSource target, const std::shared_ptr<ChatMessage>& message);

protected:
    void Start() override;
    void OnShow() override;
    void OnHide() override;

private:
    std::shared_ptr<IChatService> _chatService;
    State _state = State::Main;
    Utils::TimerTool _hintTimer;
    Utils::TimeSpan _hintTime{};
    bool _started = false;
    Engine::Subscription _unreadChanged;
    Engine::Subscription _added;
    Engine::Action<> _open{[this] { Open(); }};
    Engine::Action<> _closeHint{[this] { CloseHint(); }};
};

}  // namespace Gameplay::Online::Chat::UI
