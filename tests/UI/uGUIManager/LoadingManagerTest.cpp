#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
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
    std::string OnScreen() {
        auto* view = View();
        if (view == nullptr || !view->IsVisible() || !view->Target()) return "";
        return view->Target()->LocalizationKey();
    }
};

TEST_F(LoadingManagerTest, ARequestUnderAFiledIdClosesTheOlderOneWithAWarning) {
    auto first = Loading().ShowLoading(LoadingIds::LocationLoading, "first", Mode::Image, nullptr);
    auto second = Loading().ShowLoading(LoadingIds::LocationLoading, "second", Mode::Image, nullptr);
    EXPECT_TRUE(log->Contains("LoadingManager ShowLoading id: location_loading already shown"));
    EXPECT_EQ(Loading().ActiveViewModels(), std::vector<std::shared_ptr<UI::uGUIManager::LoadingPopupViewModel>>{second});
    EXPECT_EQ(OnScreen(), "second");
    Loading().HideLoading(std::string(LoadingIds::LocationLoading));
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(Loading().IsFiled(LoadingIds::LocationLoading));
}

TEST_F(LoadingManagerTest, ClosingAnIdThatIsNotFiledOnlyWarns) {
    auto open = Loading().ShowLoading("open", Mode::Black, nullptr);
    Loading().HideLoading(std::string(LoadingIds::DungeonLoading));
    EXPECT_TRUE(log->Contains("LoadingManager HideLoading id: dungeon_loading not found"));
    EXPECT_EQ(OnScreen(), "open");
}

TEST_F(LoadingManagerTest, ForceHideEmptiesTheStackButKeepsTheIds) {
    int closed = 0;
    Loading().ShowLoading(LoadingIds::SearchForRoomLoading, "search", Mode::Transparent, [&] { ++closed; });
    Loading().ShowLoading("other", Mode::Transparent, nullptr);
    Loading().ForceHideLoading();
    EXPECT_TRUE(Loading().ActiveViewModels().empty());
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(Loading().IsFiled(LoadingIds::SearchForRoomLoading));
    EXPECT_EQ(closed, 0);

    log->Clear();
    Loading().HideLoading(std::string(LoadingIds::SearchForRoomLoading));
    EXPECT_FALSE(Loading().IsFiled(LoadingIds::SearchForRoomLoading));
    EXPECT_EQ(log->Lines(Engine::LogType::Warning).size(), 0u);
}

TEST_F(LoadingManagerTest, EachRequestWhileOpenFilesTheViewAgain) {
    Loading().ShowLoading("a", Mode::Image, nullptr);
    Loading().ShowLoading("b", Mode::Image, nullptr);
    auto* view = View();
    view->uiCategories = UI::uGUIManager::UICategory::General;
    Loading().ShowLoading("c", Mode::Image, nullptr);
    Loading().ShowLoading("d", Mode::Image, nullptr);
    EXPECT_EQ(ui->ViewsInCategory(UI::uGUIManager::UICategory::General).size(), 2u);
}

}  // namespace
}  // namespace UITests
