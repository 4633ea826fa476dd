/*
 * Checks that the preload of the clan bundles moves the bar and the bar text of a loading overlay
 * that is already on screen. The fixture builds the overlay's prefab by hand, gives one remote
 * bundle a known size and a download that lasts many frames, and initializes the assets manager
 * with it. The test shows the overlay, starts the preload and steps the frames itself, keeping
 * each new value of the two widgets. What it asserts afterwards is read from those recorded
 * sequences, so the overlay has to be up before the preload starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Engine/StorageInfo.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/GameplayFlow/AppCustomizationEnvironment.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace GameplayFlowTests {
namespace {

using CoreTests::AssetsFixture;
using CoreTests::Entry;
using CoreTests::GameObjectTable;
using CoreTests::kPopupGuid;
using CoreTests::MakeEntry;

using UI::uGUIManager::LoadingPopupView;
using UI::uGUIManager::LoadingPopupViewModel;

constexpr std::int64_t MB = 1024 * 1024;
const std::string ClanBundleUrl = "https://cdn.example/bundles/remote.bundle";

// The clan bundles on a remote location that takes its frames to download, and the loading overlay with
// its bar and bar text on screen.
class ClanBundlesPreloadTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        Engine::Addressables::AddressableAssets::RegisterPrefab("Popup", [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create<Engine::RectTransform>("LoadingPopupView", parent);
            auto* view = object->AddComponent<LoadingPopupView>();
            view->loadingBar =
                Engine::GameObject::Create<Engine::RectTransform>("Bar", object->GetTransform())
                    ->AddComponent<UI::UIElements::ProgressBar>();
            view->loadingBarText =
                Engine::GameObject::Create<Engine::RectTransform>("BarText", object->GetTransform())
                    ->AddComponent<Engine::Text>();
            return object;
        });
        auto module = std::make_shared<Core::Data::GlobalConfig::ModuleConfig>();
        module->SetUIElementReferences(
            GameObjectTable(std::vector<std::shared_ptr<Entry>>{MakeEntry("LoadingPopupView", kPopupGuid)}));
        global->SetModuleConfigs({module});
        // The size decides the last text the test expects: 2 * MB downloaded in full reads "2.0 /
        // 2.0 mB". Spreading it over 40 frames gives the bar and the text room for the more than
        // three different values that are asserted.
        remote->sizes[ClanBundleUrl] = 2 * MB;
        remote->downloadFrames = 40;
        manager = std::make_shared<Core::Data::AssetsManager::AssetsManager>();
        Core::App::SetAssetsManager(manager);
        canvas = std::make_unique<UITests::UITestCanvas>();
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
        Core::Data::AssetsManager::AssetsManager::SetInternalIdTransformFunc();
        GameShared::Static::Core::AddressablesConfig config;
        config.RemoteUrl = "https://cdn.example";
        config.ClanBundles = {GameShared::Static::Core::AddressableInfoConfig{"clans", {"Remote.prefab"}}};
        auto init = manager->Initialize(config, {});
        // Initialization is asynchronous and needs frames to finish. If it has not finished, the
        // fatal assertion makes gtest skip the test body, though TearDown still runs.
        Frames(2);
        ASSERT_TRUE(init.IsCompleted());
        // A fixed amount of free space keeps the result independent of the machine's disk. The
        // override is static, so TearDown has to take it back.
        Engine::StorageInfo::SetFreeMegabytesOverride(100000);
    }
    // Undoes the set-up from the outside in: the app lets go of the UI manager before the fixture
    // drops its own reference, and the base class goes last because it was set up first.
    void TearDown() override {
        Engine::StorageInfo::SetFreeMegabytesOverride(std::nullopt);
        Core::App::SetUIManager(nullptr);
        ui.reset();
        canvas.reset();
        AssetsFixture::TearDown();
    }

    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> manager;
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

TEST_F(ClanBundlesPreloadTest, TheDownloadMovesTheBarAndTextOfTheOverlayOnScreen) {
    auto loading = ui->LoadingManager().ShowLoading("downloading_assets",
                                                    LoadingPopupViewModel::BackgroundMode::Image, {});
    auto* view = ui->GetUiElement<LoadingPopupView>("LoadingPopupView", false);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsVisible());
    auto* bar = view->LoadingBar();
    auto* text = view->LoadingBarText();
    // A text that is not empty beforehand makes the later check for "" meaningful: it can only
    // pass if the preload cleared this one.
    text->SetText("left over");

    Gameplay::GameplayFlow::AppCustomizationEnvironment environment({});
    // The first samples are taken after this call returns and before a frame runs, so the front
    // entries show what the preload resets at once.
    auto preload = environment.PreloadClanBundles({});
    // The bar's values and texts as the frames go, each change once.
    std::vector<float> progress{bar->CurrentProgress()};
    std::vector<std::string> texts{text->GetText()};
    // The limit of 400 frames is ten times the download's 40. A preload that never ends therefore
    // leaves the loop and fails the assertion below instead of hanging.
    for (int i = 0; i < 400 && !preload.IsCompleted(); ++i) {
        Frames(1);
        if (bar->CurrentProgress() != progress.back()) progress.push_back(bar->CurrentProgress());
        if (text->GetText() != texts.back()) texts.push_back(text->GetText());
    }
    ASSERT_TRUE(preload.IsCompleted());
    preload.Result();

    EXPECT_EQ(remote->downloadRequests, std::vector<std::string>{ClanBundleUrl});
    EXPECT_FLOAT_EQ(progress.front(), 0.0f) << "the overlay's own progress is cleared first";
    EXPECT_EQ(texts.front(), "");
    EXPECT_GT(progress.size(), 3u) << "the bar follows the download";
    // Neighbouring equal values were never recorded, so a sorted list here means that the bar rose
    // at each recorded step and never jumped back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << testing::PrintToString(progress);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_GT(texts.size(), 3u) << testing::PrintToString(texts);
    EXPECT_EQ(texts.back(), "2.0 / 2.0 mB");
    ui->LoadingManager().HideLoading(loading);
}

}  // namespace
}  // namespace GameplayFlowTests
