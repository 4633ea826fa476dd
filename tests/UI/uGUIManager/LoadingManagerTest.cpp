/*
 * Tests how loading screens are opened, replaced and closed, first through the manager's
 * bookkeeping and then on a view with its own label, bar and backgrounds. The manager keeps two
 * records that can differ: the active view models and the ids under which requests were filed. A
 * request is closed by its id or by the model that ShowLoading returned. A forced hide clears the
 * models but not the ids, and two tests follow what that means for the next show or hide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace UITests {
namespace {

using UI::uGUIManager::LoadingIds;
using UI::uGUIManager::LoadingPopupView;
using Mode = UI::uGUIManager::LoadingPopupViewModel::BackgroundMode;

class LoadingManagerTest : public UIManagerFixture {
protected:
    UI::uGUIManager::LoadingManager& Loading() { return ui->LoadingManager(); }
    LoadingPopupView* View() { return ui->GetUiElement<LoadingPopupView>("LoadingPopupView", false); }
    // Returns the key of the loading text on view, or "" when the view does not exist, is hidden
    // or has no target. The null check has to come first.
    std::string OnScreen() {
        auto* view = View();
        if (view == nullptr || !view->IsVisible() || !view->Target()) return "";
        return view->Target()->LocalizationKey();
    }
};

// A second request under a filed id does not stack: it warns, drops the older model and takes over
// the id, so one HideLoading clears both screen and id.
TEST_F(LoadingManagerTest, ARequestUnderAFiledIdClosesTheOlderOneWithAWarning) {
    auto first = Loading().ShowLoading(LoadingIds::LocationLoading, "first", Mode::Image, nullptr);
    auto second = Loading().ShowLoading(LoadingIds::LocationLoading, "second", Mode::Image, nullptr);
    EXPECT_TRUE(log->Contains("LoadingManager ShowLoading id: location_loading already shown"));
    // This compares pointers, so the one active model must be the very object the second call
    // returned.
    EXPECT_EQ(Loading().ActiveViewModels(),
              std::vector<std::shared_ptr<UI::uGUIManager::LoadingPopupViewModel>>{second});
    EXPECT_EQ(OnScreen(), "second");
    Loading().HideLoading(std::string(LoadingIds::LocationLoading));
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(Loading().IsFiled(LoadingIds::LocationLoading));
}

// Hiding an unknown id must leave other requests alone, here one that was shown without an id.
TEST_F(LoadingManagerTest, ClosingAnIdThatIsNotFiledOnlyWarns) {
    auto open = Loading().ShowLoading("open", Mode::Black, nullptr);
    Loading().HideLoading(std::string(LoadingIds::DungeonLoading));
    EXPECT_TRUE(log->Contains("LoadingManager HideLoading id: dungeon_loading not found"));
    EXPECT_EQ(OnScreen(), "open");
}

// A forced hide is not a normal close: the close callback does not run, and the id stays filed
// until its own HideLoading.
TEST_F(LoadingManagerTest, ForceHideEmptiesTheStackButKeepsTheIds) {
    int closed = 0;
    Loading().ShowLoading(LoadingIds::SearchForRoomLoading, "search", Mode::Transparent, [&] { ++closed; });
    Loading().ShowLoading("other", Mode::Transparent, nullptr);
    Loading().ForceHideLoading();
    EXPECT_TRUE(Loading().ActiveViewModels().empty());
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(Loading().IsFiled(LoadingIds::SearchForRoomLoading));
    EXPECT_EQ(closed, 0);

    // With earlier lines gone, zero warnings speaks for HideLoading alone: the id is still known
    // although its model has already left the stack.
    log->Clear();
    Loading().HideLoading(std::string(LoadingIds::SearchForRoomLoading));
    EXPECT_FALSE(Loading().IsFiled(LoadingIds::SearchForRoomLoading));
    EXPECT_EQ(log->Lines(Engine::LogType::Warning).size(), 0u);
}

TEST_F(LoadingManagerTest, AShowAfterAForceHideUnderTheSameIdIsOnScreenUntilItsOwnHide) {
    // The room search files its overlay, the room's load force-hides everything, and the next search files
    // the same id again: that one shows and its own hide takes the view down, nothing stays behind.
    Loading().ShowLoading(LoadingIds::SearchForRoomLoading, "first search", Mode::Image, nullptr);
    Loading().ShowLoading(LoadingIds::LocationLoading, "load", Mode::Image, nullptr);
    Loading().ForceHideLoading();
    Loading().ShowLoading(LoadingIds::SearchForRoomLoading, "second search", Mode::Image, nullptr);
    // The warning comes although nothing was on screen, because the first search's id survived the
    // forced hide.
    EXPECT_TRUE(log->Contains("LoadingManager ShowLoading id: search_for_room already shown"));
    EXPECT_EQ(OnScreen(), "second search");
    EXPECT_EQ(Loading().ActiveViewModels().size(), 1u);
    Loading().HideLoading(std::string(LoadingIds::SearchForRoomLoading));
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(Loading().ActiveViewModels().empty());
    EXPECT_TRUE(ui->BlockingElementIds().empty()) << testing::PrintToString(ui->BlockingElementIds());
}

// The requests share one view, and each files it again under the category it has at that moment.
TEST_F(LoadingManagerTest, EachRequestWhileOpenFilesTheViewAgain) {
    Loading().ShowLoading("a", Mode::Image, nullptr);
    Loading().ShowLoading("b", Mode::Image, nullptr);
    auto* view = View();
    // Changed after a and b, so General counts only c and d: the same view twice, size 2.
    view->uiCategories = UI::uGUIManager::UICategory::General;
    Loading().ShowLoading("c", Mode::Image, nullptr);
    Loading().ShowLoading("d", Mode::Image, nullptr);
    EXPECT_EQ(ui->ViewsInCategory(UI::uGUIManager::UICategory::General).size(), 2u);
}

}  // namespace
}  // namespace UITests

namespace UITests {
namespace {

class LoadingViewTest : public CoreTests::EngineFixture {
protected:
    // The canvas and the assets manager are in place before the UIManager is created, so it can
    // find both from the start.
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = std::make_unique<UITestCanvas>();
        assets->RegisterElement<LoadingPopupView>("LoadingPopupView", [](LoadingPopupView& view) {
            auto* object = view.GetGameObject();
            auto* label = Engine::GameObject::Create<Engine::RectTransform>("text", object->GetTransform());
            label->AddComponent<Engine::Text>();
            view.loadingTextLocalize = label->AddComponent<Engine::Localize>();
            view.loadingBar = Engine::GameObject::Create<Engine::RectTransform>("bar", object->GetTransform())
                                  ->AddComponent<UI::UIElements::ProgressBar>();
            // This order fixes the indices the test reads: 0 transparent, 1 image, 2 black.
            for (auto [mode, name] : {std::pair{Mode::Transparent, "transparent"},
                                      std::pair{Mode::Image, "image"}, std::pair{Mode::Black, "black"}}) {
                Core::UI::Drawers::UIContentStateVisual<Mode> visual;
                visual._states = mode;
                visual._stateObjects = {Engine::GameObject::Create(name, object->GetTransform())};
                view.stateVisuals.push_back(std::move(visual));
            }
        });
        Core::App::SetAssetsManager(assets);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
    }
    // Members are destroyed in reverse order, so ui is released before assets and canvas.
    std::unique_ptr<UITestCanvas> canvas;
    std::shared_ptr<PrefabAssets> assets = std::make_shared<PrefabAssets>();
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

TEST_F(LoadingViewTest, TheViewShowsTheTermTheBackgroundAndAVirtualProgress) {
    // Modes combine as flags, so visuals 0 and 2 must be on and 1 off.
    auto model =
        ui->LoadingManager().ShowLoading("loading/location", Mode::Transparent | Mode::Black, nullptr);
    auto* view = ui->GetUiElement<LoadingPopupView>("LoadingPopupView", false);
    EXPECT_EQ(view->loadingTextLocalize.Get()->ShownText(), "loading/location");
    EXPECT_TRUE(view->stateVisuals[0]._stateObjects[0]->ActiveSelf());
    EXPECT_FALSE(view->stateVisuals[1]._stateObjects[0]->ActiveSelf());
    EXPECT_TRUE(view->stateVisuals[2]._stateObjects[0]->ActiveSelf());
    Frames(3, 0.5f);
    EXPECT_NEAR(view->loadingBar.Get()->CurrentProgress(), 0.5f, 1e-3f);  // 1.5 of 3 s
    ui->LoadingManager().HideLoading(model);
    // Closing fills the bar at once and must also end the virtual progress, or the next frames
    // could move it again.
    EXPECT_FLOAT_EQ(view->loadingBar.Get()->CurrentProgress(), 1.0f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(view->loadingBar.Get()->CurrentProgress(), 1.0f);
    ui->LoadingManager().ShowLoading("again", Mode::Image, nullptr);
    // The same view is used again, so the bar must restart near 0 and not keep the full value.
    EXPECT_LT(view->loadingBar.Get()->CurrentProgress(), 0.01f);
}

}  // namespace
}  // namespace UITests
