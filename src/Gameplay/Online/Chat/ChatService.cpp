/*
 * Runs two channels behind one service: lines and unread counts raised by either channel are
 * raised again on the service's own events. Initialize has to come before any call that reaches a
 * channel, because both channel pointers are null until then. Entering a room, regaining focus and
 * coming out of pause all lead to RefreshRoomMessages, which starts a history load without waiting
 * for it. A send shows a temporary line first, then awaits the server, and takes that line back if
 * the call fails.
 */
#include "Gameplay/Online/Chat/ChatService.h"

#include <stdexcept>
#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Gameplay/Online/Chat/ChatMessageSentMessage.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace Gameplay::Online::Chat {

namespace {

using State = OnlineRoomsManager::State;

// Keeps the channel alive for the whole load; the service may go while the history is on its way.
Tasks::Task<void> RefreshChanel(std::shared_ptr<ChatChanel> chanel, int delayMs) {
    co_await chanel->Refresh(delayMs);
}

}  // namespace

ChatService::ChatService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    // The member is tested, as the parameter has already been moved from. Later methods use both
    // required pointers without testing them again.
    if (!_dependencies.environment) throw std::invalid_argument("ChatService needs its environment");
    if (!_dependencies.onlineRoomsManager)
        throw std::invalid_argument("ChatService needs the online rooms manager");
}

ChatService::~ChatService() {
    // A load still under way must not reach a service that is gone.
    if (_globalChanel) _globalChanel->Dispose();
    // Dispose leaves the channel pointers set, so a channel may be disposed here for the second
    // time.
    if (_roomChanel) _roomChanel->Dispose();
    // The bus was given a plain this, so it must let go before the object does. The flag is false
    // after Dispose, which prevents a second Unsubscribe.
    if (_subscribedToBus && _dependencies.messageBus) _dependencies.messageBus->Unsubscribe(this);
}

// The player id is read first because InitializeChannel passes it to both channels. The rooms
// subscription comes after them because its handler uses _roomChanel.
void ChatService::Initialize() {
    _playerRivuruvId = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    _globalChanel = InitializeChannel(ChatSource::Global, _globalHandlers);
    _roomChanel = InitializeChannel(ChatSource::Room, _roomHandlers);
    _roomState =
        _dependencies.onlineRoomsManager->CurrentState.OnValueChanged.Subscribe([this](const State& state) {
            // Other states change nothing here, so the lines of a room stay after leaving it until
            // the next entry clears them.
            if (state == State::InRoom) RefreshRoomMessages(true, 0);
        });
    if (_dependencies.messageBus) {
        _dependencies.messageBus->Subscribe(this);
        _subscribedToBus = true;
    }
}

void ChatService::Dispose() {
    if (_globalChanel) DisposeChanel(_globalChanel, _globalHandlers);
    if (_roomChanel) DisposeChanel(_roomChanel, _roomHandlers);
    _roomState.Unsubscribe();
    if (_subscribedToBus && _dependencies.messageBus) _dependencies.messageBus->Unsubscribe(this);
    _subscribedToBus = false;
}

// The relays are attached after the channel's own Initialize, so they pass on nothing that it
// raises during that call. The subscriptions are kept in handlers for DisposeChanel to end.
std::shared_ptr<ChatChanel> ChatService::InitializeChannel(ChatSource target, ChanelHandlers& handlers) {
    auto chanel = std::make_shared<ChatChanel>();
    chanel->Initialize(this, target, _playerRivuruvId);
    handlers.add = chanel->OnAddMessage.Subscribe(
        [this](ChatSource source, const std::shared_ptr<ChatMessage>& message) {
            OnAddMessage.Invoke(source, message);
        });
    handlers.remove = chanel->OnRemoveMessage.Subscribe(
        [this](ChatSource source, const std::shared_ptr<ChatMessage>& message) {
            OnRemoveMessage.Invoke(source, message);
        });
    // The channel's own count is ignored, since the service reports the sum of both.
    handlers.unread = chanel->OnUnreadMessagesChanged.Subscribe([this](std::int32_t) { OnUnreadChanged(); });
    return chanel;
}

// The relays are cut first, so nothing the channel raises while it is disposed reaches the
// service's listeners.
void ChatService::DisposeChanel(const std::shared_ptr<ChatChanel>& chanel, ChanelHandlers& handlers) {
    handlers.add.Unsubscribe();
    handlers.remove.Unsubscribe();
    handlers.unread.Unsubscribe();
    chanel->Dispose();
}

void ChatService::OnUnreadChanged() {
    // Adds both counts afresh: 2 unread global lines and 3 room lines give 5. The total is stored
    // before the event, so a handler that calls UnreadMessages gets the new value.
    _unreadMessages = _globalChanel->UnreadMessages() + _roomChanel->UnreadMessages();
    OnUnreadMessagesChanged.Invoke(_unreadMessages);
}

bool ChatService::IsAvailable() const {
    // The function is tested first because calling an empty std::function throws.
    return _dependencies.availableOnCurrentLocation && _dependencies.availableOnCurrentLocation();
}

bool ChatService::IsVisible() const {
    const auto* view = _chatPopupView.Get();
    return view != nullptr && view->IsVisible();
}

void ChatService::OpenChatPopupView() {
    // The popup may outlive the service, so its close callback holds only a weak pointer. Before
    // Initialize the null room channel would make the view model's constructor throw.
    std::weak_ptr<ChatService> weak = weak_from_this();
    auto viewModel = std::make_shared<UI::ChatPopupViewModel>(_roomChanel, playerNickname(), [weak] {
        if (auto self = weak.lock()) self->_chatPopupView.Reset();
    });
    _chatPopupView = _dependencies.environment->ShowChatPopupView(std::move(viewModel));
}

bool ChatService::IsUnreadMessage(ChatSource target, const std::shared_ptr<ChatMessage>& message) const {
    return GetChanel(target).IsUnreadMessage(message);
}

Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> ChatService::GetChatHistory(
    ChatSource target) {
    co_return co_await _dependencies.environment->GetChatHistory(target);
}

Tasks::Task<void> ChatService::SendMessage(std::string message, ChatSource target) {
    // Keeps the service, and through it the channel referred to below, alive across the awaits.
    auto self = shared_from_this();
    auto& chanel = GetChanel(target);
    auto copy = chanel.AddMessage(message, _playerRivuruvId, playerNickname(),
                                  _dependencies.environment->CurrentServerTime(), true);
    if (_dependencies.messageBus)
        _dependencies.messageBus->SendMessage(ChatMessageSentMessage(message, target));
    // A catch block cannot contain co_await, so the outcome is carried out of it in these
    // variables. Not in a room: the rooms manager is told. Another server code: logged, and the
    // task ends normally. Anything else: rethrown at the end.
    bool notInRoom = false;
    bool failed = false;
    std::exception_ptr otherFailure;
    try {
        co_await _dependencies.environment->SendChatMessage(message, target);
    } catch (const GameShared::ExceptionWithCode& error) {
        failed = true;
        notInRoom = error.Code == GameShared::RpcErrorCode::PlayerNotInRoom;
        if (!notInRoom)
            Engine::Debug::LogError(std::string("SendChatMessage catch exception ") + error.what());
    } catch (...) {
        failed = true;
        otherFailure = std::current_exception();
    }
    // The copy of a text the server never took would look sent for good: take it out.
    if (failed && copy && chanel.RemoveMessage(copy))
        Engine::Debug::LogWarning("SendChatMessage not sent, local copy removed: " + message);
    if (notInRoom) co_await OnCatchPlayerNotInRoom();
    // Rethrown last, so the local copy is already gone when the caller sees the failure.
    if (otherFailure) std::rethrow_exception(otherFailure);
}

ChatChanel& ChatService::GetChanel(ChatSource target) const {
    switch (target) {
        case ChatSource::Room:
            return *_roomChanel;
        case ChatSource::Global:
            return *_globalChanel;
    }
    // An enum variable can hold a value without a name, so this point can be reached.
    throw std::out_of_range(
        Engine::Format("ChatService GetChanel for unknown ChatSource {0}", static_cast<int>(target)));
}

void ChatService::RefreshRoomMessages(bool clear, int delayMs) {
    // Clearing comes before the load starts; without clear the present lines stay on show while
    // the history is fetched.
    if (clear) _roomChanel->Clear();
    RefreshChanel(_roomChanel, delayMs).Forget();
}

Tasks::Task<void> ChatService::OnCatchPlayerNotInRoom() {
    // A local shared pointer keeps the manager alive until its task ends, even if the service goes
    // meanwhile.
    auto rooms = _dependencies.onlineRoomsManager;
    co_await rooms->OnCatchPlayerNotInRoom();
}

void ChatService::OnMessage(const ::Core::ApplicationFocusMessage& message) {
    if (message.hasFocus && InRoom()) RefreshRoomMessages(false, 100);
}

void ChatService::OnMessage(const ::Core::ApplicationPauseMessage& message) {
    // The flag is the reverse of hasFocus: false means that the game resumes.
    if (!message.pauseStatus && InRoom()) RefreshRoomMessages(false, 100);
}

ChatMessageContext ChatService::MessageContext() const {
    // Lines can outlive the service, so they hold the environment weakly and fall back to the
    // undecorated name.
    std::weak_ptr<IChatEnvironment> environment = _dependencies.environment;
    return ChatMessageContext{playerNickname(), [environment](const std::string& name, std::int64_t sender) {
                                  auto live = environment.lock();
                                  return live ? live->DecorateWithVipIcon(name, sender) : name;
                              }};
}

bool ChatService::InRoom() const {
    return _dependencies.onlineRoomsManager->CurrentState.Value() == State::InRoom;
}

std::string ChatService::playerNickname() const {
    return _dependencies.environment->PlayerNickname();
}

}  // namespace Gameplay::Online::Chat
