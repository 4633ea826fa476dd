// The interaction panel's model: which alliance and PvP actions it offers by why the profile was opened,
// the unlock wait's text, the PvP invitation dialog, the acceptance, the alliance answers and its
// subscriptions.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::Data::RivuruvProfileData;
using Gameplay::Lobby::Profile::Interactions::RivuruvInteractionsViewModel;
using Action = RivuruvInteractionsViewModel::ActionType;
using GameShared::Config::DeckType;
using GameShared::User::Data::RivuruvSect;
using namespace std::chrono_literals;

// The id given to each profile built here. The two error messages in the alliance test spell it
// out as 4242, so a change here has to be made there too.
constexpr std::int64_t Other = 4242;

// Builds the profile from the short record, so the id and the avatar are passed beside it. A sect
// of std::nullopt stands for a sectless vampire. No registry source is given, since the model's
// answers tested here do not depend on the look.
std::shared_ptr<RivuruvProfileData> Profile(std::optional<RivuruvSect> sect, std::string avatar = "av-1") {
    GameShared::User::Data::OtherShortRivuruvDto record;
    record.Name = "Other";
    record.Sect = sect;
    return std::make_shared<RivuruvProfileData>(Other, std::move(avatar), record, nullptr);
}

class RivuruvInteractionsTest : public CoreTests::EngineFixture {
protected:
    std::shared_ptr<RivuruvInteractionsViewModel> Make(Action action,
                                                       std::optional<RivuruvSect> sect = RivuruvSect::Lyssa,
                                                       std::string enemyStrategy = "") {
        // Each call makes a fresh model over the fixture's shared doubles. Tests may therefore go
        // on changing the doubles after the model exists, as the alliance test does when it
        // replaces the list of unions.
        return std::make_shared<RivuruvInteractionsViewModel>(Profile(sect), action, std::move(enemyStrategy),
                                                              unions, environment);
    }

    std::shared_ptr<UnionsDouble> unions = std::make_shared<UnionsDouble>();
    std::shared_ptr<InteractionsEnvironmentDouble> environment =
        std::make_shared<InteractionsEnvironmentDouble>();
};

TEST_F(RivuruvInteractionsTest, TheOfferedActionsFollowWhyTheProfileWasOpened) {
    // One row is one way of opening the profile: the inputs come first, then the six answers
    // expected from the model.
    struct Case {
        const char* name;
        Action action;
        std::optional<RivuruvSect> sect;
        bool inArena;
        bool request, incoming, outgoing, active, battleStart, battleInvite;
    };
    // Lyssa is sect number 2, the one the alliances accept for this vampire; every union state exists.
    const Case cases[] = {
        {"leaderboard in the arena", Action::CheckInLeaderboards, RivuruvSect::Lyssa, true, true, false,
         false, false, true, false},
        {"leaderboard outside the arena", Action::CheckInLeaderboards, RivuruvSect::Lyssa, false, true, false,
         false, false, false, false},
        {"alliance in the arena", Action::SendUnion, RivuruvSect::Lyssa, true, true, true, true, true, false,
         false},
        {"invitation", Action::InvitePvp, RivuruvSect::Lyssa, true, false, false, false, false, false, true},
        {"fight in the arena", Action::StartPvp, RivuruvSect::Lyssa, true, false, false, false, false, true,
         false},
        {"fight outside the arena", Action::StartPvp, RivuruvSect::Lyssa, false, false, false, false, false,
         false, false},
        {"fight with a sectless vampire", Action::StartPvp, std::nullopt, true, false, false, false, false,
         false, false},
        {"alliance with a sectless vampire", Action::SendUnion, std::nullopt, true, false, true, true, true,
         false, false},
        {"another sect", Action::SendUnion, RivuruvSect::Pluto, false, false, true, true, true, false, false},
        {"history", Action::None, RivuruvSect::Lyssa, true, false, false, false, false, false, false},
    };
    // The pair is a vampire id and a sect number. Only Lyssa gives 2, so the Pluto row (number 1)
    // and the sectless rows get no request even when the action is SendUnion.
    unions->requestable = {{Other, 2}};
    // All three states are present for the same vampire in each row, so a false answer for them
    // comes from the action and not from a missing union. The leaderboard rows show this: the
    // request is offered while the three lists stay hidden.
    unions->unions = {
        {Other, UnionState::Incoming}, {Other, UnionState::Outgoing}, {Other, UnionState::Active}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the model is built, so that the answer is right whether the model reads it at
        // construction or at the call.
        environment->inArena = c.inArena;
        const auto model = Make(c.action, c.sect);
        EXPECT_EQ(model->IsUnionRequestAvailable(), c.request);
        EXPECT_EQ(model->IsUnionIncoming(), c.incoming);
        EXPECT_EQ(model->IsUnionOutgoing(), c.outgoing);
        EXPECT_EQ(model->IsUnionActive(), c.active);
        EXPECT_EQ(model->IsBattleStart(), c.battleStart);
        EXPECT_EQ(model->IsBattleInvite(), c.battleInvite);
    }
}

TEST_F(RivuruvInteractionsTest, TheUnlockWaitCountsWholeDaysInItsHours) {
    // Hours are not wrapped at 24: 25h gives "25:00:00", and 100h needs three digits. Milliseconds
    // are cut off and not rounded, so 49h 59min 59s 999ms stays "49:59:59" and does not become
    // "50:00:00".
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {0ms, "00:00:00"},        {1h + 2min + 3s, "01:02:03"},
        {25h, "25:00:00"},        {49h + 59min + 59s + 999ms, "49:59:59"},
        {100h + 5s, "100:00:05"},
    };
    for (const auto& [wait, text] : cases)
        EXPECT_EQ(
            RivuruvInteractionsViewModel::TimerText(RivuruvInteractionsViewModel::DefaultTimerFormat, wait),
            text)
            << wait.count();
}

TEST_F(RivuruvInteractionsTest, TheInvitationDialogWaitsForTheAvatarAndItsYesInvitesWithThePvpStrategy) {
    // Entries of one currency are added up and other currencies are left out: 30 + 5 gives the 35
    // in the dialog's text, and the 999 gold does not count. The reward works the same way, 7 + 3
    // giving 10.
    environment->price = {{"currency_blooddrop", 30}, {"currency_gold", 999}, {"currency_blooddrop", 5}};
    environment->reward = {{"currency_glory_fragments", 7}, {"currency_glory_fragments", 3}};
    environment->translations["account/arena_start_pvp_button_text"] = "Pay {0}, win {1}";
    // The model has to skip the PvE strategy and take the first PvP one, "Duel". The second PvP
    // entry shows that a later match does not replace the first.
    environment->strategies = {
        {"Hunt", DeckType::Pve}, {"Duel", DeckType::Pvp}, {"Other duel", DeckType::Pvp}};
    // With the gate in place the avatar load stays pending until its result is set, which lets the
    // test look at the state between the click and the dialog.
    environment->avatarGate.emplace();
    const auto model = Make(Action::StartPvp);

    // The click runs up to the avatar load before it returns, so the load is already recorded
    // without a frame passing.
    auto task = model->ProcessClickBattle();
    EXPECT_EQ(environment->avatarLoads, std::vector<std::string>{"av-1"});
    EXPECT_TRUE(environment->dialogs.empty()) << "the dialog waits for the avatar";
    environment->avatarGate->TrySetResult();
    // The rest of the click's work gets a frame to run in once the gate opens.
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_EQ(environment->dialogs.size(), 1u);
    auto& dialog = *environment->dialogs[0];
    EXPECT_EQ(dialog.title, "account/arena_start_pvp_button_title");
    // The title is handed over as a key, still to be translated, while the text is already
    // translated and has its amounts filled in. The two flags differ for that reason, and mixing
    // them up would show a raw key or look up a finished sentence.
    EXPECT_FALSE(dialog.isTitleLocalized);
    EXPECT_EQ(dialog.Text, "Pay 35, win 10");
    EXPECT_TRUE(dialog.IsTextLocalized);
    EXPECT_EQ(dialog.ActionText, "account/arena_start_pvp_button_yes");
    EXPECT_EQ(dialog.noText, "account/arena_start_pvp_button_no");
    EXPECT_TRUE(dialog.visibleYesButton);
    EXPECT_TRUE(dialog.visibleNoButton);
    EXPECT_EQ(dialog.iconType, UI::UIElements::Popups::PopupHeaderIconType::PvP);
    EXPECT_TRUE(environment->invites.empty()) << "nothing is sent before yes";

    dialog.ProcessClickYes();
    EXPECT_EQ(environment->invites, (std::vector<std::pair<std::int64_t, std::string>>{{Other, "Duel"}}));
}

TEST_F(RivuruvInteractionsTest, AcceptingAnInvitationStartsTheFightWithBothStrategiesAfterTheAvatar) {
    environment->strategies = {{"Hunt", DeckType::Pve}, {"Duel", DeckType::Pvp}};
    environment->avatarGate.emplace();
    // The enemy's strategy comes with the invitation and is fixed when the model is made. The
    // player's own is picked from the environment's list at "Duel".
    const auto model = Make(Action::InvitePvp, RivuruvSect::Lyssa, "Their duel");

    auto task = model->ProcessAcceptPvpInvitationClick();
    // The gate is still closed, so a start recorded here would mean that the fight did not wait
    // for the avatar.
    EXPECT_TRUE(environment->starts.empty());
    environment->avatarGate->TrySetResult();
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    // The order in the tuple matters: the opponent's id, then the player's own strategy, then the
    // enemy's. Swapping the two strings would still compile.
    EXPECT_EQ(
        environment->starts,
        (std::vector<std::tuple<std::int64_t, std::string, std::string>>{{Other, "Duel", "Their duel"}}));
    EXPECT_TRUE(environment->dialogs.empty()) << "no confirmation is asked";
}

TEST_F(RivuruvInteractionsTest, WithoutAPvpStrategyNeitherTheDialogNorTheStartHappens) {
    // Neither entry is a PvP strategy. The Location one is there to show that the search does not
    // settle for just any type other than PvE.
    environment->strategies = {{"Hunt", DeckType::Pve}, {"Walk", DeckType::Location}};
    const auto model = Make(Action::InvitePvp);
    // Both operations take no arguments and return the same task type, so one loop can run them
    // through member pointers.
    for (auto operation : {&RivuruvInteractionsViewModel::ProcessClickBattle,
                           &RivuruvInteractionsViewModel::ProcessAcceptPvpInvitationClick}) {
        // The failure travels inside the task: the call itself returns normally, the task
        // completes, and the exception comes out only when Result() is read.
        auto task = ((*model).*operation)();
        Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.Result(), std::runtime_error);
    }
    EXPECT_TRUE(environment->dialogs.empty());
    EXPECT_TRUE(environment->starts.empty());
    EXPECT_TRUE(environment->invites.empty());
}

TEST_F(RivuruvInteractionsTest, AllianceAnswersGoToTheIncomingUnionOfThisVampireOnly) {
    // The first entry has the right vampire but the wrong state, the second the right state but
    // another vampire. Only the third matches both, so a lookup that checks one of the two would
    // pick a wrong union.
    unions->unions = {
        {Other, UnionState::Outgoing}, {Other + 1, UnionState::Incoming}, {Other, UnionState::Incoming}};
    const auto model = Make(Action::SendUnion);
    model->AcceptUnion();
    model->DeclineUnion();
    ASSERT_EQ(unions->accepted.size(), 1u);
    EXPECT_EQ(unions->accepted[0].rivuruvId, Other);
    EXPECT_EQ(unions->accepted[0].state, UnionState::Incoming);
    ASSERT_EQ(unions->declined.size(), 1u);
    EXPECT_EQ(unions->declined[0].state, UnionState::Incoming);

    // The list is replaced under the same model, which must look the union up at the time of the
    // answer and not keep the earlier one. Now no entry matches both the id and the state.
    unions->unions = {{Other, UnionState::Outgoing}, {Other + 1, UnionState::Incoming}};
    const std::pair<void (RivuruvInteractionsViewModel::*)(), const char*> missing[] = {
        {&RivuruvInteractionsViewModel::AcceptUnion, "4242 AcceptUnion not found."},
        {&RivuruvInteractionsViewModel::DeclineUnion, "4242 DeclineUnion not found."},
    };
    for (const auto& [operation, message] : missing) {
        try {
            ((*model).*operation)();
            // Reached only when the operation returns without throwing. An exception of another
            // type is not caught here and fails the test by itself.
            ADD_FAILURE() << message << " did not fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    // Still one each from the successful answers above, so a failed lookup passes nothing on to
    // the alliances.
    EXPECT_EQ(unions->accepted.size(), 1u);
    EXPECT_EQ(unions->declined.size(), 1u);

    // These four need no matching union. The active list opens for this vampire although no active
    // union of his is present.
    model->ProcessClickUnion();
    model->OpenIncomingUnions();
    model->OpenOutgoingUnions();
    model->OpenActiveUnions();
    EXPECT_EQ(unions->requested, std::vector<std::int64_t>{Other});
    EXPECT_EQ(
        unions->opened,
        (std::vector<std::pair<UnionState, std::int64_t>>{
            {UnionState::Incoming, Other}, {UnionState::Outgoing, Other}, {UnionState::Active, Other}}));
}

TEST_F(RivuruvInteractionsTest, TheAlliancePushChangesAndPurchasesRefreshOnlyWhileSubscribed) {
    const auto model = Make(Action::SendUnion);
    int refreshes = 0;
    auto counting = model->OnRefresh.Subscribe([&] { ++refreshes; });
    // Raises each of the three sources once. While subscribed, one call must therefore add exactly
    // three refreshes, one for each source.
    const auto raiseAll = [&] {
        environment->unionPush.Invoke();
        unions->OnUnionUpdated.Invoke(Union{Other, UnionState::Active});
        unions->OnUnionPurchaseComplete.Invoke();
    };
    raiseAll();
    EXPECT_EQ(refreshes, 0);
    model->Subscribe();
    // The repeated call must not attach the handlers again; if it did, the next raise would count
    // 6 instead of 3.
    model->Subscribe();
    raiseAll();
    EXPECT_EQ(refreshes, 3) << "a second Subscribe adds nothing";
    // One Unsubscribe ends the subscription even after two calls to Subscribe: the calls are not
    // counted against each other.
    model->Unsubscribe();
    EXPECT_FALSE(model->IsSubscribed());
    raiseAll();
    EXPECT_EQ(refreshes, 3);
}

}  // namespace
}  // namespace ProfileTests
