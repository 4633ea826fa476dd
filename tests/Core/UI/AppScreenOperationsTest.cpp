// The shared screen operations in the app: the info popup, the toast and the loading overlay on the shipped
// screens, and what they do without a screen manager.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/UI/Text.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::UI::AppScreenOperations;
using Core::UI::IScreenOperations;
using ::UI::uGUIManager::LoadingPopupView;
using ::UI::uGUIManager::LoadingPopupViewModel;
namespace Popups = ::UI::UIElements::Popups;

// Runs the screen operations against the shipped screens, so the tests read real views and their
// models. Requests take effect over frames, which is why the tests step at least one frame before
// they look at a view.
class AppScreenOperationsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The screens are built on the fixture's runtime, so it must exist first. For the same
        // reason TearDown releases them before the base class takes the runtime down.
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
    }
    void TearDown() override {
        shipped.reset();
        EngineFixture::TearDown();
    }

    Popups::InfoPopupView* InfoPopup() {
        return shipped->ui->GetUiElement<Popups::InfoPopupView>("InfoPopup", false);
    }
    Popups::ToastPopupView* Toast() {
        return shipped->ui->GetUiElement<Popups::ToastPopupView>("ToastPopup", false);
    }
    bool LoadingShown() {
        // A view that cannot be found counts as not shown, so this can be asked at any time, even
        // before the first overlay is requested.
        auto* view = shipped->ui->GetUiElement<LoadingPopupView>(
            ::UI::uGUIManager::LoadingManager::LoadingPopupViewId, false);
        return view && view->IsVisible();
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    AppScreenOperations screens;
};

TEST_F(AppScreenOperationsTest, TheInfoPopupIsTheStandardOneWithTheGivenTextsAndCloseAction) {
    int closed = 0;
    // The given strings have the form of translation keys, yet they must reach the model unchanged
    // and with the localised flags off: the operation shows the texts as handed over and
    // translates nothing.
    screens.ShowInfoPopup("popup/wallet_banned_title", "popup/wallet_banned_text", "popup/wallet_banned_yes",
                          [&] { ++closed; });
    Frames(1);
    auto* view = InfoPopup();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    const auto model = view->Target();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Title, "popup/wallet_banned_title");
    EXPECT_EQ(model->Text, "popup/wallet_banned_text");
    EXPECT_EQ(model->ActionText, "popup/wallet_banned_yes");
    EXPECT_EQ(model->IconType, ::UI::UIElements::PopupHeaderIconType::Info);
    EXPECT_FALSE(model->IsTitleLocalized || model->IsTextLocalized || model->IsActionTextLocalized);
    EXPECT_EQ(model->Width, 1000);
    EXPECT_TRUE(model->CloseOnBackground);
    // Showing the popup must not run the close action. It runs once, after the click has been
    // processed and a frame has passed.
    EXPECT_EQ(closed, 0);
    model->ProcessClickClose();
    Frames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(AppScreenOperationsTest, OverlaysStayUntilTheLastOneIsTakenBack) {
    struct Case {
        IScreenOperations::LoadingBackground background;
        LoadingPopupViewModel::BackgroundMode mode;
    };
    // Both backgrounds go through the same sequence on the same screens. The second round starts
    // clean only because the first one takes back both of its overlays.
    for (const Case c :
         {Case{IScreenOperations::LoadingBackground::Transparent,
               LoadingPopupViewModel::BackgroundMode::Transparent},
          Case{IScreenOperations::LoadingBackground::Image, LoadingPopupViewModel::BackgroundMode::Image}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each request returns its own handle, and the overlay stays up while one of them is
        // outstanding. Here two are taken; giving back the first leaves one, and giving back the
        // second hides the view.
        auto first = screens.ShowLoading("loading", c.background);
        auto second = screens.ShowLoading("loading_location", c.background);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->LocalizationKey(), "loading");
        EXPECT_EQ(first->Mode(), c.mode);
        Frames(1);
        EXPECT_TRUE(LoadingShown());

        // A null handle is accepted and takes nothing back. If it counted as one, hiding the first
        // overlay would already bring the screen down.
        screens.HideLoading(nullptr);
        screens.HideLoading(first);
        Frames(1);
        EXPECT_TRUE(LoadingShown()) << "the second overlay is still up";
        screens.HideLoading(second);
        Frames(1);
        EXPECT_FALSE(LoadingShown());
    }
}

TEST_F(AppScreenOperationsTest, AToastShowsItsTextForItsSeconds) {
    struct Case {
        const char* name;
        std::function<void()> show;
        std::string shown;
        long long milliseconds;
    };
    // Plain toasts keep their text exactly, even a trailing line break. Term toasts are
    // translated, and a term without a translation is shown as the term itself. Seconds may have a
    // fraction: 2.5 becomes 2500 milliseconds in the model.
    const Case cases[] = {
        {"as given", [&] { screens.ShowToast("Copied 42", 2.0f, false); }, "Copied 42", 2000},
        {"as given, queued", [&] { screens.ShowToast("Bee x2\n", 2.5f, true); }, "Bee x2\n", 2500},
        {"a translated term", [&] { screens.ShowTermToast("text_copied", 3.0f); }, "Copied", 3000},
        {"a term no source holds", [&] { screens.ShowTermToast("popup/amulet_protection_activated", 3.0f); },
         "popup/amulet_protection_activated", 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        Frames(1);
        auto* view = Toast();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsVisible());
        ASSERT_NE(view->toastText.Get(), nullptr);
        EXPECT_EQ(view->toastText->GetText(), c.shown);
        auto model = view->Target();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(model->Time).count(), c.milliseconds);
        // Each toast is closed before the next case, so the following one does not meet a toast
        // that is still open. That matters for the queued case, which would otherwise have to wait
        // its turn.
        model->ProcessClickClose();
        Frames(1);
    }
}

TEST_F(AppScreenOperationsTest, AQueuedToastWaitsBehindTheQueuedOneShownAndAnUnqueuedOneReplacesIt) {
    screens.ShowToast("first", 2.0f, true);
    Frames(1);
    // Both toasts are queued, so the second waits although a frame has passed. It appears only
    // after the first is closed and the queue has had its gap, for which ten frames are allowed.
    screens.ShowToast("queued", 2.0f, true);
    Frames(1);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(Toast()->toastText->GetText(), "first") << "the second queued toast waits";
    Toast()->Target()->ProcessClickClose();
    Frames(10);  // the queue's gap after a hide
    ASSERT_NE(Toast(), nullptr);
    EXPECT_TRUE(Toast()->IsVisible());
    EXPECT_EQ(Toast()->toastText->GetText(), "queued");

    // This toast does not go through the queue, so one frame is enough and nobody has to close the
    // toast that is still showing.
    screens.ShowTermToast("text_copied", 2.0f);
    Frames(1);
    EXPECT_EQ(Toast()->toastText->GetText(), "Copied") << "shown at once over the other";
}

TEST_F(AppScreenOperationsTest, WithoutAScreenManagerNothingIsShownAndThePopupIsLogged) {
    // With no manager set, each operation has to return without throwing. The popup and both kinds
    // of toast leave an error naming the title, text or term that was lost.
    Core::App::SetUIManager(nullptr);
    EXPECT_NO_THROW(screens.ShowInfoPopup("popup/error_import_wallet_title", "x", "ok", nullptr));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "ScreenOperations no UIManager for InfoPopup popup/error_import_wallet_title"));
    // The caller gets a null handle, which HideLoading accepts, so code that pairs the two calls
    // needs no check of its own.
    EXPECT_EQ(screens.ShowLoading("loading", IScreenOperations::LoadingBackground::Transparent), nullptr);
    EXPECT_NO_THROW(screens.ShowToast("Copied 42", 2.0f, true));
    EXPECT_NO_THROW(screens.ShowTermToast("popup/amulet_protection_done", 3.0f));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "ScreenOperations no UIManager for the toast Copied 42"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "ScreenOperations no UIManager for the toast popup/amulet_protection_done"));
    // The manager is put back before TearDown releases the screens. The checks above are of the
    // kind that does not leave the test on failure, so a failed one still lets this line run.
    Core::App::SetUIManager(shipped->ui);
}

}  // namespace
}  // namespace CoreTests
