/*
 * Drives RivuruvSenseManager through fakes and checks its states, payments, timing and actor
 * marks. Make builds the manager from the fixture's current config, player and environment, so a
 * test prepares those first; Run then advances engine, clocks and Refresh together in 20 ms
 * frames. Results are read from the recorded state changes, the environment's journal and the tags
 * left on the actors. The second fixture adds marking groups, a player actor at the origin and
 * enough blood to activate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"
#include "Gameplay/RivuruvSense/SenseDoubles.h"

namespace SenseTests {
namespace {

using Gameplay::RivuruvSense::RivuruvSenseManager;
using Gameplay::RivuruvSense::SenseState;
using GameShared::Static::Core::RivuruvSenseActorsGroupConfig;
using GameShared::User::Data::VipCategory;
using std::chrono::seconds;

// Names the currency both in the price set by Make and in the balance helpers, so the two always
// concern the same item.
constexpr const char* Blood = "currency_blooddrop";

class RivuruvSenseManagerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config.GlobalMinDistance = 2;
        config.GlobalMaxDistance = 12;
        // In seconds, counted from the activation: after 31.4 s of play 28.6 s are left. Tests
        // that let the sense run out shorten it before calling Make.
        config.Time = 60;
        config.DefaultGroupConfig = {TagNames::None, 0.0f, 10.0f, 0.5f, 1.5f, 10};
    }

    void TearDown() override {
        // Tests that loop over cases have already disposed their last manager, so Dispose must
        // bear a second call. The manager also has to go before the base fixture is torn down.
        if (manager) manager->Dispose();
        manager.reset();
        EngineFixture::TearDown();
    }

    RivuruvSenseManager& Make() {
        RivuruvSenseManager::Dependencies dependencies;
        dependencies.environment = environment;
        dependencies.screens = environment->screens;
        dependencies.playerInfo = player;
        dependencies.tagManager = tags;
        dependencies.gameplayManager = gameplay;
        dependencies.config = config;
        dependencies.vipConfig = vip;
        dependencies.price = {{Blood, 5}};
        // The new manager is constructed before the assignment destroys the old one, which is why
        // looping tests dispose the old one at the end of each case.
        manager = std::make_unique<RivuruvSenseManager>(std::move(dependencies));
        states.clear();
        // Subscribed before Initialize so that no early state is missed: the expected lists open
        // with Passive, ahead of any activation.
        stateSubscription = manager->OnChangeState.Subscribe([this](SenseState s) { states.push_back(s); });
        manager->Initialize();
        return *manager;
    }

    void SetBlood(int count) { player->Inventory().SetItem(Blood, count); }
    int BloodHeld() { return player->Inventory().GetItemOrCreate(Blood)->Count(); }
    void SetVip(std::optional<VipCategory> category) {
        // No category clears the subscription outright, so a player is not left with an earlier
        // one.
        if (!category) return player->SetSubscription(std::nullopt);
        Gameplay::Player::PlayerInfo::PlayerSubscription subscription;
        subscription.VipCategory = *category;
        player->SetSubscription(subscription);
    }

    // Frames of 20 ms: the engine, the server clock and the sense's refresh move together.
    void Run(double secondsOfPlay) {
        // Adding 0.5 rounds to the nearest frame. 1.4 / 0.02 may come out just under 70 as a
        // double, and plain truncation would then lose a frame.
        const int frames = static_cast<int>(secondsOfPlay / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime->Step(0.02f);
            environment->engineTime += 0.02f;
            environment->serverNow += std::chrono::milliseconds(20);
            // Comes last in the frame, so the manager sees the time already moved on. Make must
            // have been called before.
            manager->Refresh(0.02f);
        }
    }

    // Activates without a confirmation and runs the transition on (its 33 ms steps take two frames each).
    void ActivateConfirmed() {
        // Without this a paid activation would stop at the confirmation dialog. The setting stays
        // on the player afterwards.
        player->AutoConfirmUseRivuruvSense.SetValue(true);
        manager->Activate();
        // The transition has 31 waits of two frames, 31 x 40 ms = 1.24 s, so 1.4 s finishes it
        // with a little to spare.
        Run(1.4);
    }

    // An actor on the scene at that position with those tags; the result is its tags.
    RecordingTaggable* AddActor(const std::string& id, Engine::Vector3 position,
                                std::vector<TagNames> tagsOn) {
        auto* object = Engine::GameObject::Create(id);
        object->GetTransform()->SetPosition(position);
        auto* actor = object->AddComponent<CoreTests::ActorDoubles::FakeActor>(id);
        // The vector owns the taggable through a unique_ptr, so the raw pointer held by the actor
        // and the caller stays valid when the vector grows.
        auto* taggable = taggables.emplace_back(std::make_unique<RecordingTaggable>()).get();
        for (auto tag : tagsOn) taggable->AddTag(tag);
        actor->taggable = taggable;
        actors->actors.push_back(actor);
        return taggable;
    }

    void AddPlayer() {
        // At the origin, so an actor's distance can be read from its coordinates. Without
        // Sense_Available the player is not a candidate for marking.
        AddActor("player", {0, 0, 0}, {});
        // Relies on AddActor having just appended the player at the back of the list.
        tags->player = actors->actors.back();
    }

    GameShared::Static::Core::RivuruvSenseConfig config;
    GameShared::Static::Core::VIPConfig vip;
    std::shared_ptr<FakeSenseEnvironment> environment = std::make_shared<FakeSenseEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<CoreTests::ActorDoubles::FakeActorManager> actors =
        std::make_shared<CoreTests::ActorDoubles::FakeActorManager>();
    // Built from actors, which must therefore stay declared above it: members are initialised in
    // declaration order.
    std::shared_ptr<PlayerTagManager> tags = std::make_shared<PlayerTagManager>(actors);
    std::shared_ptr<PausableGameplayManager> gameplay = std::make_shared<PausableGameplayManager>();
    std::unique_ptr<RivuruvSenseManager> manager;
    std::vector<SenseState> states;
    Engine::Subscription stateSubscription;
    std::vector<std::unique_ptr<RecordingTaggable>> taggables;
};

TEST_F(RivuruvSenseManagerTest, ActivationPathsPayOrSkipAsTheCostAndTheAnswerSay) {
    // What the test answers to the confirmation dialog. None is for the cases in which no such
    // dialog is expected.
    enum class Answer { None, Close, Yes, YesRemember };
    struct Case {
        const char* name;
        std::optional<VipCategory> vip;
        int blood;
        bool autoConfirm;
        Answer answer;
        SenseState finalState;
        int bloodLeft;
        // Expected numbers of journal entries; used is compared with both the analytics entries
        // and the manager's own count.
        int confirms, noCurrency, serverCalls, tutorials, used;
        bool autoConfirmAfter;
    };
    // The price is 5: a balance of 10 leaves 5, exactly 5 is enough and leaves 0, and 4 brings up
    // the no-currency dialog. Gold pays like a player without VIP, while Platinum and Diamond keep
    // their blood and make no server call, yet still count as a use.
    const Case cases[] = {
        {"paid, confirmed", std::nullopt, 10, false, Answer::Yes, SenseState::Active, 5, 1, 0, 1, 1, 1,
         false},
        {"paid, remembered", std::nullopt, 10, false, Answer::YesRemember, SenseState::Active, 5, 1, 0, 1, 1,
         1, true},
        {"paid, closed", std::nullopt, 10, false, Answer::Close, SenseState::Passive, 10, 1, 0, 0, 0, 0,
         false},
        {"too little blood", std::nullopt, 4, false, Answer::None, SenseState::Passive, 4, 0, 1, 0, 0, 0,
         false},
        {"exact blood", std::nullopt, 5, true, Answer::None, SenseState::Active, 0, 0, 0, 1, 1, 1, true},
        {"gold pays", VipCategory::Gold, 10, true, Answer::None, SenseState::Active, 5, 0, 0, 1, 1, 1, true},
        {"platinum free", VipCategory::Platinum, 0, false, Answer::None, SenseState::Active, 0, 0, 0, 0, 1, 1,
         false},
        {"diamond free", VipCategory::Diamond, 3, false, Answer::None, SenseState::Active, 3, 0, 0, 0, 1, 1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new environment and player for each case keep journal entries, balances and settings
        // from carrying over. Make has to follow, because it hands these objects to the manager.
        environment = std::make_shared<FakeSenseEnvironment>();
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        SetBlood(c.blood);
        SetVip(c.vip);
        player->AutoConfirmUseRivuruvSense.SetValue(c.autoConfirm);
        Make().Activate();
        // The callbacks belong to the confirmation dialog, so they are called just in the cases
        // that expect one confirmation.
        if (c.answer == Answer::Close) environment->confirmClose();
        if (c.answer == Answer::Yes) environment->confirmYes(false);
        if (c.answer == Answer::YesRemember) environment->confirmYes(true);
        Run(1.4);

        EXPECT_EQ(manager->State(), c.finalState);
        EXPECT_EQ(BloodHeld(), c.bloodLeft);
        EXPECT_EQ(environment->Count("confirm"), c.confirms);
        EXPECT_EQ(environment->Count("no-currency"), c.noCurrency);
        EXPECT_EQ(environment->Count("server"), c.serverCalls);
        EXPECT_EQ(environment->Count("tutorial"), c.tutorials);
        EXPECT_EQ(environment->Count("analytics"), c.used);
        EXPECT_EQ(manager->UsedCount(), c.used);
        // Becomes true through the answer that asks to remember; a plain yes or a close leaves it
        // false.
        EXPECT_EQ(player->AutoConfirmUseRivuruvSense.Value(), c.autoConfirmAfter);
        if (c.finalState == SenseState::Active)
            EXPECT_EQ(states, (std::vector<SenseState>{SenseState::Passive, SenseState::OnActivation,
                                                       SenseState::Active}));
        else
            EXPECT_EQ(states, std::vector<SenseState>{SenseState::Passive});
        manager->Dispose();
    }
}

TEST_F(RivuruvSenseManagerTest, TheNoCurrencyDialogsYesOpensTheShopAndNothingElseHappens) {
    SetBlood(1);
    Make().Activate();
    // Stops the test here if the dialog gave no callback, as the next line calls it.
    ASSERT_TRUE(environment->noCurrencyYes);
    environment->noCurrencyYes();
    Run(1.4);
    // Comparing the whole journal also rules out a server call, a tutorial and an analytics entry.
    EXPECT_EQ(environment->journal, (std::vector<std::string>{"no-currency", "shop Activate RivuruvSense"}));
    EXPECT_EQ(manager->State(), SenseState::Passive);
}

TEST_F(RivuruvSenseManagerTest, PaidActivationAnimatesTheBloodAndReportsTheCounts) {
    SetBlood(12);
    Make();
    ActivateConfirmed();
    // The order matters as well: the blood animation comes before the server call and analytics
    // last. Both report 12 - 5 = 7 as the new balance.
    EXPECT_EQ(environment->journal,
              (std::vector<std::string>{"tutorial", "blood 12->7", "server", "analytics 12->7"}));
    EXPECT_EQ(environment->fadePow, (std::pair<float, float>{3.0f, 2.0f}));
    // front and back on an empty vector are undefined behaviour, so an empty list must end the
    // test here.
    ASSERT_FALSE(environment->ranges.empty());
    EXPECT_EQ(environment->ranges.front(), (std::pair<float, float>{0.0f, 0.0f}));
    EXPECT_EQ(environment->ranges.back(), (std::pair<float, float>{2.0f, 10.0f}));
}

TEST_F(RivuruvSenseManagerTest, ARefusedActivationReturnsToPassiveAndKeepsTheBlood) {
    SetBlood(10);
    // Holds the server's answer back, so the state between request and reply can be looked at.
    environment->serverPending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    environment->serverFails = true;
    Make();
    player->AutoConfirmUseRivuruvSense.SetValue(true);
    manager->Activate();
    EXPECT_EQ(manager->State(), SenseState::OnActivation);
    // The countdown has not begun while the server's answer is outstanding.
    EXPECT_EQ(manager->TimeLeft(), manager->TimeTotal());
    environment->serverPending->TrySetResult();
    Run(0.1);

    EXPECT_EQ(manager->State(), SenseState::Passive);
    EXPECT_EQ(states,
              (std::vector<SenseState>{SenseState::Passive, SenseState::OnActivation, SenseState::Passive}));
    EXPECT_EQ(BloodHeld(), 10);
    EXPECT_EQ(environment->Count("analytics"), 0);
    // No range was set, so the visual transition does not start before the server has agreed.
    EXPECT_TRUE(environment->ranges.empty());

    // The sense can be tried again at once.
    environment->serverFails = false;
    // With no pending source the second attempt is answered without the test's help.
    environment->serverPending.reset();
    manager->Activate();
    Run(1.4);
    EXPECT_EQ(manager->State(), SenseState::Active);
    EXPECT_EQ(BloodHeld(), 5);
}

TEST_F(RivuruvSenseManagerTest, TheVipOfferFollowsThePerUseCountUpToTheMaximum) {
    struct Case {
        int perUse, max, uses;
        std::vector<int> offeredAt;
    };
    // With 3 per use and a maximum of 2, offers come at uses 3 and 6, and use 9 would exceed the
    // maximum. A per-use count of -1 offers at every use until the maximum, here at 1 and 2, and a
    // maximum of 0 stops all offers.
    const Case cases[] = {
        {3, 2, 9, {3, 6}},  {0, 5, 4, {}},  // a per-use count of 0 never offers (and never divides)
        {-1, 2, 4, {1, 2}}, {1, 0, 3, {}}, {2, 10, 5, {2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perUse << "/" << c.max);
        environment = std::make_shared<FakeSenseEnvironment>();
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        // Ample for the longest case: 9 uses at 5 each take 45.
        SetBlood(1000);
        config.Time = 3;
        vip.RivuruvSenseOfferPerUseCount = c.perUse;
        vip.RivuruvSenseOfferMaxCount = c.max;
        Make();
        std::vector<int> offeredAt;
        for (int use = 1; use <= c.uses; ++use) {
            // Comparing the count before and after ties an offer to this very use.
            const int before = environment->Count("offer");
            ActivateConfirmed();
            ASSERT_EQ(manager->State(), SenseState::Active);
            if (environment->Count("offer") > before) offeredAt.push_back(use);
            // The activation has used 1.4 of the 3 s, so 1.6 s remain; with about 1.24 s for the
            // closing transition that makes 2.84 s.
            Run(3.2);  // runs out and switches off
            ASSERT_EQ(manager->State(), SenseState::Passive);
        }
        EXPECT_EQ(offeredAt, c.offeredAt);
        // The number of offers made is kept on the player, not just in the manager.
        EXPECT_EQ(player->RivuruvSenseVIPOfferCount.Value(), static_cast<int>(c.offeredAt.size()));
        manager->Dispose();
    }
}

TEST_F(RivuruvSenseManagerTest, AVipPlayerIsNeverOfferedAndStillCountsTheUse) {
    SetVip(VipCategory::Platinum);
    // Would offer at the first use to a player without VIP, so the missing offer is due to the
    // subscription.
    vip.RivuruvSenseOfferPerUseCount = 1;
    vip.RivuruvSenseOfferMaxCount = 5;
    Make();
    ActivateConfirmed();
    EXPECT_EQ(environment->Count("offer"), 0);
    EXPECT_EQ(environment->Count("blood"), 0);
    EXPECT_EQ(manager->UsedCount(), 1);
}

TEST_F(RivuruvSenseManagerTest, TheTimeLeftCountsDownOnTheServerClockAndAPauseKeepsIt) {
    SetBlood(10);
    Make();
    ActivateConfirmed();
    ASSERT_EQ(manager->State(), SenseState::Active);
    Run(30.0);  // 31.4 s after the activation
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(manager->TimeLeft());
    // 60 s less 31.4 s is 28.6 s; the tolerance of 60 ms is three frames.
    EXPECT_NEAR(static_cast<double>(left.count()), 28600.0, 60.0);

    std::vector<bool> pauses;
    auto pauseSubscription = manager->OnChangePause.Subscribe([&](bool p) { pauses.push_back(p); });
    gameplay->Pause();
    gameplay->Pause();  // a second pause changes nothing
    EXPECT_TRUE(manager->IsPaused());
    Run(40.0);  // longer than the time left: nothing runs out while paused
    EXPECT_EQ(manager->State(), SenseState::Active);
    gameplay->Resume();
    const auto resumed = std::chrono::duration_cast<std::chrono::milliseconds>(manager->TimeLeft());
    // The server clock moved on 40 s during the pause, yet the time left is the same to within a
    // millisecond.
    EXPECT_NEAR(static_cast<double>(resumed.count()), static_cast<double>(left.count()), 1.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // Goes 0.1 s past the end: enough to begin switching off, too short to complete the
    // transition.
    Run(left.count() / 1000.0 + 0.1);
    EXPECT_EQ(manager->State(), SenseState::OnDeActivation);
    Run(1.4);
    EXPECT_EQ(manager->State(), SenseState::Passive);
    EXPECT_EQ(environment->Count("vision off"), 1);
    EXPECT_EQ(environment->ranges.back(), (std::pair<float, float>{0.0f, 0.0f}));
}

TEST_F(RivuruvSenseManagerTest, TheTransitionStepFollowsTheFrameRateAndAZeroRateCountsAsThirty) {
    struct Case {
        float rate;
        int step;
    };
    // Whole milliseconds, rounded down: 1000 / 30 gives 33 and 1000 / 60 gives 16. Rates of zero
    // or below count as 30, and a huge rate still yields a step of 1 ms rather than 0.
    const Case cases[] = {{30.0f, 33}, {60.0f, 16}, {0.0f, 33}, {-5.0f, 33}, {1e9f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RivuruvSenseManager::TransitionStepMilliseconds(c.rate), c.step) << c.rate;

    environment->targetFramerate = 0.0f;
    SetBlood(10);
    Make();
    ActivateConfirmed();
    EXPECT_EQ(manager->State(), SenseState::Active);
    // Steps at 0, 33, ... 990 ms and the final value.
    ASSERT_EQ(environment->ranges.size(), 32u);
    // The second value lies 33 ms into a transition of 1000 ms, so it is 3.3 % of the end range
    // (2, 10): 0.066 and 0.33.
    EXPECT_NEAR(environment->ranges[1].first, 2.0f * 0.033f, 1e-4f);
    EXPECT_NEAR(environment->ranges[1].second, 10.0f * 0.033f, 1e-4f);
}

// Changes the config in SetUp and leaves Make to each test, so actors can be placed and settings
// altered before the manager exists.
class RivuruvSenseMarkingTest : public RivuruvSenseManagerTest {
protected:
    void SetUp() override {
        RivuruvSenseManagerTest::SetUp();
        // As the tests below use them, the Blood values mean distances between 1 and 5, a scale
        // between 0.2 and 1.0, and at most 4 marked actors.
        config.GroupConfigs = {
            {TagNames::Blood, 1.0f, 5.0f, 0.2f, 1.0f, 4},
            {TagNames::MainQuest, 0.0f, 20.0f, 1.0f, 1.0f, 10},
            {TagNames::Sense_PassiveOn, 0.0f, 20.0f, 1.0f, 1.0f, 10},
        };
        AddPlayer();
        SetBlood(100);
    }
    // A mark is the Sense_Activated tag on the actor, so the tests see the effect itself and not
    // the manager's record of it.
    static bool Marked(RecordingTaggable* actor) { return actor->IsTag(TagNames::Sense_Activated); }
};

TEST_F(RivuruvSenseMarkingTest, AGroupMarksItsNearestActorsStrictlyInsideItsRangeScaledByDistance) {
    std::vector<RecordingTaggable*> blood;
    // Distances run from 1.5 to 4.2 in steps of 0.3, all inside the range, so it is the limit of 4
    // that leaves out blood4 and those beyond.
    for (int i = 0; i < 10; ++i)
        blood.push_back(AddActor("blood" + std::to_string(i), {1.5f + 0.3f * i, 0, 0},
                                 {TagNames::Sense_Available, TagNames::Blood}));
    auto* atMin = AddActor("atMin", {1.0f, 0, 0}, {TagNames::Sense_Available, TagNames::Blood});
    auto* atMax = AddActor("atMax", {0, 5.0f, 0}, {TagNames::Sense_Available, TagNames::Blood});
    // At distance 2.0 it is nearer than blood2 and would take one of the four places if
    // Sense_Available were not required.
    auto* unavailable = AddActor("plain", {2.0f, 0, 0}, {TagNames::Blood});
    Make();
    ActivateConfirmed();

    for (int i = 0; i < 10; ++i) EXPECT_EQ(Marked(blood[i]), i < 4) << i;
    EXPECT_FALSE(Marked(atMin));
    EXPECT_FALSE(Marked(atMax));
    EXPECT_FALSE(Marked(unavailable));
    EXPECT_EQ(manager->MarkedActors(TagNames::Blood),
              (std::vector<std::string>{"blood0", "blood1", "blood2", "blood3"}));
    // Scale from 1.0 near the inner edge towards 0.2 at the outer one: (d² − 1) / (25 − 1).
    ASSERT_TRUE(blood[0]->viewScale);
    // At distance 1.5 the squared distance is 2.25, so the scale is 1 - 1.25 / 24 x 0.8, about
    // 0.958.
    EXPECT_NEAR(*blood[0]->viewScale, 1.0f + (2.25f - 1.0f) / 24.0f * (0.2f - 1.0f), 1e-5f);
    EXPECT_FALSE(blood[5]->viewScale);
}

TEST_F(RivuruvSenseMarkingTest, PassiveMarkingKeepsOnlyThePassiveGroupAndClearsTheOthers) {
    auto* bloodActor = AddActor("blood", {2.0f, 0, 0}, {TagNames::Sense_Available, TagNames::Blood});
    auto* passive = AddActor("passive", {3.0f, 0, 0}, {TagNames::Sense_Available, TagNames::Sense_PassiveOn});
    // Carries both tags to show which group wins: it is marked, but as a passive actor, and so is
    // missing from the Blood list.
    auto* passiveBlood = AddActor("passiveBlood", {2.5f, 0, 0},
                                  {TagNames::Sense_Available, TagNames::Sense_PassiveOn, TagNames::Blood});
    auto* other = AddActor("other", {4.0f, 0, 0}, {TagNames::Sense_Available});
    config.Time = 3;
    Make();
    manager->Refresh(0.0f);  // nothing asked a marking yet
    EXPECT_FALSE(Marked(passive));

    ActivateConfirmed();
    EXPECT_TRUE(Marked(bloodActor));
    EXPECT_TRUE(Marked(passive));
    EXPECT_TRUE(Marked(passiveBlood));
    EXPECT_EQ(manager->MarkedActors(TagNames::Blood),
              std::vector<std::string>{"blood"});  // passive ones excluded
    EXPECT_TRUE(Marked(other));                    // the default group takes the actors of no group

    // Runs out the 3 s and the closing transition, after which just the passive actors keep their
    // marks.
    Run(3.2);
    ASSERT_EQ(manager->State(), SenseState::Passive);
    EXPECT_FALSE(Marked(bloodActor));
    EXPECT_FALSE(Marked(other));
    EXPECT_TRUE(Marked(passive));
    EXPECT_TRUE(Marked(passiveBlood));
}

TEST_F(RivuruvSenseMarkingTest, QuestActorsAreMarkedOnlyWhenStartPointsOrPinned) {
    auto* start = AddActor("start", {2.0f, 0, 0},
                           {TagNames::Sense_Available, TagNames::MainQuest, TagNames::QuestStartPoint});
    auto* hidden = AddActor("hidden", {3.0f, 0, 0}, {TagNames::Sense_Available, TagNames::MainQuest});
    // A passive actor that is also a quest actor: the quest rule still applies, so it stays
    // unmarked until pinned.
    auto* passiveQuest =
        AddActor("passiveQuest", {3.0f, 0, 0},
                 {TagNames::Sense_Available, TagNames::Sense_PassiveOn, TagNames::SideQuest});
    Make();
    manager->Refresh(0.0f);
    environment->questPins.Invoke();  // any pin change asks a marking at the next frame
    manager->Refresh(0.0f);
    EXPECT_FALSE(Marked(passiveQuest));

    ActivateConfirmed();
    EXPECT_TRUE(Marked(start));
    EXPECT_FALSE(Marked(hidden));
    EXPECT_FALSE(Marked(passiveQuest));

    // Pins are matched by the ids given to AddActor. The new marks are checked after the change
    // has been signalled and one Refresh has run.
    environment->pinned = {"hidden", "passiveQuest"};
    environment->questPins.Invoke();
    manager->Refresh(0.0f);
    EXPECT_TRUE(Marked(hidden));
    EXPECT_TRUE(Marked(passiveQuest));
}

TEST_F(RivuruvSenseMarkingTest, AHiddenGroupKeepsItsSelectionWithoutMarks) {
    auto* bloodActor = AddActor("blood", {2.0f, 0, 0}, {TagNames::Sense_Available, TagNames::Blood});
    Make();
    ActivateConfirmed();
    ASSERT_TRUE(Marked(bloodActor));

    manager->SetGroupVisible(TagNames::Blood, false);
    EXPECT_FALSE(manager->IsGroupVisible(TagNames::Blood));
    // The choice is stored on the player, under the group's tag.
    EXPECT_TRUE(player->RivuruvSenseDeactivatedTags.Contains(TagNames::Blood));
    EXPECT_FALSE(Marked(bloodActor));
    Run(2.1);  // a marking while hidden stores but does not mark
    EXPECT_FALSE(Marked(bloodActor));
    EXPECT_EQ(manager->MarkedActors(TagNames::Blood), std::vector<std::string>{"blood"});

    gameplay->Pause();
    manager->SetGroupVisible(TagNames::Blood, true);
    EXPECT_FALSE(Marked(bloodActor));  // not while paused
    // Hidden again before the resume, so the mark seen at the end comes from the last
    // SetGroupVisible and not from the resume.
    manager->SetGroupVisible(TagNames::Blood, false);
    gameplay->Resume();
    manager->SetGroupVisible(TagNames::Blood, true);
    EXPECT_TRUE(Marked(bloodActor));  // at once, before any new marking
    EXPECT_FALSE(player->RivuruvSenseDeactivatedTags.Contains(TagNames::Blood));
}

TEST_F(RivuruvSenseMarkingTest, APauseRemovesEveryMarkAndTheResumeMarksAgain) {
    auto* bloodActor = AddActor("blood", {2.0f, 0, 0}, {TagNames::Sense_Available, TagNames::Blood});
    Make();
    ActivateConfirmed();
    ASSERT_TRUE(Marked(bloodActor));
    gameplay->Pause();
    EXPECT_FALSE(Marked(bloodActor));
    // The pause takes the marks off the actors but keeps the group's selection.
    EXPECT_EQ(manager->MarkedActors(TagNames::Blood), std::vector<std::string>{"blood"});
    gameplay->Resume();
    // Gives the manager a frame to mark in; a step of zero moves no time.
    manager->Refresh(0.0f);
    EXPECT_TRUE(Marked(bloodActor));
}

}  // namespace
}  // namespace SenseTests
