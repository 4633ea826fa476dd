// The union manager against an in-memory server: the list from the progress record, the limits, the
// request, accept, decline and unlink that change the list only after the server's answer, refusals,
// pushes 50 and 51 with their announcements, the refresh guard, the boost items and the blockers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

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
using Gameplay::Unions::Union;
using Gameplay::Unions::UnionBoostType;
using Gameplay::Unions::UnionManager;
using Gameplay::Unions::UnionProfile;
using Gameplay::Unions::UnionState;
using GameShared::RpcErrorCode;
using GameShared::Union::Data::UnionUpdateStatus;
using GameShared::User::Data::RivuruvSect;
using GameShared::User::Data::VipCategory;
using namespace std::chrono_literals;

// The player's own id, stored in the progress record by SetUp. A request to this id has to be
// refused even when the sect matches.
constexpr std::int64_t Self = 1000;

// Runs the manager against a recording environment whose answers a test can hold back, refuse or
// fail. Tests fill progress and settings, call Make, act, and then let pending tasks finish with
// Steps before checking the list and the recorded calls.
class UnionManagerTest : public ProgressionTests::ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::IPlayerProgressModel>(player);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(
            std::make_shared<ProgressionTests::FakeQuestService>());
        // The level is set on both the progress model and the player info. The unlock test later
        // changes the model alone, and availability follows it.
        player->level.SetValue(5);
        look->SectIdObservable.SetValue(1);  // Pluto + 1
        playerInfo->SetLevel(5);
        progress.RivuruvId = Self;
    }
    // Same order as construction in reverse: the manager goes first, while the services it may
    // still use are registered.
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        GameplayServices::Deinitialize();
        ProgressionFixture::TearDown();
    }

    // The earlier manager is not disposed here, so the tests that loop over cases call Dispose
    // themselves at the end of each round. Progress and settings are copied in, which means later
    // edits need another Make. Clearing the calls hides whatever construction recorded.
    std::shared_ptr<UnionManager> Make() {
        UnionManager::Dependencies dependencies;
        dependencies.environment = environment;
        dependencies.playerInfo = playerInfo;
        dependencies.subscriptions = subscriptions;
        dependencies.powerService = power;
        dependencies.progress = progress;
        dependencies.settings = settings;
        manager = std::make_shared<UnionManager>(std::move(dependencies));
        environment->calls.clear();
        return manager;
    }

    // The name and avatar are derived from the id, so a test can recognise them later, as with
    // "Vampire 9". The default sect is the player's own, so a plain Profile(id) passes the sect
    // check; nullopt stands for a vampire without one.
    static UnionProfile Profile(std::int64_t id, std::optional<RivuruvSect> sect = RivuruvSect::Pluto) {
        return UnionProfile{id, "Vampire " + std::to_string(id), "avatar" + std::to_string(id), sect};
    }
    // Keeps the manager's own order, so comparing the result checks the sequence as well as ids
    // and states.
    std::vector<std::pair<std::int64_t, UnionState>> List() const {
        std::vector<std::pair<std::int64_t, UnionState>> list;
        for (const auto& u : manager->Unions()) list.emplace_back(u.rivuruvId, u.state);
        return list;
    }
    // Calls the update handler directly, so the list has changed by the time Push returns. An
    // exception in the handler would reach the test as well.
    void Push(std::int64_t id, UnionUpdateStatus status, std::uint32_t blood = 0) {
        GameShared::UnionUpdatedMessage message;
        message.Union = Entry(id, "", blood);
        message.Status = status;
        environment->updated(message);
    }

    std::shared_ptr<UnionsEnvironmentDouble> environment = std::make_shared<UnionsEnvironmentDouble>();
    // Kept as a separate member, and declared before playerInfo which is built from it, so that
    // SetUp can set the player's sect.
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
        std::make_shared<Gameplay::Customization::CustomizationInfo>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> playerInfo =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<ShopTests::TestSubscriptions> subscriptions =
        std::make_shared<ShopTests::TestSubscriptions>();
    // Gives the base limit of 3 alliances, to which VIP and boost items add.
    std::shared_ptr<PowerWithLimit> power = std::make_shared<PowerWithLimit>(3);
    GameShared::User::Data::PlayerProgressDto progress;
    // The initialiser runs anew for each test. Ones that need other conditions, such as a higher
    // unlock level, change the copy before calling Make.
    UnionManager::Settings settings = [] {
        UnionManager::Settings s;
        s.unlock = GameShared::Static::Core::UnlockConditionsConfig{};
        // A request sent 10 minutes ago leaves 50 minutes of waiting, the figure the limits test
        // expects.
        s.durationBetweenUnions = std::chrono::duration_cast<Wire::TimeSpan>(60min);
        // Each increased limit item is worth two more alliances, so four items raise the limit
        // from 3 to 11.
        s.increaseUnionsCount = 2;
        s.timeToAcceptUnionBlood = std::chrono::duration_cast<Wire::TimeSpan>(24h);
        s.refreshUnionBloodPeriod = std::chrono::duration_cast<Wire::TimeSpan>(24h);
        // Applied to blood pushes for a VIP player, with the result truncated: 7 becomes 10.
        s.shareBloodReceiveMultiplier = 1.5f;
        s.noDelayBetweenUnionsProductId = "no_delay";
        s.increasedUnionsLimitProductId = "more_unions";
        s.receiveBloodPopupPeriod = 60;
        return s;
    }();
    std::shared_ptr<UnionManager> manager;
};

// The alliances open with their unlock conditions (the map's coven follows them); without conditions, or
// once disposed, they stay closed.
TEST_F(UnionManagerTest, TheAlliancesAreAvailableExactlyWhileTheirUnlockConditionsAreMet) {
    GameShared::Static::Core::UnlockConditionsConfig atLevel3;
    atLevel3.Level = 3;
    struct Case {
        std::optional<GameShared::Static::Core::UnlockConditionsConfig> unlock;
        int level;
        bool available;
    };
    const Case cases[] = {
        {atLevel3, 2, false}, {atLevel3, 3, true}, {atLevel3, 7, true}, {std::nullopt, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.unlock ? "level 3" : "no conditions") << " at " << c.level);
        player->level.SetValue(c.level);
        settings.unlock = c.unlock;
        Make();
        EXPECT_EQ(manager->IsAvailable(), c.available);
        // Missing conditions count as locked, not as open: the nullopt case is locked even at
        // level 7.
        EXPECT_EQ(manager->IsLockedByLevel(), !c.unlock || c.level < 3);
        // Disposing closes the alliances even in the cases where the level condition is still met.
        manager->Dispose();
        EXPECT_FALSE(manager->IsAvailable());
    }
}

TEST_F(UnionManagerTest, TheListFollowsTheProgressRecordInArrayOrderWithItsCounters) {
    auto& data = progress.Unions;
    // The manager lists the groups as active, incoming, outgoing, rejected, and keeps the record's
    // order within each of them.
    data.ActiveUnions = {Entry(1), Entry(2)};
    data.Incoming = {Entry(3)};
    data.Outgoing = {Entry(4)};
    data.Rejected = {Entry(5)};
    // The totals differ on purpose from the list sizes (7 against 2 allies, 9 against 1 outgoing),
    // which shows that they are taken from the record and not counted.
    data.TotalCounter = 7;
    data.TotalOutgoing = 9;
    Make();
    EXPECT_EQ(List(), (std::vector<std::pair<std::int64_t, UnionState>>{{1, UnionState::Active},
                                                                        {2, UnionState::Active},
                                                                        {3, UnionState::Incoming},
                                                                        {4, UnionState::Outgoing},
                                                                        {5, UnionState::Rejected}}));
    EXPECT_EQ(manager->CountCurrentUnions(), 2);
    EXPECT_EQ(manager->CountIncomingUnions(), 1);
    EXPECT_EQ(manager->CountOutgoingUnions(), 1);
    EXPECT_EQ(manager->TotalCount(), 7);
    EXPECT_EQ(manager->TotalOutgoing(), 9u);

    // A reload elsewhere rebuilds the list, and an empty record empties it with its notice.
    std::vector<std::pair<int, int>> rebuilt;
    auto sub =
        manager->OnActiveUnionsUpdated.Subscribe([&](int from, int to) { rebuilt.emplace_back(from, to); });
    // The record is published through the player info, as a reload started elsewhere would be. The
    // change from 2 allies to 0 is announced once, and the totals are reset along with the list.
    playerInfo->OnPlayerProgressDtoInitialized.Invoke(GameShared::User::Data::PlayerProgressDto{});
    EXPECT_TRUE(manager->Unions().empty());
    EXPECT_EQ(rebuilt, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(manager->TotalOutgoing(), 0u);
}

TEST_F(UnionManagerTest, LimitsCountOutgoingRequestsAndVipLiftsThem) {
    struct Case {
        const char* name;
        std::optional<VipCategory> vip;
        int active, incoming, outgoing;
        bool countLimited;
        bool timeLimited;
    };
    const Case cases[] = {
        {"2 active + 1 outgoing of 3", std::nullopt, 2, 0, 1, true, true},
        {"incoming requests take no slot", std::nullopt, 2, 5, 0, false, true},
        {"gold: no extra slots nor time exemption", VipCategory::Gold, 2, 0, 1, true, true},
        {"platinum: 100 more, no wait", VipCategory::Platinum, 2, 0, 1, false, false},
        {"diamond: 100 more, no wait", VipCategory::Diamond, 3, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        subscriptions->CurrentVipCategoryObservable().SetValue(c.vip);
        auto& data = progress.Unions;
        // Clears the groups left by the previous case, because the loops below append.
        data = {};
        for (int i = 0; i < c.active; ++i) data.ActiveUnions.push_back(Entry(10 + i));
        for (int i = 0; i < c.incoming; ++i) data.Incoming.push_back(Entry(20 + i));
        for (int i = 0; i < c.outgoing; ++i) data.Outgoing.push_back(Entry(30 + i));
        data.LastOutgoingUnion = environment->now - std::chrono::duration_cast<Wire::TimeSpan>(10min);
        Make();
        // Active and outgoing unions take slots and incoming ones do not: 2 + 1 fills the limit of
        // 3, while 2 active with 5 incoming still leaves a slot. Platinum and diamond raise the
        // limit to 103.
        EXPECT_EQ(manager->IsUnionCountLimited(), c.countLimited);
        EXPECT_EQ(manager->IsTimeLimited(), c.timeLimited);
        EXPECT_EQ(manager->CountMaxUnions(), 3 + (c.vip && *c.vip != VipCategory::Gold ? 100 : 0));
        // The remaining wait is reported as 60 - 10 = 50 minutes in each case, even for platinum
        // and diamond, whom IsTimeLimited exempts. Use IsTimeLimited to decide whether a request
        // is allowed.
        EXPECT_EQ(manager->TimeForUnlock(), std::chrono::milliseconds(50min));
        manager->Dispose();
    }
    // Once the wait is over the time to unlock goes negative.
    environment->now += std::chrono::duration_cast<Wire::TimeSpan>(2h);
    // The last case left the player on diamond, which lifts the wait by itself. Clearing it makes
    // the elapsed time the reason for the result.
    subscriptions->CurrentVipCategoryObservable().SetValue(std::nullopt);
    Make();
    EXPECT_FALSE(manager->IsTimeLimited());
    EXPECT_LT(manager->TimeForUnlock().count(), 0);
}

TEST_F(UnionManagerTest, RequestsOnlyAnotherVampireOfTheSameSectWithoutAnAlliance) {
    progress.Unions.ActiveUnions = {Entry(2)};
    progress.Unions.Incoming = {Entry(3)};
    progress.Unions.Outgoing = {Entry(4)};
    progress.Unions.Rejected = {Entry(5)};
    Make();
    struct Case {
        std::int64_t id;
        int sect;
        bool available;
    };
    // Sect numbers here are one above the enum, so 1 is Pluto, the player's sect, and 0 means
    // none. Ids 2, 3 and 4 already have an active, incoming or outgoing union. Id 5 was rejected,
    // and a rejection does not prevent asking again.
    const Case cases[] = {{9, 1, true},  {9, 0, false}, {9, 2, false}, {Self, 1, false},
                          {2, 1, false}, {3, 1, false}, {4, 1, false}, {5, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->IsUnionRequestAvailable(c.id, c.sect), c.available) << c.id << " sect " << c.sect;
    // Without a sect nothing is asked nor shown.
    manager->RequestUnion(9, Profile(9, std::nullopt));
    manager->RequestUnion(9, Profile(9, RivuruvSect::Lyssa));
    EXPECT_TRUE(environment->calls.empty());
    // Locked by level: unavailable.
    settings.unlock->Level = 7;
    Make();
    EXPECT_FALSE(manager->IsUnionRequestAvailable(9, 1));
}

TEST_F(UnionManagerTest, AConfirmedRequestAddsTheOutgoingUnionOnlyAfterTheServerAgreed) {
    // Two hours exceed the 60 minute wait, so the request is not held up by the time limit and the
    // dialog appears.
    progress.Unions.LastOutgoingUnion = environment->now - std::chrono::duration_cast<Wire::TimeSpan>(2h);
    Make();
    std::vector<std::int64_t> updated;
    auto sub = manager->OnUnionUpdated.Subscribe([&](const Union& u) { updated.push_back(u.rivuruvId); });
    // Indexing creates the entry, and its presence keeps the "request" answer pending until the
    // test completes it.
    environment->held["request"];
    manager->RequestUnion(9, Profile(9));
    ASSERT_EQ(environment->calls,
              (std::vector<std::string>{"dialog account/aliances_confirm_title 0+0 of 3"}));
    // Plays the player pressing yes. The command is sent from here, not from RequestUnion.
    environment->lastYes();
    EXPECT_TRUE(manager->Unions().empty()) << "nothing changes before the answer";
    environment->held["request"].TrySetResult();
    Steps(2);
    EXPECT_EQ(List(), (std::vector<std::pair<std::int64_t, UnionState>>{{9, UnionState::Outgoing}}));
    // One notice for the new union, raised after the answer and not when the dialog was confirmed.
    EXPECT_EQ(updated, std::vector<std::int64_t>{9});
    EXPECT_EQ(manager->TotalOutgoing(), 1u);
    EXPECT_TRUE(environment->Called("bus outgoing"));
    EXPECT_TRUE(environment->Called("analytics 46 9"));
    EXPECT_TRUE(manager->IsTimeLimited()) << "the request starts the wait";
    EXPECT_EQ(manager->Unions()[0].name, "Vampire 9");
}

TEST_F(UnionManagerTest, ALimitShowsTheDiplomatOfferOrTheProductInsteadOfTheDialog) {
    struct Case {
        const char* name;
        bool timeLimited;
        bool starterPack;
        std::vector<std::string> calls;
    };
    // The starter pack is tried first in either case. If it was shown, nothing else follows; if
    // not, the product offered matches the limit that was hit: no_delay for the wait, more_unions
    // for the count.
    const Case cases[] = {
        {"time, no pack",
         true,
         false,
         {"starter pack recipe_diplomat", "purchase no_delay RequestUnion UnionsManager"}},
        {"time, pack shown", true, true, {"starter pack recipe_diplomat"}},
        {"count, no pack",
         false,
         false,
         {"starter pack recipe_diplomat", "purchase more_unions RequestUnion UnionsManager"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress.Unions = {};
        // One minute ago is inside the 60 minute wait and two hours is past it. The count case
        // therefore meets just the full list of three allies set below.
        progress.Unions.LastOutgoingUnion =
            environment->now - std::chrono::duration_cast<Wire::TimeSpan>(c.timeLimited ? 1min : 2h);
        if (!c.timeLimited) progress.Unions.ActiveUnions = {Entry(1), Entry(2), Entry(3)};
        environment->starterPackShown = c.starterPack;
        Make();
        manager->RequestUnion(9, Profile(9));
        EXPECT_EQ(environment->calls, c.calls);
        manager->Dispose();
    }
    // Accepting at the limit offers the same pack, then the limit product.
    progress.Unions = {};
    // Two allies and one outgoing request fill the 3 slots, so accepting the incoming union has no
    // room.
    progress.Unions.ActiveUnions = {Entry(1), Entry(2)};
    progress.Unions.Outgoing = {Entry(3)};
    progress.Unions.Incoming = {Entry(4)};
    environment->starterPackShown = false;
    Make();
    manager->Accept(*manager->GetUnion(4, UnionState::Incoming));
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"starter pack recipe_diplomat",
                                        "purchase more_unions AcceptUnion UnionsManager"}));
}

TEST_F(UnionManagerTest, AcceptDeclineAndUnlinkChangeTheListAfterTheAnswer) {
    progress.Unions.ActiveUnions = {Entry(1)};
    progress.Unions.Incoming = {Entry(2), Entry(3)};
    progress.Unions.Outgoing = {Entry(4)};
    Make();
    std::vector<std::pair<int, int>> active;
    auto sub =
        manager->OnActiveUnionsUpdated.Subscribe([&](int from, int to) { active.emplace_back(from, to); });
    // Holds the server's answer, so the test can look at the list between the command and its
    // completion.
    environment->held["accept"];
    manager->Accept(*manager->GetUnion(2, UnionState::Incoming));
    EXPECT_TRUE(manager->GetUnion(2, UnionState::Incoming)) << "still incoming while the server answers";
    // The incoming tab that opens after the acceptance reloads the list: the server has the new ally.
    environment->progress = progress;
    environment->progress.Unions.ActiveUnions = {Entry(1), Entry(2)};
    environment->progress.Unions.Incoming = {Entry(3)};
    environment->progress.Unions.TotalCounter = 1;
    environment->held["accept"].TrySetResult();
    Steps(3);
    EXPECT_TRUE(manager->GetUnion(2, UnionState::Active));
    EXPECT_EQ(manager->TotalCount(), 1);
    // The acceptance itself announces 1 to 2. Just the first notice is checked, because the reload
    // that follows may announce again.
    EXPECT_EQ(active.front(), std::make_pair(1, 2));
    EXPECT_TRUE(environment->Called("analytics 47 2"));
    EXPECT_TRUE(environment->Called("bus accepted"));
    EXPECT_TRUE(environment->Called("popup 1 0")) << "the incoming tab opens after an acceptance";

    // Decline serves both directions: it refuses an incoming request and withdraws an outgoing
    // one. Neither asks for confirmation.
    manager->Decline(*manager->GetUnion(3, UnionState::Incoming));
    manager->Decline(*manager->GetUnion(4, UnionState::Outgoing));
    Steps(2);
    // A declined union is not removed from the list. It stays with the state Deleted and can still
    // be looked up, which the last check of this test relies on.
    EXPECT_TRUE(manager->GetUnion(3, UnionState::Deleted));
    EXPECT_TRUE(manager->GetUnion(4, UnionState::Deleted));
    EXPECT_TRUE(environment->Called("analytics 48 4"));

    environment->calls.clear();
    // Unlike Decline, Unlink asks first, so the ally stays active until the dialog is confirmed.
    manager->Unlink(*manager->GetUnion(1, UnionState::Active));
    ASSERT_EQ(
        environment->calls,
        (std::vector<std::string>{"dialog account/aliances_unlink_title account/aliances_unlink_text"}));
    EXPECT_TRUE(manager->GetUnion(1, UnionState::Active));
    environment->lastYes();
    Steps(2);
    EXPECT_TRUE(manager->GetUnion(1, UnionState::Deleted));
    EXPECT_TRUE(environment->Called("analytics 49 1"));
    // Ally 2, accepted above, is the one that remains; unions in the state Deleted are not
    // counted.
    EXPECT_EQ(manager->CountCurrentUnions(), 1);
    // Declining an active union or unlinking a request does nothing.
    environment->calls.clear();
    // The state is checked before anything is sent, so a call that does not suit the union's state
    // ends without a dialog or a command.
    manager->Decline(*manager->GetUnion(2, UnionState::Active));
    manager->Unlink(*manager->GetUnion(3, UnionState::Deleted));
    EXPECT_TRUE(environment->calls.empty());
}

TEST_F(UnionManagerTest, RefusalsKeepTheListShowTheirPopupAndRefreshWithTheLoadingScreen) {
    struct Case {
        const char* name;
        const char* command;
        RpcErrorCode code;
        std::vector<std::string> shown;
        const char* log;
    };
    const Case cases[] = {
        {"request, limit",
         "request",
         RpcErrorCode::UnionLimitExceeded,
         {"message popup/unions_limit_exceeded_error_text"},
         "SendUnionRequestAsync catch error: "},
        {"request, no full profile",
         "request",
         RpcErrorCode::PlayerDontHaveFullProfile,
         {"hide CloseOnUnions"},
         "SendUnionRequestAsync catch error: "},
        {"accept, limit",
         "accept",
         RpcErrorCode::UnionLimitExceeded,
         {"message popup/unions_limit_exceeded_error_text"},
         "AcceptIncomingUnionAsync catch error: "},
        {"decline, limit: no popup",
         "decline",
         RpcErrorCode::UnionLimitExceeded,
         {},
         "DeclineOrCancelUnionAsync catch error: "},
        {"delete, no full profile: nothing hidden",
         "delete",
         RpcErrorCode::PlayerDontHaveFullProfile,
         {},
         "DeleteUnionAsync catch error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress.Unions = {};
        progress.Unions.ActiveUnions = {Entry(1)};
        progress.Unions.Incoming = {Entry(2)};
        // The refusal triggers a reload, and this makes the server return the same unions. Without
        // it the reload would bring back a different list and the comparison with before would
        // fail.
        environment->progress = progress;
        // Replaces the refusal of the previous case, so a single command fails in each round.
        environment->refusals = {{c.command, c.code}};
        // The environment is shared by all cases, so the counters start again from zero for the
        // checks of exactly one loading screen.
        environment->loadingShown = environment->loadingHidden = 0;
        Make();
        const auto before = List();
        const std::string command = c.command;
        // Requesting and unlinking pass through a dialog and need the yes. Accepting and declining
        // send their command directly.
        if (command == "request") {
            manager->RequestUnion(9, Profile(9));
            environment->lastYes();
        } else if (command == "accept") {
            manager->Accept(*manager->GetUnion(2, UnionState::Incoming));
        } else if (command == "decline") {
            manager->Decline(*manager->GetUnion(2, UnionState::Incoming));
        } else {
            manager->Unlink(*manager->GetUnion(1, UnionState::Active));
            environment->lastYes();
        }
        Steps(3);
        EXPECT_EQ(List(), before);
        for (const auto& shown : c.shown) EXPECT_TRUE(environment->Called(shown)) << shown;
        // A case with nothing listed as shown must produce neither popup. Limit popups belong to
        // request and accept here, so declining with the same code stays quiet.
        EXPECT_FALSE(environment->Called("message popup/unions_limit_exceeded_error_text") &&
                     c.shown.empty());
        EXPECT_FALSE(environment->Called("hide CloseOnUnions") && c.shown.empty());
        EXPECT_TRUE(environment->Called("progress")) << "the refresh follows";
        EXPECT_EQ(environment->loadingShown, 1);
        EXPECT_EQ(environment->loadingHidden, 1);
        EXPECT_TRUE(log->Contains(c.log));
        manager->Dispose();
    }
}

TEST_F(UnionManagerTest, OneRefreshRunsAtATimeAndAFailedOneDoesNotHoldTheNext) {
    Make();
    // Filling the optional keeps the progress answer pending, which leaves the first refresh
    // running while the second is called.
    environment->heldProgress.emplace();
    auto first = manager->RequestToRefreshUnionsAsync(0, true);
    auto second = manager->RequestToRefreshUnionsAsync(0, true);
    // The second call joins nothing: it is complete at once, sends no request and, although it
    // also passes true, shows no loading screen of its own.
    EXPECT_TRUE(second.IsCompleted()) << "a second caller returns at once";
    EXPECT_EQ(std::count(environment->calls.begin(), environment->calls.end(), "progress"), 1);
    // The running one fails: the guard and the loading screen go with it.
    environment->heldProgress->TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    Steps(2);
    ASSERT_TRUE(first.IsCompleted());
    // The failure is handed to the caller who started the refresh: reading the result throws the
    // server's exception.
    EXPECT_THROW(first.Result(), std::runtime_error);
    EXPECT_EQ(environment->loadingShown, 1);
    EXPECT_EQ(environment->loadingHidden, 1);
    // Without a held answer the server replies normally again. The third refresh can then run to
    // its end, which shows that the failure released the guard.
    environment->heldProgress.reset();
    environment->progress.Unions.ActiveUnions = {Entry(7)};
    // Categories are not part of the union entries: the refresh asks for them separately, and ally
    // 7 then carries the answer.
    environment->vipCategories[7] = VipCategory::Platinum;
    auto third = manager->RequestToRefreshUnionsAsync(0, false);
    RunUntilDone(third);
    EXPECT_EQ(List(), (std::vector<std::pair<std::int64_t, UnionState>>{{7, UnionState::Active}}));
    EXPECT_EQ(manager->Unions()[0].vipCategory, std::optional(VipCategory::Platinum));
    EXPECT_TRUE(environment->Called("vip 1"));
    // The app coming back asks again after 100 ms.
    environment->calls.clear();
    environment->resumed();
    // Five steps fall short of the 100 ms delay, and the ten further ones pass it.
    Steps(5);
    EXPECT_FALSE(environment->Called("progress"));
    Steps(10);
    EXPECT_TRUE(environment->Called("progress"));
}

TEST_F(UnionManagerTest, PushesChangeTheListAndAnnounceItAsPopupOrToast) {
    progress.Unions.ActiveUnions = {Entry(1)};
    progress.Unions.Outgoing = {Entry(2)};
    Make();
    std::vector<std::pair<int, int>> active;
    auto sub =
        manager->OnActiveUnionsUpdated.Subscribe([&](int from, int to) { active.emplace_back(from, to); });
    // Refused by the other side: rejected, toasted.
    Push(2, UnionUpdateStatus::Deleted);
    EXPECT_TRUE(manager->GetUnion(2, UnionState::Rejected));
    EXPECT_TRUE(environment->Called("toast T(account/aliances_notify_rejected)"));
    EXPECT_TRUE(environment->Called("bus updated 2 2"));
    // An ally leaves: deleted.
    Push(1, UnionUpdateStatus::Deleted);
    EXPECT_TRUE(manager->GetUnion(1, UnionState::Deleted));
    EXPECT_TRUE(environment->Called("toast T(account/aliances_notify_deleted)"));
    // An approval of an unknown vampire adds an ally at once.
    active.clear();
    Push(8, UnionUpdateStatus::Approved);
    EXPECT_TRUE(manager->GetUnion(8, UnionState::Active));
    // The count starts from 0 because ally 1 is still listed, but as Deleted.
    EXPECT_EQ(active, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_TRUE(environment->Called(
        "info account/aliances_changed_popup_title account/aliances_notify_approved Info"));
    environment->lastInfoClose();
    Steps(3);
    EXPECT_TRUE(environment->Called("popup 0 0")) << "closing the popup opens the tab of the state";
    // A battle's blocker, or being outside the main loop, turns the popup into a toast.
    ServiceBlocker battle;
    // The blocker affects just the form of the announcement. The union is added either way, as the
    // count of 2 incoming unions at the end shows.
    manager->AddBlocker(&battle);
    environment->calls.clear();
    Push(9, UnionUpdateStatus::Incoming);
    EXPECT_TRUE(environment->Called("toast T(account/aliances_notify_incoming)"));
    manager->RemoveBlocker(&battle);
    environment->mainLoop = false;
    environment->calls.clear();
    Push(10, UnionUpdateStatus::Incoming);
    EXPECT_TRUE(environment->Called("toast T(account/aliances_notify_incoming)"));
    EXPECT_EQ(manager->CountIncomingUnions(), 2);
    // A status none of the three is an error and changes nothing.
    GameShared::UnionUpdatedMessage odd;
    odd.Union = Entry(11);
    // The cast produces a value outside the three known statuses. The handler throws out of the
    // push itself, and union 11 is not added.
    odd.Status = static_cast<UnionUpdateStatus>(7);
    EXPECT_THROW(environment->updated(odd), std::out_of_range);
    EXPECT_FALSE(manager->GetUnion(11, UnionState::Incoming));
}

TEST_F(UnionManagerTest, BloodPushesAreStoredWithTheVipMultiplierOnKnownAlliesOnly) {
    progress.Unions.ActiveUnions = {Entry(1)};
    Make();
    int notices = 0;
    auto sub = manager->OnBloodIncoming.Subscribe([&](const Union&) { ++notices; });
    // The category is set after Make, so the multiplier is taken from the player's VIP state when
    // the push arrives. Gold is enough for it, though gold does not lift the union limits.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Gold);
    GameShared::UnionBloodIncomingMessage blood;
    blood.RivuruvId = 1;
    blood.BloodIncoming = 7;
    environment->blood(blood);
    EXPECT_EQ(manager->GetUnion(1, UnionState::Active)->bloodIncoming, 10u) << "7 x 1.5 truncated";
    EXPECT_EQ(manager->GetUnion(1, UnionState::Active)->lastBloodReceivedTime, environment->now);
    EXPECT_EQ(notices, 1);
    // A push for an id that is no ally is logged and dropped: no union is created and no notice is
    // raised.
    blood.RivuruvId = 99;
    environment->blood(blood);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(log->Contains("OnUnionUnionBloodIncomingMessage GetActiveUnion not found"));
}

TEST_F(UnionManagerTest, BoostItemsAreConsumedAndLiftTheLimits) {
    auto& inventory = playerInfo->Inventory();
    // The items are in the inventory before Make because the new manager applies them by itself.
    // One no-delay item is used for the current level, leaving 2 of 3, while all 4 increased limit
    // items are used.
    inventory.AddItem("currency_unions_no_delay", 3);
    inventory.AddItem("currency_unions_increased_limit", 4);
    // A request sent just now would normally mean the full 60 minute wait, so being free of the
    // time limit below can come from the exemption alone.
    progress.Unions.LastOutgoingUnion = environment->now;
    Make();  // applies what the inventory holds
    Steps(5);
    EXPECT_EQ(inventory.GetItemOrCreate("currency_unions_no_delay")->Count(), 2) << "one per level";
    EXPECT_EQ(inventory.GetItemOrCreate("currency_unions_increased_limit")->Count(), 0);
    EXPECT_FALSE(manager->IsTimeLimited());
    EXPECT_EQ(manager->CountMaxUnions(), 3 + 4 * 2);
    // The level already has its exemption: nothing sent, nothing consumed.
    environment->calls.clear();
    auto again =
        manager->TryApplyUnionBoostItemAsync(manager->TryFindUnionBoostItem("currency_unions_no_delay"));
    RunUntilDone(again);
    // False means that nothing was applied. The refusal happens before any call to the server, so
    // the item is kept.
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(environment->calls.empty());
    EXPECT_EQ(inventory.GetItemOrCreate("currency_unions_no_delay")->Count(), 2);
    // An id that is no union boost gives a null result.
    EXPECT_EQ(manager->TryFindUnionBoostItem("currency_blooddrop"), nullptr);
    EXPECT_EQ(manager->TryFindUnionBoostItem("currency_unions_increased_limit")->BoostType,
              UnionBoostType::IncreasedLimit);
    // A refused boost reloads the limits from the server.
    inventory.AddItem("currency_unions_increased_limit", 1);
    environment->refusals = {{"max count", RpcErrorCode::UnionLimitExceeded}};
    // The reload replaces what the four items had added: the limit falls from 11 to 4. This number
    // counts extra alliances, not items, so it is not multiplied by increaseUnionsCount.
    environment->progress.Unions.UnionPurchases = 1;
    auto refused = manager->TryApplyUnionBoostItemAsync(
        manager->TryFindUnionBoostItem("currency_unions_increased_limit"));
    RunUntilDone(refused);
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(manager->CountMaxUnions(), 3 + 1);
}

// Each AddBlocker has to be matched by its own RemoveBlocker, so two overlapping uses of one
// blocker do not release each other. A removal too many is ignored and does not disturb the state.
TEST_F(UnionManagerTest, ABlockerAddedTwiceNeedsTwoRemovals) {
    Make();
    ServiceBlocker blocker;
    manager->AddBlocker(&blocker);
    manager->AddBlocker(&blocker);
    manager->RemoveBlocker(&blocker);
    EXPECT_TRUE(manager->IsBlocked());
    manager->RemoveBlocker(&blocker);
    EXPECT_FALSE(manager->IsBlocked());
    manager->RemoveBlocker(&blocker);
    EXPECT_FALSE(manager->IsBlocked());
}

TEST_F(UnionManagerTest, OpeningThePopupRefreshesHidesTheOthersAndPreselectsTheAllies) {
    progress.Unions.ActiveUnions = {Entry(1), Entry(2)};
    // Opening the popup reloads the list from this record. Left empty, it would wipe the allies
    // before the preselection.
    environment->progress = progress;
    Make();
    manager->OpenUnionsPopup(UnionState::Outgoing, 5);
    Steps(3);
    // The order matters: the list and the VIP categories are loaded first, then other windows are
    // hidden, and the popup opens last with the tab of the given state and the 5 passed in.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"progress", "vip 2", "hide CloseOnUnions", "popup 2 5"}));
    // Two allies fit the limit of 3, so both are preselected even though the popup opened on the
    // outgoing tab.
    EXPECT_EQ(manager->ShareBlood()->SelectedUnions(), (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
}  // namespace UnionsTests
