/*
 * Runs one account transfer against a scripted environment and compares the journal it leaves with
 * the exact expected order. ScriptedTransfer answers for the environment and, through two
 * callbacks, for the loading overlay, so both kinds of step land in one list. The tests set its
 * fields, subscribe to the state's two signals and call OnEnter last, because the flow runs to its
 * end inside that call without a frame being pumped. One test goes through outcomes and failures
 * in a table; the other cancels the token from inside the transfer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Meta/AccountManager/UIFlow/States/ITransferAccountEnvironment.h"
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Cancellation.h"

namespace TransferAccountTests {
namespace {

using Meta::AccountManager::UIFlow::States::TransferAccountState;

constexpr const char* OldAddress = "0xguest";
constexpr const char* NewAddress = "0xwallet";

// Each step in the journal, the overlay of the screen operations too; the transfer moves the saved address;
// failing steps throw.
class ScriptedTransfer final : public Meta::AccountManager::UIFlow::States::ITransferAccountEnvironment {
public:
    // The callbacks hold a raw this, so the object has to stay where it was built; the tests keep
    // it in a shared_ptr. The screens member already exists here, since its default initializer
    // runs before the constructor body. A hide reported with false is written as HideOther and
    // breaks the comparison.
    ScriptedTransfer() {
        screens->onShowLoading = [this](const auto&) { Step("ShowLoading"); };
        screens->onHideLoading = [this](const auto&, bool lastShown) {
            Step(lastShown ? "HideLoading" : "HideOther");
        };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::vector<std::string> journal;
    // Holds the first words of the steps that throw: "Wait" would match "Wait 100".
    std::set<std::string> failing;
    bool accepted = true;
    std::function<void()> onTransfer;
    std::string saved = OldAddress;

    Tasks::Task<void> Wait(int milliseconds) override {
        Step("Wait " + std::to_string(milliseconds));
        co_return;
    }
    std::string SavedWalletAddress() const override { return saved; }
    // The hook runs before the address moves and before the answer, so a test can cancel in the
    // middle of a transfer that is still accepted. A refusal leaves the old address in place.
    Tasks::Task<bool> TransferProgressToNewWallet() override {
        Step("Transfer");
        if (onTransfer) onTransfer();
        if (accepted) saved = NewAddress;
        co_return accepted;
    }
    void MigrateLocalSave(const std::string& from, const std::string& to) override {
        Step("MigrateLocalSave " + from + " " + to);
    }
    Tasks::Task<void> SynchronizeWalletNfts() override { return Async("SynchronizeWalletNfts"); }
    Tasks::Task<void> CheckVip() override { return Async("CheckVip"); }
    Tasks::Task<void> RefreshPlayerProgress() override { return Async("RefreshPlayerProgress"); }
    Tasks::Task<void> DisconnectWallet() override { return Async("DisconnectWallet"); }
    void ShowTransferError() override { Step("ShowTransferError"); }

private:
    // The name is recorded before the throw, so a failing step still shows in the journal. Only
    // the text before the first space is looked up; without a space, find gives npos and substr
    // keeps the whole name.
    void Step(const std::string& name) {
        journal.push_back(name);
        const auto word = name.substr(0, name.find(' '));
        if (failing.count(word)) throw std::runtime_error(word + " broke");
    }
    // The name is taken by value because a coroutine keeps its own copy of such a parameter, while
    // a reference to a temporary string could dangle after a suspension.
    Tasks::Task<void> Async(std::string name) {
        Step(name);
        co_return;
    }
};

class TransferAccountStateTest : public CoreTests::EngineFixture {};

TEST_F(TransferAccountStateTest, TheTransferRunsItsStepsInOrderAndAlwaysTakesTheOverlayDown) {
    struct Case {
        const char* name;
        bool accepted;
        std::set<std::string> failing;
        std::vector<std::string> journal;  // after the pause
        bool completed;
        bool errorLogged;
    };
    // The transfer overwrites the saved address, so this line appears only if the old address was
    // read before the transfer and the new one after it.
    const std::string migrate = std::string("MigrateLocalSave ") + OldAddress + " " + NewAddress;
    // A throw in the transfer itself leads to the error and the disconnection, but one in the
    // refresh afterwards is only logged: with CheckVip failing, RefreshPlayerProgress is skipped
    // and OnComplete still comes. A failing disconnection is not tried again. OnComplete is the
    // state's own signal, OnCompleted the key of the requested transition.
    const std::vector<Case> cases{
        {"a successful transfer",
         true,
         {},
         {"Transfer", migrate, "SynchronizeWalletNfts", "CheckVip", "RefreshPlayerProgress", "OnComplete",
          "HideLoading", "OnCompleted"},
         true,
         false},
        {"a refused transfer",
         false,
         {},
         {"Transfer", "DisconnectWallet", "HideLoading", "OnCompleted"},
         false,
         false},
        {"a transfer that throws",
         true,
         {"Transfer"},
         {"Transfer", "ShowTransferError", "DisconnectWallet", "HideLoading", "OnCompleted"},
         false,
         true},
        {"a refresh after the transfer that throws",
         true,
         {"CheckVip"},
         {"Transfer", migrate, "SynchronizeWalletNfts", "CheckVip", "OnComplete", "HideLoading",
          "OnCompleted"},
         true,
         true},
        {"a disconnection that throws",
         false,
         {"DisconnectWallet"},
         {"Transfer", "DisconnectWallet", "ShowTransferError", "HideLoading", "OnCompleted"},
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors logged by the previous case would otherwise count for this one.
        log->Clear();
        auto env = std::make_shared<ScriptedTransfer>();
        env->accepted = c.accepted;
        env->failing = c.failing;
        auto state = std::make_shared<TransferAccountState>(env, env->screens);
        auto completed = state->OnComplete.Subscribe([&] { env->journal.push_back("OnComplete"); });
        auto requested = state->OnTransitionRequested.Subscribe(
            [&](const std::string& key) { env->journal.push_back(key); });
        Tasks::CancellationTokenSource source;
        auto enter = state->OnEnter(source.Token());
        ASSERT_TRUE(enter.IsCompleted());
        std::vector<std::string> expected{"ShowLoading", "Wait 100"};
        expected.insert(expected.end(), c.journal.begin(), c.journal.end());
        EXPECT_EQ(env->journal, expected);
        EXPECT_EQ(log->Count(Engine::LogType::Error) > 0, c.errorLogged)
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        // A transfer that throws has no result, so the result line is not required in that case.
        EXPECT_TRUE(
            log->Contains(std::string("New account authorize result: ") + (c.accepted ? "True" : "False")) ||
            c.failing.count("Transfer"));
    }
}

TEST_F(TransferAccountStateTest, AFlowStoppedDuringTheTransferHidesTheOverlayWithoutMovingOn) {
    auto env = std::make_shared<ScriptedTransfer>();
    Tasks::CancellationTokenSource source;
    // The transfer still ends as accepted, so the missing migration shows that the token is looked
    // at after the await.
    env->onTransfer = [&] { source.Cancel(); };
    auto state = std::make_shared<TransferAccountState>(env, env->screens);
    // These subscribers do not write to the journal, so the journal comparison alone would miss a
    // signal; the counter and the key list catch it.
    int completed = 0;
    auto onComplete = state->OnComplete.Subscribe([&] { ++completed; });
    std::vector<std::string> keys;
    auto requested =
        state->OnTransitionRequested.Subscribe([&](const std::string& key) { keys.push_back(key); });
    state->OnEnter(source.Token()).Forget();
    EXPECT_EQ(env->journal, (std::vector<std::string>{"ShowLoading", "Wait 100", "Transfer", "HideLoading"}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace TransferAccountTests
