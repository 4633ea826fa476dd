#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/UI/UIElement.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Online/Chat/ChatChanel.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Gameplay/Online/Chat/IChatEnvironment.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "Tasks/Cancellation.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}

namespace Gameplay::Online {
class OnlineRoomsManager;
}

namespace Gameplay::Online::Chat {

// The chat of the online part: the global channel and the room channel, which is emptied and reloaded on
// each entry into a room and reloaded when the game comes back to the foreground in a room. Made by the
// gameplay services' table with std::make_shared; main thread.
class ChatService final : public IChatService,
                          public ::Core::MessageSystem::IMessageListener<::Core::ApplicationFocusMessage>,
                          public ::Core::MessageSystem::IMessageListener<::Core::ApplicationPauseMessage>,
                          public std::enable_shared_from_this<ChatService> {
public:
    struct Dependencies {
        std::shared_ptr<IChatEnvironment> environment;  // required
        // Where the channels subscribe to the chat pushes; nullptr: no push arrives.
        Meta::NetworkManager::Messages::NetworkMessageManager* networkMessages = nullptr;
        std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus;  // may be null
        // Whether the current location's configuration offers chat (its isChatEnabled); empty: never.
        std::function<bool()> availableOnCurrentLocation;
        std::shared_ptr<OnlineRoomsManager> onlineRoomsManager;  // required
        // The application lifetime: a delayed history load stops when it is cancelled.
        Tasks::CancellationToken lifetimeToken;
    };

    // std::invalid_argument without a required dependency.
    explicit ChatService(Dependencies dependencies);
    ~ChatService() override;

    // Reads the player's vampire id, makes the global and then the room channel, follows the rooms
    // manager's state and the message bus.
    void Initialize() override;
    // Lets go of the channels' pushes, the rooms manager and the bus; the lines stay.
    void Dispose() override;

    bool IsAvailable() const override;
    bool IsVisible() const override;
    std::int32_t UnreadMessages() const override { return _unreadMessages; }
    void OpenChatPopupView() override;
    bool IsUnreadMessage(ChatSource target, const std::shared_ptr<ChatMessage>& message) const override;
    Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(
        ChatSource target) override;
    Tasks::Task<void> SendMessage(std::string message, ChatSource target) override;

    // std::out_of_range "ChatService GetChanel for unknown ChatSource {0}" for another value.
    ChatChanel& GetChanel(ChatSource target) const;
    // Empties the room channel first when clear, then starts its history load after delayMs.
    void RefreshRoomMessages(bool clear, int delayMs);
    Tasks::Task<void> OnCatchPlayerNotInRoom();

    void OnMessage(const ::Core::ApplicationFocusMessage& message) override;
    void OnMessage(const ::Core::ApplicationPauseMessage& message) override;

    // For the channels.
    Meta::NetworkManager::Messages::NetworkMessageManager* NetworkMessages() const {
        return _dependencies.networkMessages;
    }
    const Tasks::CancellationToken& LifetimeToken() const { return _dependencies.lifetimeToken; }
    // What a new line of either channel draws itself with.
    ChatMessageContext MessageContext() const;

private:
    struct ChanelHandlers {
        Engine::Subscription add, remove, unread;
    };

    std::shared_ptr<ChatChanel> InitializeChannel(ChatSource target, ChanelHandlers& handlers);
    void DisposeChanel(const std::shared_ptr<ChatChanel>& chanel, ChanelHandlers& handlers);
    void OnUnreadChanged();
    bool InRoom() const;
    std::string playerNickname() const;

    Dependencies _dependencies;
    std::int64_t _playerRivuruvId = 0;
    std::shared_ptr<ChatChanel> _globalChanel;
    std::shared_ptr<ChatChanel> _roomChanel;
    ChanelHandlers _globalHandlers;
    ChanelHandlers _roomHandlers;
    // The shown popup, until its close callback runs.
    Engine::Ref<::Core::UI::UIElement> _chatPopupView;
    std::int32_t _unreadMessages = 0;
    Engine::Subscription _roomState;
    bool _subscribedToBus = false;
};

}  // namespace Gameplay::Online::Chat
