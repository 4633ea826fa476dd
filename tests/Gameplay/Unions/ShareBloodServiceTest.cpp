// Blood sharing between allies: the period state, the selection with its preselection, the gifts and
// collections, the two reminders (at most one per call, receive first) and the VIP offer cadence.

#include <gtest/gtest.h>

#include <memory>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionFixture.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Gameplay/Unions/UnionsDoubles.h"

namespace UnionsTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Unions::ServiceBlocker;
using Gameplay::Unions::ShareBloodService;
using Gameplay::Unions::UnionManager;
using Gameplay::Unions::UnionState;
using GameShared::User::Data::VipCategory;
using namespace std::chrono_literals;

// Hours and minutes convert to seconds implicitly, so callers can write Span(2h) or Span(10min). A
// duration finer than a second does not compile here, because that conversion would lose
// precision.
Wire::TimeSpan Span(std::chrono::seconds s) {
    return std::chrono::duration_cast<Wire::TimeSpan>(s);
}

// googletest builds a fresh fixture for each test, so edits to progress, settings or the
// environment never leak into the next one. Within a test, progress and settings are copied into
// the manager by Make. Changing them afterwards has no effect on the live manager until Make runs
// again.
class ShareBloodServiceTest : public ProgressionTests::ProgressionFixture {
protected:
    // The base fixture is set up first because player and locations come from it. The services are
    // registered here, before a test can call Make, so they are in place by the time a manager is
    // built.
    void SetUp() override {
        ProgressionFixture::SetUp();
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::IPlayerProgressModel>(player);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(
            std::make_shared<ProgressionTests::FakeQuestService>());
        player->level.SetValue(5);
        playerInfo->SetLevel(5);
        // The current period began an hour ago and lasts a day.
        progress.Unions.LastBloodToGiveReset = environment->now - Span(1h);
        // With the 24 h refresh period set below, the current period ends 23 h from now, which is
        // the date the first test expects from CalculateResetDate.
        progress.Unions.BloodToGive = 30;
        settings.unlock = GameShared::Static::Core::UnlockConditionsConfig{};
        // Blood stays collectable for 2 h. The expiry test moves the clock 3 h to get past this,
        // so raising the value above 3 h would break that test.
        settings.timeToAcceptUnionBlood = Span(2h);
        settings.refreshUnionBloodPeriod = Span(24h);
        settings.receiveBloodPopupPeriod = 1;
        // An offer on each third collection and at most two offers give collections 3 and 6. The
        // ninth would fit the cadence but exceeds the cap.
        settings.vip.ReceiveBloodOfferPerCount = 3;
        settings.vip.ReceiveBloodOfferMaxCount = 2;
    }
    // The manager is disposed and released while the registered services still exist, then the
    // service container and the base fixture go. The null check covers a test that never called
    // Make.
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        GameplayServices::Deinitialize();
        ProgressionFixture::TearDown();
    }
    // Builds a manager from the current progress and settings. The previous one is disposed first
    // because each manager is attached to the same environment and would otherwise go on reacting
    // to its pushes. Calls recorded during construction are cleared, so tests see just what they
    // trigger. The returned reference belongs to the current manager: fetch it again after another
    // Make.
    ShareBloodService& Make() {
        UnionManager::Dependencies dependencies;
        dependencies.environment = environment;
        dependencies.playerInfo = playerInfo;
        dependencies.subscriptions = subscriptions;
        dependencies.powerService = power;
        dependencies.progress = progress;
        dependencies.settings = settings;
        if (manager) manager->Dispose();
        manager = std::make_shared<UnionManager>(std::move(dependencies));
        environment->calls.clear();
        return *manager->ShareBlood();
    }
    // Allies 1..n, none gifted in this period, each with `incoming` blood that arrived just now.
    void Allies(int count, std::uint32_t incoming = 0) {
        // The list is replaced, not extended, so Allies(0) leaves the player alone. The last gift
        // to each ally lies 48 h back, well before the period that began an hour ago, so it does
        // not block sharing.
        progress.Unions.ActiveUnions = {};
        for (int i = 1; i <= count; ++i)
            progress.Unions.ActiveUnions.push_back(Entry(i, "", incoming,
                                                         incoming ? environment->now : Wire::DateTime{},
                                                         environment->now - Span(48h)));
    }

    std::shared_ptr<UnionsEnvironmentDouble> environment = std::make_shared<UnionsEnvironmentDouble>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> playerInfo = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    std::shared_ptr<ShopTests::TestSubscriptions> subscriptions =
        std::make_shared<ShopTests::TestSubscriptions>();
    // The limit of 3 decides the selection tests: three allies fit and are preselected, four do
    // not.
    std::shared_ptr<PowerWithLimit> power = std::make_shared<PowerWithLimit>(3);
    GameShared::User::Data::PlayerProgressDto progress;
    UnionManager::Settings settings;
    std::shared_ptr<UnionManager> manager;
};

TEST_F(ShareBloodServiceTest, SharingIsPossibleWithAlliesNoneGiftedInThisPeriod) {
    struct Case {
        const char* name;
        int allies;
        bool giftedOne;
        bool locked;
        bool enabled;
    };
    const Case cases[] = {
        {"no ally", 0, false, false, false},
        {"two allies, none gifted", 2, false, false, true},
        {"one gifted in this period", 2, true, false, false},
        {"feature locked", 2, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Allies(c.allies);
        // Ten minutes ago lies inside the period that began an hour ago. One such gift disables
        // sharing even though the second ally got nothing. Index 0 exists because the case that
        // sets giftedOne has two allies.
        if (c.giftedOne) progress.Unions.ActiveUnions[0].LastBloodSentTime = environment->now - Span(10min);
        // The player is at level 5, so a required level of 7 locks the feature and 0 leaves it
        // open.
        settings.unlock->Level = c.locked ? 7 : 0;
        auto& blood = Make();
        EXPECT_EQ(blood.IsEnabled(), c.enabled);
        EXPECT_EQ(blood.BloodToGivePerUnion(), c.locked ? 0u : 5u);
        // Scheduling a notification needs an unlocked feature and at least one ally. A gift
        // already made in this period does not prevent it, unlike IsEnabled.
        EXPECT_EQ(blood.IsNotificationAvailableToSchedule(), !c.locked && c.allies > 0);
    }
    // The manager here is the one from the last, locked case, so the reset date is computed even
    // while the feature is locked: one hour ago plus 24 h.
    EXPECT_EQ(manager->ShareBlood()->CalculateResetDate(), environment->now + Span(23h));
}

TEST_F(ShareBloodServiceTest, OpeningTheListPreselectsEveryAllyOnlyWithinTheLimit) {
    // Preselection is all or nothing: with four allies and a limit of 3 nobody is selected, rather
    // than the first three.
    for (const auto& [allies, preselected] : {std::pair{3, 3}, std::pair{4, 0}}) {
        SCOPED_TRACE(allies);
        Allies(allies);
        auto& blood = Make();
        blood.OnOpenUnionsPopup();
        EXPECT_EQ(blood.SelectedUnions().size(), static_cast<std::size_t>(preselected));
    }
    // Selecting up to the limit leaves no room for another; a selected one can still be toggled off.
    auto& blood = *manager->ShareBlood();
    // Counting starts after the popup was opened, with four allies and an empty selection. Three
    // selections and one toggle off make the 4 changes expected below.
    int changes = 0;
    auto sub = blood.OnSelectionChanged.Subscribe([&] { ++changes; });
    for (std::int64_t id : {1, 2, 3}) blood.SelectUnion(id);
    EXPECT_TRUE(blood.IsMaxUnionsSelected());
    blood.SelectUnion(2);
    EXPECT_FALSE(blood.IsMaxUnionsSelected());
    EXPECT_FALSE(blood.IsUnionSelected(2));
    EXPECT_EQ(changes, 4);
}

TEST_F(ShareBloodServiceTest, ShareStampsEverySelectedAllyAndSendsInSelectionOrder) {
    Allies(3);
    auto& blood = Make();
    int stateChanges = 0;
    auto sub = blood.OnStateChanged.Subscribe([&] { ++stateChanges; });
    // Ally 3 is picked before ally 1 so that sending in selection order can be told apart from
    // list order. Ally 2 stays ungifted, yet sharing is disabled afterwards, and the whole batch
    // raises a single state change.
    blood.SelectUnion(3);
    blood.SelectUnion(1);
    blood.Share();
    Steps(2);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"send blood 3", "send blood 1"}));
    EXPECT_FALSE(blood.IsEnabled()) << "disabled for the rest of the period";
    EXPECT_EQ(stateChanges, 1);
    EXPECT_FALSE(blood.IsAnyUnionSelected());
    EXPECT_EQ(manager->GetUnion(3, UnionState::Active)->lastBloodSentTime, environment->now);
    // Ids that are no union are logged, not sent.
    environment->calls.clear();
    blood.ShareBloodAsync(0).Forget();
    blood.ShareBloodAsync(77).Forget();
    EXPECT_TRUE(environment->calls.empty());
    EXPECT_TRUE(log->Contains("ShareBloodAsync - Attempt to send blood to vampire with empty rivuruvId"));
    EXPECT_TRUE(log->Contains("ShareBloodAsync - Union with rivuruvId: 77 not found"));
}

TEST_F(ShareBloodServiceTest, CollectingGrantsTheBloodAndOffersVipOnTheCadenceUpToTheCap) {
    Allies(1, 4);
    auto& blood = Make();
    std::vector<int> offeredAt;
    for (int collection = 1; collection <= 9; ++collection) {
        GameShared::UnionBloodIncomingMessage push;
        push.RivuruvId = 1;
        push.BloodIncoming = 4;
        // Collecting empties the ally's blood, so each round needs a new push. The first round
        // starts with 4 already waiting and still grants 4, which shows that a push sets the
        // amount instead of adding to it.
        environment->blood(push);
        // Forgets the earlier rounds, so an offer found below belongs to this collection.
        environment->calls.clear();
        blood.ReceiveBloodAsync(1).Forget();
        Steps(1);
        EXPECT_TRUE(environment->Called("reward currency_blooddrop 4"));
        EXPECT_TRUE(environment->Called("collect blood 1"));
        EXPECT_EQ(manager->GetUnion(1, UnionState::Active)->bloodIncoming, 0u);
        if (environment->Called("vip offer Receive ShareBlood")) offeredAt.push_back(collection);
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{3, 6}));
    EXPECT_EQ(playerInfo->ShareBloodVIPOfferCount.Value(), 2);
    // A VIP player is never offered it.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Gold);
    // Takes the offer count back below the cap of 2, so the cap cannot be what holds the offer
    // back.
    playerInfo->ShareBloodVIPOfferCount.SetValue(0);
    auto& vip = Make();
    for (int i = 0; i < 3; ++i) vip.ReceiveBloodAsync(1).Forget();
    EXPECT_FALSE(environment->Called("vip offer Receive ShareBlood"));
}

TEST_F(ShareBloodServiceTest, TheReceiveReminderComesFirstOnceAndOnlyWithCollectableBlood) {
    Allies(2, 6);
    // The period lasts 24 h, so a reset 25 h ago makes the share reminder due together with the
    // receive one. Two allies with 6 blood each give the 12 shown in the popup.
    progress.Unions.LastBloodToGiveReset = environment->now - Span(25h);  // the share reminder is due too
    auto& blood = Make();
    EXPECT_TRUE(blood.IsReadyToShowSharePopup());
    EXPECT_TRUE(blood.TryShowPopupIfAvailable());
    Steps(1);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"ReceiveBloodDialogPopupView 12"}));
    // Next: the share reminder asks the server; a false answer shows nothing and re-arms after 1 s.
    environment->calls.clear();
    // True means that a reminder was started, not that a popup appeared: the server's false answer
    // leaves just the giveaway request in the calls.
    EXPECT_TRUE(blood.TryShowPopupIfAvailable());
    Steps(1);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"giveaway"}));
    EXPECT_FALSE(blood.TryShowPopupIfAvailable()) << "one reminder at a time";
    Steps(110);
    EXPECT_TRUE(blood.IsReadyToShowSharePopup());
    // A true answer reloads the progress and shows the share reminder with the new balance.
    environment->giveawayAnswer = true;
    // Stands in for the server's reload by publishing a record whose period starts now and holds
    // 40 blood. It copies progress, so both allies and their uncollected blood survive the reload.
    environment->onRefreshPlayerProgress = [&] {
        auto renewed = progress;
        renewed.Unions.LastBloodToGiveReset = environment->now;
        renewed.Unions.BloodToGive = 40;
        playerInfo->OnPlayerProgressDtoInitialized.Invoke(renewed);
    };
    environment->calls.clear();
    // The receive timer has run out meanwhile (1 s): it goes first again.
    EXPECT_TRUE(blood.TryShowPopupIfAvailable());
    Steps(1);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"ReceiveBloodDialogPopupView 12"}));
    environment->calls.clear();
    EXPECT_TRUE(blood.TryShowPopupIfAvailable());
    Steps(2);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"giveaway", "refresh player progress",
                                                            "ShareBloodDialogPopupView 40"}));
    EXPECT_FALSE(blood.IsReadyToShowSharePopup()) << "the next period's end is a day away";
}

TEST_F(ShareBloodServiceTest, BlockersAndExpiredBloodKeepTheRemindersAway) {
    Allies(1, 6);
    auto& blood = Make();
    ServiceBlocker battle;
    // The manager is given the address of a local, so the blocker has to be removed while it is
    // still alive.
    manager->AddBlocker(&battle);
    EXPECT_FALSE(blood.TryShowPopupIfAvailable());
    EXPECT_TRUE(blood.IsReadyToShowReceivePopup()) << "the flag waits for the blocker to go";
    manager->RemoveBlocker(&battle);
    // Blood older than the time to accept it is neither announced nor collectable.
    environment->now += Span(3h);
    EXPECT_EQ(blood.GetAllBloodIncoming(), 0u);
    // The flag was still set, so the call returns true and uses it up, but with the blood expired
    // no popup follows.
    EXPECT_TRUE(blood.TryShowPopupIfAvailable());
    Steps(1);
    EXPECT_TRUE(environment->calls.empty());
    EXPECT_FALSE(blood.IsReadyToShowReceivePopup()) << "nothing waits: the flag stays clear";
    // New blood arriving re-arms it.
    GameShared::UnionBloodIncomingMessage push;
    push.RivuruvId = 1;
    push.BloodIncoming = 2;
    // The push stamps a new arrival time, which makes the blood collectable again and sets the
    // flag.
    environment->blood(push);
    EXPECT_TRUE(blood.IsReadyToShowReceivePopup());
    // Without allies nothing is offered.
    Allies(0);
    // Allies(0) changed just the fixture's record; a new manager is needed to see it.
    auto& alone = Make();
    EXPECT_FALSE(alone.TryShowPopupIfAvailable());
}

}  // namespace
}  // namespace UnionsTests
