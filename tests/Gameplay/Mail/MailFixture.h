/*
 * Gives the mail tests a MailService wired to an in-memory environment, plus helpers that build
 * letters and read the service's state back. The environment records the calls it receives;
 * fetches and the read, take and delete calls can also wait on a gate until released, or throw
 * when their name is in the refused set. A test fills the mailbox, loads the service, then acts
 * through it or through a push and runs frames so that waiting tasks move on. Tear-down cancels,
 * opens the remaining gates and runs frames before it disposes the service.
 */
#pragma once

// The mailbox service over a fake mail server that keeps the player's letters, answers fetches from the
// asked id on and can hold its answers back or refuse calls; pushes come through a push manager the tests
// feed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Mail/IMailEnvironment.h"
#include "Gameplay/Mail/MailService.h"
#include "Gameplay/Mail/UI/MailMessagePopupViewModel.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/TaskCompletionSource.h"
#include "Utils/Doubles/RuntimeFixture.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Mail/UI/TestSendMailPopup.h"
#endif

namespace MailTests {

using Gameplay::Mail::MailCategoryType;
using Gameplay::Mail::MailMessagePtr;
using Gameplay::Mail::MailService;
using GameShared::Mail::Data::MailCategory;
using GameShared::Mail::Data::MailMessageDto;

// A server instant `hours` after a fixed start.
inline Wire::DateTime At(int hours) {
    // Tests speak in small offsets from one large base: At(24) is 490,024 hours, exactly one day
    // after At(0).
    return Wire::DateTime{std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(490'000 + hours))};
}

// A larger `hours` makes a newer letter. Without a reward the payload's Reward is not assigned at
// all, while an empty list still builds a RewardConfig from no items.
inline MailMessageDto Letter(std::int64_t id, MailCategory category, bool read = false, int hours = 0,
                             std::optional<std::vector<GameShared::Config::ItemPair>> reward = std::nullopt,
                             std::string title = "server/test_title") {
    MailMessageDto letter;
    letter.Id = id;
    letter.MailPayload.Category = category;
    letter.MailPayload.Title = GameShared::Mail::Data::TextWithParameters(std::move(title));
    letter.MailPayload.Body = GameShared::Mail::Data::TextWithParameters("server/test_body");
    letter.MailPayload.CreatedAt = At(hours);
    if (reward) letter.MailPayload.Reward = GameShared::Config::RewardConfig(*reward);
    letter.IsRead = read;
    return letter;
}

inline GameShared::Config::ItemPair Item(const std::string& id, std::uint32_t count) {
    GameShared::Config::ItemPair item;
    item.Id = id;
    item.Count = count;
    return item;
}

// The mail server and the screens as the service sees them. The server keeps its letters in its own
// order; a fetch answers the letters above the asked id (or the scripted answer when one is queued).
class FakeMailEnvironment final : public Gameplay::Mail::IMailEnvironment {
public:
    std::vector<MailMessageDto> mailbox;
    // Each entry answers one fetch whole, whatever id was asked, so a test can send repeated or
    // unordered letters. The mailbox answers again once the queue is empty.
    std::deque<std::vector<MailMessageDto>> scriptedAnswers;
    std::vector<std::int64_t> fetches;  // the asked ids, in order
    bool holdFetches = false;
    // One gate per waiting fetch, oldest first. The bool carries no meaning; completing the source
    // is what lets the call go on.
    std::deque<Tasks::TaskCompletionSource<bool>> heldFetches;
    bool holdActions = false;
    std::deque<Tasks::TaskCompletionSource<bool>> heldActions;
    std::set<std::string> refused;   // "read", "take", "delete", "fetch", "progress"
    std::vector<std::string> calls;  // "read 4", "take 4", "delete 4", "progress", "local 3 key"
    // One entry per GiveReward call, so the size tells how often something was granted, not how
    // many items.
    std::vector<std::vector<Gameplay::Items::InventoryItemPair>> grants;
    std::vector<Core::Media::SoundId> sounds;
    int loadingShown = 0;
    int loadingHidden = 0;
    int mailTabs = 0;
    int playToEarnPages = 0;
    std::vector<std::shared_ptr<Gameplay::Mail::UI::MailMessagePopupViewModel>> messagePopups;

    // The asked id is recorded before the gate and the refusal, so held and refused fetches count
    // too. Refusals, scripts and the mailbox are read after the gate opens, so a letter added
    // while a fetch is held is part of its answer. With letters 1, 2 and 3, asking from 2 returns
    // only 3 and asking from 0 returns all three.
    Tasks::Task<std::vector<MailMessageDto>> GetMailMessagesAsync(std::int64_t lastKnownMailId) override {
        fetches.push_back(lastKnownMailId);
        if (holdFetches) {
            heldFetches.emplace_back();
            co_await heldFetches.back().Task();
        }
        if (refused.contains("fetch"))
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::UnhandledException,
                                                "fetch refused");
        if (!scriptedAnswers.empty()) {
            auto answer = scriptedAnswers.front();
            scriptedAnswers.pop_front();
            co_return answer;
        }
        std::vector<MailMessageDto> answer;
        for (const auto& letter : mailbox)
            if (letter.Id > lastKnownMailId) answer.push_back(letter);
        co_return answer;
    }
    // The letter changes only once Action has returned, so a held call leaves it untouched for now
    // and a refused one for good. It is looked up after the wait because it may have been deleted
    // meanwhile; then nothing is marked.
    Tasks::Task<void> SetMailReadAsync(std::int64_t mailId) override {
        co_await Action("read", mailId);
        if (auto* letter = Find(mailId)) letter->IsRead = true;
    }
    Tasks::Task<void> TakeMailRewardAsync(std::int64_t mailId) override {
        co_await Action("take", mailId);
        if (auto* letter = Find(mailId)) letter->RewardTaken = true;
    }
    Tasks::Task<void> DeleteMailAsync(std::int64_t mailId) override {
        co_await Action("delete", mailId);
        std::erase_if(mailbox, [mailId](const MailMessageDto& letter) { return letter.Id == mailId; });
    }
    Tasks::Task<void> SendLocalMailAsync(MailCategory category,
                                         GameShared::Mail::Data::TextWithParameters title,
                                         GameShared::Mail::Data::TextWithParameters body) override {
        // The numbers after the keys are parameter counts: category value 3, title "k" with one
        // parameter and body "b" with none give "local 3 k 1 b 0".
        calls.push_back("local " + std::to_string(static_cast<int>(category)) + " " + title.Format.Str() +
                        " " + std::to_string(title.Parameters.size()) + " " + body.Format.Str() + " " +
                        std::to_string(body.Parameters.size()));
        co_return;
    }
    Tasks::Task<void> RefreshPlayerProgressAsync() override {
        calls.push_back("progress");
        co_return;
    }
    void GiveReward(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        grants.push_back(items);
    }
    void PlaySound(Core::Media::SoundId sound) override { sounds.push_back(sound); }
    // The returned closure counts the hide, so equal counters mean that every loading screen shown
    // was closed once. It captures this and must not outlive the environment.
    std::function<void()> ShowLoading() override {
        ++loadingShown;
        return [this] { ++loadingHidden; };
    }
    void OpenMailTab() override { ++mailTabs; }
    void ShowMailMessagePopup(
        std::shared_ptr<Gameplay::Mail::UI::MailMessagePopupViewModel> viewModel) override {
        messagePopups.push_back(std::move(viewModel));
    }
    void OpenPlayToEarnPage() override { ++playToEarnPages; }
#if RV_DEVELOPER_COMMANDS
    void ShowTestSendMailPopup(std::shared_ptr<Gameplay::Mail::UI::TestSendMailPopupViewModel>) override {}
#endif

    // The pointer goes into the mailbox vector, so adding or erasing letters can leave it
    // dangling. Use it at once and do not keep it across a wait.
    MailMessageDto* Find(std::int64_t id) {
        for (auto& letter : mailbox)
            if (letter.Id == id) return &letter;
        return nullptr;
    }
    // Needs at least one held fetch, since front() on an empty deque is undefined. The gate leaves
    // the queue before it completes, so the queue is already up to date for whatever the resumed
    // call does.
    void ReleaseFetch() {
        auto gate = heldFetches.front();
        heldFetches.pop_front();
        gate.TrySetResult(true);
    }
    void ReleaseAction() {
        auto gate = heldActions.front();
        heldActions.pop_front();
        gate.TrySetResult(true);
    }
    void ReleaseAll() {
        while (!heldFetches.empty()) ReleaseFetch();
        while (!heldActions.empty()) ReleaseAction();
    }

private:
    // The call is recorded before it waits, so `calls` shows what was sent even while the answer
    // is held. The refusal is checked after the wait, which lets a test decide on it while the
    // call is pending. `name` is a reference to the caller's temporary string, so the task has to
    // be awaited in the same expression that creates it.
    Tasks::Task<void> Action(const std::string& name, std::int64_t mailId) {
        calls.push_back(name + " " + std::to_string(mailId));
        if (holdActions) {
            heldActions.emplace_back();
            co_await heldActions.back().Task();
        }
        if (refused.contains(name))
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, name + " refused");
    }
};

// The service on the fake server, with a mail configuration whose new-mail sound is PopupOpened.
class MailServiceFixture : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto config = std::make_shared<Gameplay::Mail::MailModuleConfig>();
        config->mailReceivedSoundId = Core::Media::SoundId::PopupOpened;
        MailService::Dependencies dependencies;
        dependencies.environment = environment;
        // A raw pointer to the fixture's own manager, which is declared before the service and so
        // is destroyed after it.
        dependencies.networkMessages = &messages;
        dependencies.config = config;
        dependencies.lifetimeToken = lifetime.Token();
        service = std::make_shared<MailService>(std::move(dependencies));
        updates = service->OnMessagesUpdated.Subscribe([this] { ++updateCount; });
    }
    void TearDown() override {
        // Cancelling comes first, so calls released next resume under a token that is already
        // cancelled.
        lifetime.Cancel();
        environment->ReleaseAll();
        // Lets the released calls run to their end while the service and the environment still
        // exist.
        Frames(2);
        environment->messagePopups.clear();  // each holds the service, which holds the environment
        updates.Unsubscribe();
        service->Dispose();
        service.reset();
        RuntimeFixture::TearDown();
    }

    // The first full load, run to its end.
    void Load() {
        auto load = service->Initialize({});
        Frames(2);
        // A failed ASSERT returns from Load only; the calling test goes on.
        ASSERT_TRUE(load.IsCompleted());
        load.Result();
    }
    // Sends the message through its serialized form to the registered handler. It adds nothing to
    // the mailbox, so a test that expects a new letter puts it there itself.
    void PushNewMail() {
        messages.TryGetHandler(GameShared::MessageId::MailIncomingMessage)
            ->HandleMessage(Wire::Serialize(GameShared::Mail::Message::MailIncomingMessage::Create()));
    }
    std::int32_t Unread(MailCategoryType type) {
        return service->GetOrCreateUnreadCountByCategory(type)->Value();
    }
    std::vector<std::int64_t> Ids() const {
        std::vector<std::int64_t> ids;
        for (const auto& message : service->Messages()) ids.push_back(message->Id());
        return ids;
    }
    // Returns null when the service does not hold the id, which is how a test sees that a letter
    // is gone.
    MailMessagePtr Message(std::int64_t id) const {
        for (const auto& message : service->Messages())
            if (message->Id() == id) return message;
        return nullptr;
    }
    // Every counter equals the unread mail it counts.
    void ExpectCountersMatchTheMailbox() {
        std::map<MailCategoryType, int> unread;
        for (const auto& message : service->Messages())
            if (!message->IsRead.Value()) {
                // An unread letter counts twice, in the Inbox and in its own category: one unread
                // Lair letter makes both Inbox and Lair 1. Categories without unread mail read as
                // 0 from the map, so counters left too high are caught as well.
                ++unread[MailCategoryType::Inbox];
                ++unread[message->Category()];
            }
        for (const auto type : {MailCategoryType::Inbox, MailCategoryType::Allies, MailCategoryType::Events,
                                MailCategoryType::Rewards, MailCategoryType::Lair, MailCategoryType::Other})
            EXPECT_EQ(Unread(type), unread[type]) << Gameplay::Mail::ToString(type);
    }
    // False after the two frames means that the task is still waiting, for example on a held
    // action.
    bool Completed(Tasks::Task<void>& task) {
        Frames(2);
        return task.IsCompleted();
    }

    Tasks::CancellationTokenSource lifetime;
    std::shared_ptr<FakeMailEnvironment> environment = std::make_shared<FakeMailEnvironment>();
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    std::shared_ptr<MailService> service;
    Engine::Subscription updates;
    int updateCount = 0;
};

}  // namespace MailTests
