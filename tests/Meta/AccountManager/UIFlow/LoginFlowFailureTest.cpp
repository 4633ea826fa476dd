#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/UIState.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountManagerDoubles.h"
#include "Tasks/Waits.h"

namespace AccountFlowTests {
namespace {

// Requests "Next" on entry, or breaks while entering: at once or after a frame.
class ScriptedState : public Core::Flow::UIState {
public:
    enum class Kind { MovesOn, Breaks, BreaksLater, Stays };
    Kind kind = Kind::Stays;
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override {
        co_await UIState::OnEnter(token);
        if (kind == Kind::BreaksLater) co_await Tasks::NextFrame();
        if (kind == Kind::Breaks || kind == Kind::BreaksLater) throw std::runtime_error("the screen broke");
        if (kind == Kind::MovesOn) RequestTransition("Next");
    }
};

class LoginFlowFailureTest : public CoreTests::EngineFixture {};

TEST_F(LoginFlowFailureTest, AStateThatFailsToEnterEndsOnTheLoginErrorPopupAndARestartedLogin) {
    using Kind = ScriptedState::Kind;
    struct Case {
        const char* name;
        Kind entry;
        Kind next;
        int frames;
    };
    const std::vector<Case> cases{
        {"the entry state", Kind::Breaks, Kind::Stays, 0},
        {"a later state", Kind::MovesOn, Kind::Breaks, 0},
        {"a later state after a frame", Kind::MovesOn, Kind::BreaksLater, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = std::make_shared<AccountTests::RecordingEnvironment>();
        Meta::AccountManager::AccountManager account(env);
        int built = 0;
        std::shared_ptr<Core::Flow::BaseFlow> last;
        env->loginFlow = [&] {
            auto flow = std::make_shared<Core::Flow::BaseFlow>(Tasks::CancellationToken{});
            auto entry = flow->CreateState<ScriptedState>();
            auto next = flow->CreateState<ScriptedState>();
            // The restarted login works.
            entry->kind = built == 0 ? c.entry : Kind::Stays;
            next->kind = c.next;
            entry->AddTransition("Next", next);
            flow->SetEntryState(entry);
            ++built;
            last = flow;
            return flow;
        };
        // As the app's login state answers a restart request.
        int restarts = 0;
        auto restart = account.OnLoginRestartRequested.Subscribe([&] {
            ++restarts;
            account.CompleteLoginFlow(true);
            account.StartLoginFlow();
        });
        account.StartLoginFlow();
        Frames(c.frames);

        EXPECT_EQ(std::count(env->journal.begin(), env->journal.end(), "LoginFailedPopup"), 1);
        EXPECT_EQ(env->pauses, std::vector<std::chrono::milliseconds>{
                                   Meta::AccountManager::AccountManager::LoginFailureRestartPause});
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(built, 2);
        EXPECT_TRUE(account.IsLoginFlowRunning());
        EXPECT_EQ(account.LoginFlow(), last);
        EXPECT_EQ(last->CurrentState(), last->EntryState());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AccountManager the login flow failed in "));
        log->Clear();
    }
}

}  // namespace
}  // namespace AccountFlowTests
