#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Runtime.h"
#include "Meta/AccountManager/AccountManager.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace NetworkTests {
namespace {

using Meta::AccountManager::NetworkErrorPopupView;
using Meta::AccountManager::NetworkErrorPopupViewModel;

class AccountWithoutVersionCheck final : public Meta::AccountManager::AccountManager {
public:
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override { co_return true; }
};

class NetworkErrorPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets->RegisterElement<NetworkErrorPopupView>("ConnectionErrorPopup");
        Core::App::SetAssetsManager(assets);
        Core::App::SetUIManager(std::make_shared<UI::uGUIManager::UIManager>());
    }
    void TearDown() override {
        Core::App::SetUIManager(nullptr);
        Core::App::SetAssetsManager(nullptr);
    }

    Engine::Runtime runtime;
    UITests::UITestCanvas canvas;
    std::shared_ptr<UITests::PrefabAssets> assets = std::make_shared<UITests::PrefabAssets>();
    AccountWithoutVersionCheck account;
};

TEST_F(NetworkErrorPopupTest, ShowsTheConnectionPopupWithItsTermThroughTheScreenManagerAndHidesIt) {
    std::vector<bool> raised;
    auto subscription = account.OnInternetErrorShown.Subscribe([&](bool shown) { raised.push_back(shown); });

    account.ShowNetworkErrorPopup("account/no_connection_to_server");
    auto* view = Core::App::UIManager()->GetUiElement<NetworkErrorPopupView>("ConnectionErrorPopup", false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    ASSERT_NE(view->Target(), nullptr);
    EXPECT_EQ(view->Target()->Text, "account/no_connection_to_server");
    EXPECT_FALSE(view->Target()->IsTextLocalized);
    EXPECT_TRUE(account.IsInternetErrorShown());

    account.HideNetworkErrorPopup();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(account.IsInternetErrorShown());
    account.HideNetworkErrorPopup();  // not shown: nothing more
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    // A second loss shows the same popup object again.
    account.ShowNetworkErrorPopup("account/no_connection_to_server");
    EXPECT_EQ(Core::App::UIManager()->GetUiElement<NetworkErrorPopupView>("ConnectionErrorPopup", false), view);
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(NetworkErrorPopupTest, WithoutAScreenManagerShowingFails) {
    Core::App::SetUIManager(nullptr);
    EXPECT_THROW(account.ShowNetworkErrorPopup("account/no_connection_to_server"), std::logic_error);
}

}  // namespace
}  // namespace NetworkTests
