/*
 * Builds a chat service around test doubles and lets tests drive it from both ends: pushes are
 * serialized and handed to the registered network handlers, while sends go through the service to
 * the fake environment, which also answers history requests. Results are read back from the
 * channels with Lines, from the environment's `sent` list, or from the journal, which keeps the
 * service's events in order. ChatRig owns the set and can be used under different fixtures;
 * ChatFixture wraps it for tests that need only a running engine. The rig needs a live
 * Engine::Runtime for its whole life, since its constructor and its destructor both step a frame.
 */
#pragma once

// The chat service on its real channels, the real rooms service (with the rooms doubles) and a push
// manager that tests feed; the chat's server is a double whose history answers can be held back.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../OnlineRoomsDoubles.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Runtime.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/Chat/ChatChanel.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Gameplay/Online/Chat/ChatService.h"
#include "Gameplay/Online/Chat/IChatEnvironment.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Message/ChatMessageDeleted.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/TaskCompletionSource.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace ChatTests {

using Gameplay::Online::Chat::ChatChanel;
using Gameplay::Online::Chat::ChatMessage;
using Gameplay::Online::Chat::ChatService;
using Gameplay::Online::Chat::ChatSource;
using GameShared::Chat::Data::ChatMessageData;
using MessagePtr = std::shared_ptr<ChatMessage>;

// ChatRig stores this as the account's id, so a pushed line with this sender counts as the
// player's own.
constexpr std::int64_t PlayerId = 7;
constexpr std::int64_t AnnaId = 21;
constexpr std::int64_t BorisId = 22;
constexpr std::int64_t CleoId = 23;
// Also the fake environment's default nickname, so lines built with it match what the service is
// told about the player.
inline const std::string PlayerName = "Nocturne";

// A server instant `seconds` after a fixed start.
inline Wire::DateTime At(int seconds) {
    return Wire::DateTime{
        std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::seconds(1'800'000'000 + seconds))};
}

// The sender id and the nickname are independent: nothing here checks that they belong together.
// Fields not set below keep their defaults.
inline ChatMessageData Line(std::int64_t sender, const std::string& nickname, int seconds,
                            const std::string& text) {
    ChatMessageData data;
    data.Message = text;
    data.SenderNickname = nickname;
    data.Created = At(seconds);
    data.SenderRivuruvId = sender;
    return data;
}

// The chat's outside world: history answers per source (held back while `holdHistory`), the sends made,
// the refusal of the next sends, the server clock and the player's nickname.
class FakeChatEnvironment final : public Gameplay::Online::Chat::IChatEnvironment {
public:
    std::vector<ChatMessageData> roomHistory;
    std::vector<ChatMessageData> globalHistory;
    // Stays in force until a test resets it. It is read after the hold, so setting it while a
    // request waits still makes that request fail.
    std::optional<GameShared::RpcErrorCode> refuseHistory;
    bool holdHistory = false;
    // One gate for each waiting request, oldest first.
    std::deque<Tasks::TaskCompletionSource<bool>> heldHistory;
    // Attempts, not successes: a send is recorded before it can fail.
    std::vector<std::pair<ChatSource, std::string>> sent;
    std::optional<GameShared::RpcErrorCode> refuseSend;
    std::optional<std::string> breakSend;  // a send fails with std::runtime_error
    int historyCalls = 0;
    // Stands still unless a test changes it; stepping frames does not move it. A line with an
    // offset below 1000 therefore lies in this clock's past.
    Wire::DateTime now = At(1000);
    std::string nickname = PlayerName;
    std::function<Gameplay::Online::Chat::UI::ChatPopupView*(
        std::shared_ptr<Gameplay::Online::Chat::UI::ChatPopupViewModel>)>
        showPopup;

    // The answer is picked after the hold, so a held request returns the history as it is when
    // released, not as it was when asked. A source other than Room gets the global history.
    Tasks::Task<std::vector<ChatMessageData>> GetChatHistory(ChatSource target) override {
        ++historyCalls;
        if (holdHistory) {
            heldHistory.emplace_back();
            co_await heldHistory.back().Task();
        }
        if (refuseHistory) throw GameShared::ExceptionWithCode(*refuseHistory, "history refused");
        co_return target == ChatSource::Room ? roomHistory : globalHistory;
    }
    Tasks::Task<void> SendChatMessage(std::string message, ChatSource target) override {
        sent.emplace_back(target, message);
        // With both failures set, this one wins and refuseSend is not reached.
        if (breakSend) throw std::runtime_error(*breakSend);
        if (refuseSend) throw GameShared::ExceptionWithCode(*refuseSend, "send refused");
        co_return;
    }
    Wire::DateTime CurrentServerTime() const override { return now; }
    std::string PlayerNickname() const override { return nickname; }
    std::string DecorateWithVipIcon(const std::string& name, std::int64_t) const override { return name; }
    Gameplay::Online::Chat::UI::ChatPopupView* ShowChatPopupView(
        std::shared_ptr<Gameplay::Online::Chat::UI::ChatPopupViewModel> viewModel) override {
        // Without a hook the service gets null instead of a view, which lets tests run with no UI;
        // the screen tests plug the real UI manager in here.
        return showPopup ? showPopup(std::move(viewModel)) : nullptr;
    }

    // Lets every held history answer go.
    void ReleaseHistory() {
        // Each gate leaves the queue before it is completed, so a continuation that runs inside
        // TrySetResult and asks for history again finds the queue in order. If holdHistory is
        // still set, that new request is queued and this same loop releases it too.
        while (!heldHistory.empty()) {
            auto gate = heldHistory.front();
            heldHistory.pop_front();
            gate.TrySetResult(true);
        }
    }
};

// What the service raised, in order: "add room Anna: hi", "remove global Boris: yo", "unread 2".
struct EventJournal {
    std::vector<std::string> lines;
    std::vector<Engine::Subscription> subscriptions;

    static std::string Name(ChatSource source) { return source == ChatSource::Room ? "room" : "global"; }
    // The callbacks capture this journal's address, so it must stay in place for as long as the
    // chat can raise events.
    void Follow(Gameplay::Online::Chat::IChatService& chat) {
        subscriptions.push_back(chat.OnAddMessage.Subscribe([this](ChatSource source, const MessagePtr& m) {
            lines.push_back("add " + Name(source) + " " + m->SenderNickname() + ": " + m->Message());
        }));
        subscriptions.push_back(
            chat.OnRemoveMessage.Subscribe([this](ChatSource source, const MessagePtr& m) {
                lines.push_back("remove " + Name(source) + " " + m->SenderNickname() + ": " + m->Message());
            }));
        subscriptions.push_back(chat.OnUnreadMessagesChanged.Subscribe(
            [this](std::int32_t count) { lines.push_back("unread " + std::to_string(count)); }));
    }
};

// The chat service with its real channels over the real rooms service, on a running engine.
class ChatRig {
public:
    using State = Gameplay::Online::OnlineRoomsManager::State;

    // The order matters: the account id is set before any service is built, the rooms service is
    // running before the chat receives it, and the journal follows last, so events raised inside
    // chat->Initialize() are not in it.
    explicit ChatRig(Engine::Runtime& runtime) : _runtime(runtime) {
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(PlayerId);
        auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        auto roomsDependencies = OnlineRoomsTests::RoomsWithoutFights(player);
        roomsDependencies.lifetimeToken = lifetime.Token();
        rooms = std::make_shared<Gameplay::Online::OnlineRoomsManager>(std::move(roomsDependencies));
        rooms->Initialize();
        Frames(1);
        ChatService::Dependencies dependencies;
        dependencies.environment = environment;
        // A plain pointer to a member of the rig, so the chat must not outlive the rig.
        dependencies.networkMessages = &messages;
        dependencies.messageBus = bus;
        // Reads the flag at the time of the call, so a test can flip chatHere after construction
        // and the service sees the new value.
        dependencies.availableOnCurrentLocation = [this] { return chatHere; };
        dependencies.onlineRoomsManager = rooms;
        dependencies.lifetimeToken = lifetime.Token();
        chat = std::make_shared<ChatService>(std::move(dependencies));
        chat->Initialize();
        journal.Follow(*chat);
    }
    // Takes things down in dependency order. The token is cancelled first, then held history
    // answers are let go so that no request stays suspended on a gate, then the chat is disposed
    // before the rooms service it was given. The last frame lets work queued by these steps run
    // while the engine is still there.
    ~ChatRig() {
        lifetime.Cancel();
        environment->ReleaseHistory();
        chat->Dispose();
        chat.reset();
        rooms->Dispose();
        rooms.reset();
        Frames(1);
        // The id is set through a static function and would otherwise carry over into the next
        // test of the same process.
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(0);
    }
    // The dependencies hold the address of `messages` and a lambda capturing this rig, so a copy
    // would share the first rig's state.
    ChatRig(const ChatRig&) = delete;
    ChatRig& operator=(const ChatRig&) = delete;

    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) _runtime.Step(dt);
    }

    ChatChanel& Room() { return chat->GetChanel(ChatSource::Room); }
    ChatChanel& Global() { return chat->GetChanel(ChatSource::Global); }

    // Sends the message along the path of a real push: the header is stamped, the whole is
    // serialized, and the handler gets bytes to decode. A handler for the id must already be
    // registered, which is why this is used after the chat is initialized. The message is taken by
    // value, so the caller's copy keeps its header.
    template <class T>
    void Push(GameShared::MessageId id, T message) {
        message.Header = GameShared::MessageHeader(id);
        messages.TryGetHandler(id)->HandleMessage(Wire::Serialize(message));
    }
    void PushLine(ChatSource source, const ChatMessageData& data) {
        GameShared::Chat::Message::ChatMessage push;
        push.Data = data;
        push.Source = source;
        Push(GameShared::MessageId::ChatMessage, push);
    }
    // Without `seconds` the Created field keeps its default. With it, sender and instant together
    // name the line: CleoId with 125 removes Cleo's line of At(125) and leaves Anna's line of the
    // same instant.
    void PushDeletion(ChatSource source, std::int64_t sender, std::optional<int> seconds) {
        GameShared::Chat::Message::ChatMessageDeleted push;
        push.Source = source;
        push.SenderRivuruvId = sender;
        if (seconds) push.Created = At(*seconds);
        Push(GameShared::MessageId::ChatMessageDeleted, push);
    }

    // "Anna: hi" for each line of the channel, in order; "*" marks an unconfirmed local copy.
    static std::vector<std::string> Lines(const ChatChanel& chanel) {
        std::vector<std::string> lines;
        for (const auto& m : chanel.Messages())
            lines.push_back((m->IsTemp() ? "*" : "") + m->SenderNickname() + ": " + m->Message());
        return lines;
    }

    // Steps frames only while the send is unfinished, five at most, so up to 0.5 s of engine time
    // can pass, which counts in tests that time something. A failed ASSERT_TRUE leaves this helper
    // but not the calling test.
    void Send(ChatSource target, const std::string& text) {
        auto task = chat->SendMessage(text, target);
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    // Both services get their token from this one source, so a single Cancel reaches both.
    Tasks::CancellationTokenSource lifetime;
    std::shared_ptr<FakeChatEnvironment> environment = std::make_shared<FakeChatEnvironment>();
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    bool chatHere = true;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<Gameplay::Online::OnlineRoomsManager> rooms;
    std::shared_ptr<ChatService> chat;
    EventJournal journal;

private:
    Engine::Runtime& _runtime;
};

// Gives tests short names for the rig's parts. The shared pointers are extra owners of the rig's
// objects, which is why TearDown drops the services before the rig.
class ChatFixture : public UtilsTest::RuntimeFixture {
protected:
    using State = ChatRig::State;

    void SetUp() override {
        RuntimeFixture::SetUp();
        rig = std::make_unique<ChatRig>(*runtime);
        environment = rig->environment;
        bus = rig->bus;
        rooms = rig->rooms;
        chat = rig->chat;
    }
    void TearDown() override {
        // The copies go first so that the rig's own reset() calls are not outlived by this
        // fixture's shares. The rig must go before the base TearDown, because its destructor still
        // steps the runtime.
        chat.reset();
        rooms.reset();
        rig.reset();
        RuntimeFixture::TearDown();
    }

    ChatChanel& Room() { return rig->Room(); }
    ChatChanel& Global() { return rig->Global(); }
    void PushLine(ChatSource source, const ChatMessageData& data) { rig->PushLine(source, data); }
    void PushDeletion(ChatSource source, std::int64_t sender, std::optional<int> seconds) {
        rig->PushDeletion(source, sender, seconds);
    }
    static std::vector<std::string> Lines(const ChatChanel& chanel) { return ChatRig::Lines(chanel); }
    void Send(ChatSource target, const std::string& text) { rig->Send(target, text); }

    std::unique_ptr<ChatRig> rig;
    std::shared_ptr<FakeChatEnvironment> environment;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    std::shared_ptr<Gameplay::Online::OnlineRoomsManager> rooms;
    std::shared_ptr<ChatService> chat;
    // Refers into the rig, so the result is valid only between SetUp and TearDown.
    EventJournal& journal() { return rig->journal; }
};

}  // namespace ChatTests
