#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

using Utils::Extensions::ShowLoadingWhileExecuting;
using Mode = UI::uGUIManager::LoadingPopupViewModel::BackgroundMode;

namespace {

class TaskExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        canvas = std::make_unique<UITests::UITestCanvas>();
        auto assets = std::make_shared<UITests::PrefabAssets>();
        assets->RegisterElement<UI::uGUIManager::LoadingPopupView>("LoadingPopupView");
        Core::App::SetAssetsManager(assets);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
    }

    void TearDown() override {
        Core::App::SetUIManager(nullptr);
        Core::App::SetAssetsManager(nullptr);
        ui.reset();
        runtime.reset();
    }

    // The key of the request the popup draws, or "" when the popup is hidden.
    std::string OnScreen() const {
        auto* view = ui->GetUiElement<UI::uGUIManager::LoadingPopupView>("LoadingPopupView", false);
        if (view == nullptr || !view->IsVisible() || !view->Target()) return "";
        return view->Target()->LocalizationKey();
    }

    // The keys of the open loading requests, oldest first.
    std::vector<std::string> OpenKeys() const {
        std::vector<std::string> keys;
        for (const auto& model : ui->LoadingManager().ActiveViewModels())
            keys.push_back(model->LocalizationKey());
        return keys;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.1f);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

Tasks::Task<int> ValueAfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
    co_return value;
}

Tasks::Task<void> FailAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
    throw std::runtime_error("server said no");
}

Tasks::Task<void> WaitForever(Tasks::CancellationToken token) {
    co_await Tasks::WaitUntil([] { return false; }, token);
}

// Records how many overlays are open when the cancellation reaches it.
Tasks::Task<void> CallerOfCancellable(Tasks::CancellationToken token, UI::uGUIManager::UIManager& ui,
                                      std::vector<std::size_t>& openSeen) {
    try {
        co_await ShowLoadingWhileExecuting(WaitForever(token));
    } catch (const Tasks::OperationCanceledException&) {
        openSeen.push_back(ui.LoadingManager().ActiveViewModels().size());
        throw;
    }
}

}  // namespace

TEST_F(TaskExtensionsTest, ShowsBeforeTheWorkAndHidesWithTheResult) {
    auto task = ShowLoadingWhileExecuting(ValueAfterFrames(2, 42));
    EXPECT_EQ(OpenKeys(), (std::vector<std::string>{"loading"}));
    EXPECT_EQ(ui->LoadingManager().ActiveViewModels().back()->Mode(), Mode::Transparent);
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(OpenKeys().empty());
}

TEST_F(TaskExtensionsTest, AlreadyFinishedWorkStillShowsAndHides) {
    Engine::CapturingLogSink log;
    auto task = ShowLoadingWhileExecuting(Tasks::FromResult(7), "loading_location", Mode::Black);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_TRUE(OpenKeys().empty());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("UIManager ViewShow LoadingPopupView", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("UIManager ViewHide LoadingPopupView", 0), 0u) << lines[1];
}

TEST_F(TaskExtensionsTest, FailureAndCancellationHideTheOverlayFirst) {
    auto failing = ShowLoadingWhileExecuting(FailAfterFrames(1));
    EXPECT_EQ(OpenKeys().size(), 1u);
    Frames(2);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(OpenKeys().empty());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    Tasks::CancellationTokenSource source;
    std::vector<std::size_t> openSeenByCaller;
    auto caller = CallerOfCancellable(source.Token(), *ui, openSeenByCaller);
    EXPECT_EQ(OpenKeys().size(), 1u);
    Frames(1);
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(caller.IsCanceled());
    EXPECT_EQ(openSeenByCaller, (std::vector<std::size_t>{0}));
}

TEST_F(TaskExtensionsTest, OverlappingCallsNestAndTheOuterTextComesBack) {
    Tasks::TaskCompletionSource<int> outerWork;
    Tasks::TaskCompletionSource<int> innerWork;
    auto outer = ShowLoadingWhileExecuting(outerWork.Task(), "outer");
    auto inner = ShowLoadingWhileExecuting(innerWork.Task(), "inner");
    EXPECT_EQ(OpenKeys(), (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(OnScreen(), "inner");

    innerWork.TrySetResult(1);
    Frames(1);
    EXPECT_EQ(OpenKeys(), (std::vector<std::string>{"outer"}));
    EXPECT_EQ(OnScreen(), "outer");
    EXPECT_EQ(inner.Result(), 1);

    outerWork.TrySetException(std::make_exception_ptr(std::runtime_error("late failure")));
    Frames(1);
    EXPECT_TRUE(OpenKeys().empty());
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), std::runtime_error);
}

TEST_F(TaskExtensionsTest, TeardownOfAPendingCallTakesTheOverlayDown) {
    Tasks::TaskCompletionSource<int> never;
    {
        auto pending = ShowLoadingWhileExecuting(never.Task());
        EXPECT_EQ(OpenKeys().size(), 1u);
    }
    Tasks::Scheduler::Main().Reset();
    EXPECT_TRUE(OpenKeys().empty());
}
