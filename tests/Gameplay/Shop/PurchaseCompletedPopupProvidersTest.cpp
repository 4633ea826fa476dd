// The purchase-completed popups on the shipped screens: the default information popup and the dialog that
// leads to the inventory, whose answers close it and, for "yes", take the player to the inventory tab.

#include <gtest/gtest.h>

#include <memory>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::Providers::DefaultPurchaseCompletedPopupProvider;
using Gameplay::Shop::Providers::GoToInventoryPurchaseCompletedPopupProvider;
using Gameplay::Shop::Providers::IInventoryNavigation;
namespace Popups = ::UI::UIElements::Popups;

// Stands in for the way to the inventory. It counts the requests and answers each with the result
// fixed at construction, so a case can tell "never asked" (opened 0) from "asked, but nothing
// found" (opened 1, result false).
class RecordingNavigation final : public IInventoryNavigation {
public:
    explicit RecordingNavigation(bool found) : found(found) {}
    bool OpenInventoryTab() override {
        ++opened;
        return found;
    }
    bool found;
    int opened = 0;
};

class PurchaseCompletedPopupProvidersTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
    }
    // The navigation is set through a static function, so it is taken back here or it would carry
    // over into later tests. The shipped UI was built on the fixture's runtime and is therefore
    // released before the base class tears down.
    void TearDown() override {
        GoToInventoryPurchaseCompletedPopupProvider::SetNavigation(nullptr);
        shipped.reset();
        EngineFixture::TearDown();
    }
    // Gives null both when the element does not exist and when it exists but is hidden, so a check
    // for null after closing accepts either outcome.
    template <class View>
    View* Shown(const char* id) {
        auto* view = shipped->ui->GetUiElement<View>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    Gameplay::Shop::Configs::InAppProductConfig product;
};

TEST_F(PurchaseCompletedPopupProvidersTest, TheDefaultPopupShowsTheSuccessTextsAndClosesOnItsButton) {
    int closed = 0;
    // The provider is a temporary that is gone after this statement, so the popup has to keep what
    // it needs for the later click, the callback included.
    DefaultPurchaseCompletedPopupProvider().Show(product, [&] { ++closed; });
    Frames(1);
    auto* view = Shown<Popups::InfoPopupView>("InfoPopup");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Target(), nullptr);
    EXPECT_EQ(view->Target()->Title, DefaultPurchaseCompletedPopupProvider::TitleKey);
    EXPECT_EQ(view->Target()->Text, DefaultPurchaseCompletedPopupProvider::TextKey);
    EXPECT_EQ(view->Target()->ActionText, DefaultPurchaseCompletedPopupProvider::ButtonKey);
    // Showing the popup must not report it as closed; the count may only move with the click
    // below.
    EXPECT_EQ(closed, 0);
    view->Target()->ProcessClickClose();
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown<Popups::InfoPopupView>("InfoPopup"), nullptr);
}

TEST_F(PurchaseCompletedPopupProvidersTest,
       TheInventoryDialogClosesOnEitherAnswerAndOnlyYesLeadsToTheInventory) {
    struct Case {
        const char* name;
        bool yes;
        bool found;  // the profile holds the inventory tab
        int opened;
        bool error;
    };
    // In the third case the navigation is still asked once, as "yes" was chosen, but it answers
    // false: opened is 1 and an error is expected.
    for (const auto& c : {Case{"no", false, true, 0, false}, Case{"yes", true, true, 1, false},
                          Case{"yes without the profile", true, false, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Each case checks the log for the error, so entries of the case before must not count.
        log->Clear();
        auto navigation = std::make_shared<RecordingNavigation>(c.found);
        GoToInventoryPurchaseCompletedPopupProvider::SetNavigation(navigation);
        GoToInventoryPurchaseCompletedPopupProvider provider("purchases/booster_in_inventory");
        int closed = 0;
        provider.Show(product, [&] { ++closed; });
        Frames(1);
        auto* dialog = Shown<Popups::DialogPopupView>("GenericDialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->Target(), nullptr);
        EXPECT_EQ(dialog->Target()->Text, "purchases/booster_in_inventory");

        if (c.yes)
            dialog->ProcessClickYes();
        else
            dialog->ProcessClickNo();
        Frames(1);
        // The callback runs once for every answer, even when the inventory could not be opened.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(navigation->opened, c.opened);
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "Failed to find vampire profile popup view"),
                  c.error);
        EXPECT_EQ(Shown<Popups::DialogPopupView>("GenericDialog"), nullptr);
    }
}

}  // namespace
}  // namespace ShopTests
