// The shipped restore-health popup: the buttons its opener asks for, its description, the restore that
// keeps it open, and the restart that asks first and closes the popup before the replay starts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace {

using Gameplay::Location::UI::IRestoreHealthEnvironment;
using Gameplay::Location::UI::RestoreHealthPopupView;
using Gameplay::Location::UI::RestoreHealthPopupViewModel;
using UI::UIElements::Popups::DialogPopupView;

// Writes each request of the popup into the caller's list in the order it comes. For the replay it
// also records whether the popup was still shown at that moment, which could not be told once the
// frames have run on.
class RecordingRestoreEnvironment final : public IRestoreHealthEnvironment {
public:
    // Keeps a reference, so the list must outlive this object; the fixture declares calls before
    // environment for that reason.
    explicit RecordingRestoreEnvironment(std::vector<std::string>& calls) : _calls(calls) {}
    void ReplayLocation() override {
        // An unset popupShown is tested before it is called, because calling an empty
        // std::function throws.
        _calls.push_back(popupShown && popupShown() ? "ReplayLocation while the popup is shown"
                                                    : "ReplayLocation");
    }
    void RestoreHealth() override { _calls.push_back("RestoreHealth"); }
    void OpenBloodShop() override { _calls.push_back("OpenBloodShop"); }

    std::function<bool()> popupShown;

private:
    std::vector<std::string>& _calls;
};

class RestoreHealthPopupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Built on the runtime that EngineFixture::SetUp makes, so it has to come after that call.
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        environment = std::make_shared<RecordingRestoreEnvironment>(calls);
        // Looks the popup up again at each call, because it does not exist yet when this is set.
        // It reads shipped, so it must not be called after TearDown has reset that.
        environment->popupShown = [this] {
            auto* view =
                shipped->ui->GetUiElement<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId, false);
            return view && view->IsVisible();
        };
    }
    void TearDown() override {
        // Released before the base fixture tears down the runtime it was built on.
        shipped.reset();
        EngineFixture::TearDown();
    }

    // Opens the popup with the four button flags and the term of its description, then gives it
    // two frames to appear. The result is null if it is not visible by then, so callers assert on
    // it before use.
    RestoreHealthPopupView* Show(bool store, bool restart, bool restore, bool close, const char* key) {
        shipped->ui->ViewShow<RestoreHealthPopupView, RestoreHealthPopupViewModel>(
            RestoreHealthPopupViewModel::ViewId,
            std::make_shared<RestoreHealthPopupViewModel>(store, restart, restore, close, key, environment));
        Frames(2);
        return Shown<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId);
    }
    // Gives null for a view that was never made as well as for a hidden one, so one null check
    // answers whether it is on screen.
    template <class TView>
    TView* Shown(const char* id) {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }
    // An unset button counts as not visible, and so does one that is active itself but sits under
    // an inactive parent.
    static bool Visible(const Engine::Ref<Engine::Button>& button) {
        return button && button->GetGameObject()->ActiveInHierarchy();
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    std::vector<std::string> calls;
    std::shared_ptr<RecordingRestoreEnvironment> environment;
};

// The two ways the location HUD opens it: without blood (the shop and the restart) and with blood (the
// restore and the close button).
TEST_F(RestoreHealthPopupTest, ShowsTheButtonsItsOpenerAsksForAndItsDescription) {
    struct Case {
        bool store, restart, restore, close;
        const char* key;
    };
    // The first case must show shop and restart but neither restore nor close; the second turns
    // all four around, so a button that ignores its flag fails in one of them.
    for (const Case& c : {Case{true, true, false, false, "game/restart_level_text"},
                          Case{false, false, true, true, "game/restart_level_use_text"}}) {
        SCOPED_TRACE(c.key);
        auto* popup = Show(c.store, c.restart, c.restore, c.close, c.key);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Visible(popup->shopButton), c.store);
        EXPECT_EQ(Visible(popup->restartButton), c.restart);
        EXPECT_EQ(Visible(popup->restoreButton), c.restore);
        // Asserted before front() is read, which needs a list that is not empty.
        ASSERT_EQ(popup->closeButtons.size(), 1u);
        EXPECT_EQ(Visible(popup->closeButtons.front()), c.close);
        ASSERT_NE(popup->description.Get(), nullptr);
        EXPECT_EQ(popup->description->Term(), c.key);
        // Hidden between the cases, so the second one opens the popup afresh with its own flags.
        shipped->ui->ViewHide(popup);
        Frames(2);
    }
}

TEST_F(RestoreHealthPopupTest, RestoreKeepsThePopupOpenAndTheShopOpensTheBloodShop) {
    // Mixes the flags of both openers, so that restore and shop can be pressed in the same popup.
    auto* popup = Show(true, false, true, true, "game/restart_level_use_text");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->restoreButton->Press());
    ASSERT_TRUE(popup->shopButton->Press());
    Frames(2);
    // Both requests arrive once and in the order of the presses; the popup is still shown after
    // them.
    EXPECT_EQ(calls, (std::vector<std::string>{"RestoreHealth", "OpenBloodShop"}));
    EXPECT_NE(Shown<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId), nullptr);
}

// The restart asks first; its no leaves everything as it was, its yes closes the popup, then replays.
TEST_F(RestoreHealthPopupTest, TheRestartAsksAndClosesThePopupBeforeTheReplay) {
    auto* popup = Show(true, true, false, false, "game/restart_level_text");
    ASSERT_NE(popup, nullptr);
    // "No" has to come first: it leaves the popup open, so the same pointer can be pressed again
    // for "yes", which closes it.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ASSERT_TRUE(popup->restartButton->Press());
        Frames(2);
        auto* dialog = Shown<DialogPopupView>(RestoreHealthPopupViewModel::ConfirmDialogId);
        ASSERT_NE(dialog, nullptr);
        auto model = dialog->Target();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->title, "game/dialog_restart_confirm_title");
        EXPECT_TRUE(model->isTitleLocalized);
        // Checked while the dialog is still open, before either answer is given.
        EXPECT_TRUE(calls.empty()) << "the restart did not wait for the answer";
        // The answer goes straight to the dialog's model instead of through its buttons.
        if (yes)
            model->ProcessClickYes();
        else
            model->ProcessClickNo();
        Frames(2);
        if (yes) {
            // This exact text also proves the order: had the popup still been visible during the
            // call, the entry would read "ReplayLocation while the popup is shown".
            EXPECT_EQ(calls, std::vector<std::string>{"ReplayLocation"});
            EXPECT_EQ(Shown<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId), nullptr);
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_NE(Shown<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId), nullptr);
        }
    }
}

}  // namespace
