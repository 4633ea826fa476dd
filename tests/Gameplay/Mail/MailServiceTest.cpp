// The mailbox service: full and incremental loads, the merge by id, the unread counters, and the player's
// actions applied locally first with a full reload when the server refuses them.

#include "Gameplay/Mail/MailFixture.h"

namespace MailTests {
namespace {

using Engine::LogType;

// Gives the unparameterised tests a suite name of their own, while RefusedActionTest below adds
// parameters to the same fixture.
class MailServiceTest : public MailServiceFixture {};

TEST_F(MailServiceTest, TheFirstLoadAsksFromZeroAndCountsTheUnreadMailPerCategory) {
    environment->mailbox = {Letter(3, MailCategory::Union), Letter(5, MailCategory::Reward, true),
                            Letter(4, MailCategory::Reward), Letter(9, MailCategory::Lair, true)};
    Load();
    // A full load asks from id 0, so the second entry in later lists of this kind tells whether
    // the service asked for everything again or just for newer mail.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{3, 5, 4, 9}));
    // Inbox counts unread mail of every category, so letters 3 and 4 give 2, while each of them
    // also counts once under its own category. Letters 5 and 9 arrive already read and count
    // nowhere, which leaves Lair at 0.
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 2);
    EXPECT_EQ(Unread(MailCategoryType::Allies), 1);
    EXPECT_EQ(Unread(MailCategoryType::Rewards), 1);
    EXPECT_EQ(Unread(MailCategoryType::Lair), 0);
    EXPECT_EQ(updateCount, 1);
    // The id comes from the highest mail received, read or not: 9 here, although that letter adds
    // nothing to the counters.
    EXPECT_EQ(service->LastKnownMessageId(), 9);
    EXPECT_EQ(Message(3)->Category(), MailCategoryType::Allies);
}

TEST_F(MailServiceTest, AnEmptyMailboxLeavesTheIdAtZeroAndStillAnnouncesTheLoad) {
    Load();
    EXPECT_EQ(service->LastKnownMessageId(), 0);
    EXPECT_EQ(updateCount, 1);
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 0);
    PushNewMail();
    Frames(2);
    // With no mail received the id is still 0, so the fetch caused by the push also starts from 0
    // and the list holds two zeros.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 0}));
}

TEST_F(MailServiceTest, PushesInQuickSuccessionFetchOneAfterAnotherEachFromTheIdBeforeIt) {
    environment->mailbox = {Letter(1, MailCategory::Other)};
    Load();
    // Holding the answer keeps the first push's fetch in flight, so the two later pushes have
    // something to wait for.
    environment->holdFetches = true;
    environment->mailbox.push_back(Letter(2, MailCategory::Event));
    PushNewMail();
    PushNewMail();
    PushNewMail();
    Frames(3);
    // One fetch in flight; the others wait for it.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 1}));
    EXPECT_TRUE(service->RequestingMail());
    // Letter 3 arrives while the fetch from 1 is still open. The held answer is filled when it is
    // released, so it carries both 2 and 3, and the next fetch starts from 3 instead of 2.
    environment->mailbox.push_back(Letter(3, MailCategory::Event));
    environment->ReleaseFetch();
    Frames(3);
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 1, 3}));
    environment->ReleaseFetch();
    Frames(3);
    environment->ReleaseFetch();
    Frames(3);
    // Waiting pushes are not merged: three pushes make three fetches after the initial one. The
    // last two both ask from 3 because the fetch between them brought nothing newer.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 1, 3, 3}));
    EXPECT_FALSE(service->RequestingMail());
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(Unread(MailCategoryType::Events), 2);
    // The sound follows the push, not the mail: three pushes give three sounds although just two
    // new letters came in.
    EXPECT_EQ(environment->sounds, std::vector<Core::Media::SoundId>(3, Core::Media::SoundId::PopupOpened));
}

TEST_F(MailServiceTest, AnAnswerOutOfOrderMovesTheNextFetchToTheHighestIdReceived) {
    // A scripted answer sets the exact order the service receives, here with the higher id first.
    environment->scriptedAnswers.push_back(
        {Letter(105, MailCategory::Other), Letter(103, MailCategory::Other)});
    Load();
    // The id must be the maximum and not the last one in the answer. Taking the last would give
    // 103, and the next fetch would ask for 105 again.
    EXPECT_EQ(service->LastKnownMessageId(), 105);
    PushNewMail();
    Frames(2);
    EXPECT_EQ(environment->fetches.back(), 105);
}

TEST_F(MailServiceTest, DeletingTheNewestMailDoesNotLowerTheIdSoAFetchDoesNotBringItBack) {
    environment->mailbox = {Letter(10, MailCategory::Other), Letter(11, MailCategory::Union)};
    Load();
    // The server has not yet done the delete when the next mail is announced.
    environment->holdActions = true;
    auto deletion = service->DeleteMail(11);
    PushNewMail();
    Frames(2);
    // The highest mail left locally is 10, but the fetch still asks from 11. Had the id dropped to
    // 10, the server, which still holds letter 11 at this point, would send it again and the
    // deleted mail would reappear.
    EXPECT_EQ(environment->fetches.back(), 11);
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{10}));
    environment->ReleaseAction();
    EXPECT_TRUE(Completed(deletion));
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{10}));
    ExpectCountersMatchTheMailbox();
}

TEST_F(MailServiceTest, AKnownMailTakesOnlyTheServersFlagsAndTheCountersFollow) {
    environment->mailbox = {Letter(7, MailCategory::Reward, false, 0,
                                   std::vector{Item("currency_blooddrop", 5)}, "server/first_title")};
    Load();
    // Keeps the message object from before the merge, so that the checks below can tell an update
    // in place from a replacement.
    const auto before = Message(7);
    // The same id comes back with another category and title, no reward and both flags set. Of
    // these differences the merge may take over just IsRead and RewardTaken.
    auto changed = Letter(7, MailCategory::Union, true, 3, std::nullopt, "server/other_title");
    changed.RewardTaken = true;
    environment->scriptedAnswers.push_back({changed});
    PushNewMail();
    Frames(2);
    ASSERT_EQ(service->Messages().size(), 1u);
    // The merge changes the existing object, so whoever already holds the message sees the new
    // flags without looking it up again.
    EXPECT_EQ(Message(7), before);
    EXPECT_TRUE(before->IsRead.Value());
    EXPECT_TRUE(before->RewardTaken.Value());
    EXPECT_EQ(before->Title().Format.Str(), "server/first_title");
    EXPECT_EQ(before->Category(), MailCategoryType::Rewards);
    EXPECT_TRUE(before->Reward().has_value());
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 0);
    // The unread count has to come off the category the mail was first filed under. Rewards goes
    // from 1 to 0, and Allies, the category named in the second answer, stays at 0 and does not
    // drop below it.
    EXPECT_EQ(Unread(MailCategoryType::Rewards), 0);
    EXPECT_EQ(Unread(MailCategoryType::Allies), 0);
}

TEST_F(MailServiceTest, ReadingIsLocalAtOnceAndAReadMailSendsNothing) {
    environment->mailbox = {Letter(1, MailCategory::Event), Letter(2, MailCategory::Event, true)};
    Load();
    environment->holdActions = true;
    auto read = service->SetMailRead(1);
    // The action is still held here, so these values come from the local change and not from the
    // server's answer.
    EXPECT_TRUE(Message(1)->IsRead.Value());
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 0);
    EXPECT_EQ(Unread(MailCategoryType::Events), 0);
    environment->ReleaseAction();
    EXPECT_TRUE(Completed(read));
    auto again = service->SetMailRead(2);
    auto unknown = service->SetMailRead(99);
    EXPECT_TRUE(Completed(again));
    EXPECT_TRUE(Completed(unknown));
    // One call for three requests: letter 2 was read already and 99 is not in the mailbox, so both
    // tasks complete without reaching the server.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"read 1"}));
    // An accepted action needs no reload. The second fetch from 0 belongs to the refused case
    // tested below.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0}));
}

// A refused action ends with the mailbox as the server has it, every counter equal to its unread mail.
struct Refusal {
    // Serves twice: as the key that makes the environment refuse this action and as the suffix of
    // the test's name.
    const char* name;
    std::function<Tasks::Task<void>(MailService&)> act;
    std::vector<std::int64_t> idsAfter;
    // True for the take row alone. That action grants the items locally before the server answers,
    // so a refusal concerns more than the mailbox.
    bool progressReloaded;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface and
// not through TestWithParam, which would bring in a second test base.
class RefusedActionTest : public MailServiceFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedActionTest, IsAnsweredWithAFullLoad) {
    const auto& refusal = GetParam();
    environment->mailbox = {
        Letter(1, MailCategory::Union),
        Letter(2, MailCategory::Reward, false, 0, std::vector{Item("currency_blooddrop", 5)})};
    Load();
    environment->refused.insert(refusal.name);
    auto action = refusal.act(*service);
    EXPECT_TRUE(Completed(action));
    // Result rethrows a failure stored in the task, so getting past this line shows that the
    // service dealt with the refusal itself and did not pass it on to the caller.
    action.Result();
    EXPECT_TRUE(log->Contains(LogType::Error, std::string("refused")));
    // The second 0 marks the full load that follows the refusal. A fetch for newer mail would have
    // asked from 2.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(Ids(), refusal.idsAfter);
    for (const auto& message : service->Messages()) {
        // Both letters were unread and untaken on the server, so any flag still set here would be
        // left over from the local change that was refused.
        EXPECT_FALSE(message->IsRead.Value());
        EXPECT_FALSE(message->RewardTaken.Value());
    }
    ExpectCountersMatchTheMailbox();
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 2);
    // The calls list also holds the attempted action, so the progress reload is searched for by
    // name and not by position.
    const bool reloaded = std::find(environment->calls.begin(), environment->calls.end(), "progress") !=
                          environment->calls.end();
    EXPECT_EQ(reloaded, refusal.progressReloaded);
}

// The last argument names each test after its row. GoogleTest needs those names to be unique and
// made of letters, digits or underscores, which a new row's name must respect.
INSTANTIATE_TEST_SUITE_P(
    MailServiceTest, RefusedActionTest,
    ::testing::Values(Refusal{"read", [](MailService& s) { return s.SetMailRead(1); }, {1, 2}, false},
                      Refusal{"take", [](MailService& s) { return s.TakeMailReward(2); }, {1, 2}, true},
                      Refusal{"delete", [](MailService& s) { return s.DeleteMail(1); }, {1, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailServiceTest, TakingARewardGrantsItLocallyFirstAndLeavesTheMailUnread) {
    environment->mailbox = {
        Letter(4, MailCategory::Reward, false, 0, std::vector{Item("currency_blooddrop", 30)})};
    Load();
    environment->holdActions = true;
    auto take = service->TakeMailReward(4);
    // The server has not answered yet, so both the flag and the grant come from the local step.
    // The single grant must carry the mail's whole reward, 30 of the one item.
    EXPECT_TRUE(Message(4)->RewardTaken.Value());
    ASSERT_EQ(environment->grants.size(), 1u);
    EXPECT_EQ(environment->grants[0],
              (std::vector<Gameplay::Items::InventoryItemPair>{{"currency_blooddrop", 30}}));
    environment->ReleaseAction();
    EXPECT_TRUE(Completed(take));
    // Taking the reward does not count as reading: the mail stays unread and Inbox keeps its 1
    // even after the server accepts.
    EXPECT_FALSE(Message(4)->IsRead.Value());
    EXPECT_EQ(Unread(MailCategoryType::Inbox), 1);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"take 4"}));
}

TEST_F(MailServiceTest, ARewardThatIsMissingOrTakenIsRefusedLocallyWithItsErrorAndNothingIsSent) {
    environment->mailbox = {
        Letter(1, MailCategory::Other),
        Letter(2, MailCategory::Reward, false, 0, std::vector{Item("currency_blooddrop", 1)})};
    // The flag is set on the server's copy before the load, so the service learns from the answer
    // that the reward is gone. Letter 1 covers the other refusal, a mail that never had a reward.
    environment->mailbox[1].RewardTaken = true;
    Load();
    auto none = service->TakeMailReward(1);
    auto taken = service->TakeMailReward(2);
    EXPECT_TRUE(Completed(none));
    EXPECT_TRUE(Completed(taken));
    EXPECT_TRUE(log->Contains(LogType::Error, "Can't take reward from message 1. There is no reward"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Can't take reward from message 2. Reward already taken"));
    // The check comes before the local grant as well as before the call, otherwise a second take
    // would hand out the items twice.
    EXPECT_TRUE(environment->calls.empty());
    EXPECT_TRUE(environment->grants.empty());
}

TEST_F(MailServiceTest, DeletingRemovesTheMailAndItsUnreadCountAtOnce) {
    environment->mailbox = {Letter(1, MailCategory::Lair), Letter(2, MailCategory::Lair, true)};
    Load();
    environment->holdActions = true;
    auto deletion = service->DeleteMail(1);
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(Unread(MailCategoryType::Lair), 0);
    // One update for the load and one for the local delete, announced while the server's answer is
    // still held.
    EXPECT_EQ(updateCount, 2);
    environment->ReleaseAction();
    EXPECT_TRUE(Completed(deletion));
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"delete 1"}));
}

TEST_F(MailServiceTest, AFullLoadWaitsForARunningFetchSoItsAnswerCannotRefillTheMailbox) {
    environment->mailbox = {Letter(1, MailCategory::Other), Letter(2, MailCategory::Other)};
    Load();
    environment->holdFetches = true;
    environment->mailbox.push_back(Letter(3, MailCategory::Other));
    PushNewMail();
    // One frame lets the push start its fetch before the reload is requested. The reload then has
    // a running fetch to wait for.
    Frames(1);
    auto reload = service->SynchronizeMessagesWithBackend();
    environment->ReleaseFetch();
    Frames(3);
    // The full load has its own held answer, which can be released only after the fetch from 2 has
    // ended and the reload has begun.
    environment->ReleaseFetch();
    EXPECT_TRUE(Completed(reload));
    // The order 0, 2, 0 shows that the reload starts after the push's fetch. Were they to overlap,
    // a late answer could be merged into the freshly loaded mailbox.
    EXPECT_EQ(environment->fetches, (std::vector<std::int64_t>{0, 2, 0}));
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2, 3}));
    ExpectCountersMatchTheMailbox();
}

TEST_F(MailServiceTest, AFailedFetchEndsWithItsErrorAndHoldsUpNothingAfterIt) {
    environment->refused.insert("fetch");
    // Initialize is called directly because this load is expected to fail, and its task is needed
    // to look at the error.
    auto load = service->Initialize({});
    EXPECT_TRUE(Completed(load));
    EXPECT_THROW(load.Result(), GameShared::ExceptionWithCode);
    // The request mark has to be cleared on failure too. If it stayed set, the popup opened below
    // would wait for a fetch that has already ended.
    EXPECT_FALSE(service->RequestingMail());
    environment->refused.clear();
    environment->mailbox = {Letter(8, MailCategory::Event)};
    auto open = service->OpenMailPopupView();
    EXPECT_TRUE(Completed(open));
    // No fetch is running, so the screen opens at once and the overlay is never shown.
    EXPECT_EQ(environment->loadingShown, 0);
    EXPECT_EQ(environment->mailTabs, 1);
    Load();
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{8}));
}

TEST_F(MailServiceTest, OpeningTheMailScreenWaitsBehindTheLoadingOverlayForARunningFetch) {
    Load();
    environment->holdFetches = true;
    PushNewMail();
    auto open = service->OpenMailPopupView();
    Frames(3);
    // While the fetch is held the task stays pending: the overlay is up and the mail tab is not
    // opened yet.
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_EQ(environment->loadingShown, 1);
    EXPECT_EQ(environment->mailTabs, 0);
    environment->ReleaseFetch();
    EXPECT_TRUE(Completed(open));
    // The overlay is hidden as many times as it was shown, once each, so none is left covering the
    // mail tab.
    EXPECT_EQ(environment->loadingHidden, 1);
    EXPECT_EQ(environment->mailTabs, 1);
}

TEST_F(MailServiceTest, CategoriesListTheirMailInArrivalOrderAndSomeHoldNone) {
    environment->mailbox = {Letter(1, MailCategory::Event), Letter(2, MailCategory::Union),
                            Letter(3, MailCategory::Event), Letter(4, static_cast<MailCategory>(7))};
    Load();
    // Calling value() throws when a category has no list at all, so this helper is meant for
    // categories that do have one.
    const auto ids = [this](MailCategoryType type) {
        std::vector<std::int64_t> out;
        const auto messages = service->GetMessagesByCategory(type);
        for (const auto& message : messages.value()) out.push_back(message->Id());
        return out;
    };
    EXPECT_EQ(ids(MailCategoryType::Inbox), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(ids(MailCategoryType::Events), (std::vector<std::int64_t>{1, 3}));
    // Letter 4 carries a category number the service does not know. It is filed under Other and an
    // error is logged, so the mail is still visible to the player.
    EXPECT_EQ(ids(MailCategoryType::Other), (std::vector<std::int64_t>{4}));
    // Rewards has a list that happens to be empty, which is a different answer from the missing
    // list of the categories in the loop below.
    EXPECT_TRUE(ids(MailCategoryType::Rewards).empty());
    for (const auto none : {MailCategoryType::Starred, MailCategoryType::Quests, MailCategoryType::Thrash})
        EXPECT_FALSE(service->GetMessagesByCategory(none).has_value());
    EXPECT_THROW(service->GetMessagesByCategory(static_cast<MailCategoryType>(9)), std::out_of_range);
    EXPECT_TRUE(log->Contains(LogType::Error, "Unknown MailCategory type: 7"));
}

TEST_F(MailServiceTest, TheCounterObjectsSurviveAFullLoad) {
    environment->mailbox = {Letter(1, MailCategory::Union)};
    Load();
    // Holds on to the counter object itself, as a view would, to see whether a full load keeps it
    // or makes a new one.
    const auto allies = service->GetOrCreateUnreadCountByCategory(MailCategoryType::Allies);
    std::vector<std::int32_t> seen;
    auto watch =
        allies->OnValueChanged.Subscribe([&seen](const std::int32_t& value) { seen.push_back(value); });
    environment->mailbox[0].IsRead = true;
    auto reload = service->SynchronizeMessagesWithBackend();
    EXPECT_TRUE(Completed(reload));
    EXPECT_EQ(service->GetOrCreateUnreadCountByCategory(MailCategoryType::Allies), allies);
    // The letter is now read on the server, so the count goes from 1 to 0 with a single
    // notification. The starting value 1 is missing because subscribing does not report the
    // current value.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0}));
    environment->mailbox.push_back(Letter(2, MailCategory::Union));
    PushNewMail();
    Frames(2);
    // The old subscription still receives the change after the reload. A replaced counter would
    // leave the subscriber with the stale 0.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(MailServiceTest, TheRepeatableTokenMailIsMarkedAndOpensItsPopup) {
    environment->mailbox = {
        Letter(6, MailCategory::Reward, false, 0, std::nullopt, "server/zyl_repeatable_mail_title"),
        Letter(7, MailCategory::Reward)};
    Load();
    // Both letters are in the Reward category and differ in their title key, so the mark follows
    // the title and not the category.
    EXPECT_TRUE(Message(6)->IsZylReward());
    EXPECT_FALSE(Message(7)->IsZylReward());
    service->OpenMailMessagePopupView(6);
    // An id that is not in the mailbox opens nothing, so the one popup recorded belongs to letter
    // 6.
    service->OpenMailMessagePopupView(99);
    ASSERT_EQ(environment->messagePopups.size(), 1u);
    EXPECT_EQ(environment->messagePopups[0]->MailMessage(), Message(6));
}

TEST_F(MailServiceTest, ALocalMailIsSentWithItsTextsAndLeavesTheMailboxAlone) {
    Load();
    GameShared::Mail::Data::TextWithParameters title("mail/test_title", 3);
    auto send = service->SendLocalMessage(MailCategory::Lair, title,
                                          GameShared::Mail::Data::TextWithParameters("mail/test_body"));
    EXPECT_TRUE(Completed(send));
    // The number after each text key matches how many parameters that text has: one for the title,
    // which was given the 3, and none for the body.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"local 4 mail/test_title 1 mail/test_body 0"}));
    EXPECT_TRUE(service->Messages().empty());
}

TEST_F(MailServiceTest, ADisposedServiceNoLongerAnswersThePush) {
    Load();
    service->Dispose();
    PushNewMail();
    Frames(2);
    // The one fetch is the initial load. After Dispose a push causes neither a fetch nor a sound.
    EXPECT_EQ(environment->fetches.size(), 1u);
    EXPECT_TRUE(environment->sounds.empty());
}

}  // namespace
}  // namespace MailTests
