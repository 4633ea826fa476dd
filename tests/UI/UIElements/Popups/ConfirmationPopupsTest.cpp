/*
 * Exercises three confirmation popups through the UI manager: one with a price and a remember
 * toggle, one whose yes button depends on a toggle, and one that waits for free storage. SetUp
 * registers a builder for each view under its id; the Show helpers create a model, show the view
 * and run a frame. The models' callbacks write to closed and confirms, so a test can tell which
 * answer ran and how often. Views may be shown again after closing, which is why several tests
 * check that old toggle state is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Storage.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"

namespace UITests {
namespace {

using namespace UI::UIElements::Popups;
using Gameplay::Player::InventoryItemPair;

// Adds a named child under the owner's object and returns the new component on it, so a builder
// can fill a view field in one expression.
template <class T>
T* Child(Engine::Component& owner, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
        ->AddComponent<T>();
}

Engine::Localize* LocalizedLabel(Engine::Component& owner, const std::string& name) {
    auto* localize = Child<Engine::Localize>(owner, name);
    localize->GetGameObject()->AddComponent<Engine::Text>();
    return localize;
}

class ConfirmationPopupsTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        assets->RegisterElement<ActionActivationConfirmPopupView>(
            "ActionActivationConfirmPopupView",
            [](ActionActivationConfirmPopupView& view) {
                view.titleText = LocalizedLabel(view, "title");
                view.bodyText = LocalizedLabel(view, "body");
                view.rememberText = LocalizedLabel(view, "remember");
                view.confirmText = LocalizedLabel(view, "confirm");
                view.rememberToggle = Child<Engine::Toggle>(view, "toggle");
                view.confirmButton = Child<Engine::Button>(view, "confirmButton");
                view.closeButtons = {Child<Engine::Button>(view, "close")};
                // A null entry follows the real one, so filling in the price has to cope with a
                // gap in the list.
                view.localizationParams = {view.bodyText, nullptr};
                // Starts the parameter at "?", so a price that the view failed to write would show
                // as "price ?" and not pass by chance.
                view.bodyText->SetParameterValue("price", "?", false);
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<ActionConfirmDialogPopupView>(
            "ClaimDialog",
            [](ActionConfirmDialogPopupView& view) {
                view.yesButton = Child<Engine::Button>(view, "yes");
                view.noButton = Child<Engine::Button>(view, "no");
                view.confirmToggle = Child<Engine::Toggle>(view, "toggle");
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<NotEnoughtMemoryPopupView>(
            "NotEnoughtMemoryPopupView",
            [](NotEnoughtMemoryPopupView& view) {
                view.cleanButton = Child<Engine::Button>(view, "clean");
                view.localizationParams = {LocalizedLabel(view, "numbers")};
                // The literal exposes both parameters in one string, which lets Numbers check them
                // together, for instance as "100 / 300".
                view.localizationParams[0]->SetLiteral("{[space_available]} / {[space_required]}");
            },
            Core::UI::UIElement::UiGroup::Popup);
        // Replaces the opening of the storage settings with a counter, so pressing the clean
        // button has an effect the test can read.
        Engine::Storage::SetStorageSettingsOpener([this] { ++settingsOpened; });
    }
    void TearDown() override {
        // The free space and the opener belong to Storage and outlive the fixture. The opener also
        // captures this fixture, so leaving it set would let a later call reach a destroyed
        // object.
        Engine::Storage::SetFreeSpaceOverride(std::nullopt);
        Engine::Storage::SetStorageSettingsOpener(nullptr);
        UIManagerFixture::TearDown();
    }

    // Shows the price popup with one-letter terms that are easy to tell apart. Closing and
    // confirming go to separate records, and confirms also keeps the flag passed with each
    // confirmation.
    ActionActivationConfirmPopupView* ShowConfirm(std::vector<InventoryItemPair> price) {
        auto model = std::make_shared<ActionActivationConfirmPopupViewModel>(
            "t", "b", "r", "c", std::move(price), [this] { ++closed; },
            [this](bool remember) { confirms.push_back(remember); });
        auto* view = ui->ViewShow<ActionActivationConfirmPopupView, ActionActivationConfirmPopupViewModel>(
            "ActionActivationConfirmPopupView", model);
        // The frame lets the show finish before a test presses anything.
        Frames(1);
        return view;
    }
    NotEnoughtMemoryPopupView* ShowMemory(int required) {
        auto* view = ui->ViewShow<NotEnoughtMemoryPopupView, NotEnoughtMemoryPopupViewModel>(
            "NotEnoughtMemoryPopupView",
            std::make_shared<NotEnoughtMemoryPopupViewModel>(required, [this] { ++closed; }));
        Frames(1);
        return view;
    }
    static std::string Numbers(NotEnoughtMemoryPopupView* view) {
        return view->localizationParams[0]->ShownText();
    }

    int closed = 0;
    int settingsOpened = 0;
    std::vector<bool> confirms;
};

TEST_F(ConfirmationPopupsTest, PriceIsTheSumOfTheBloodEntries) {
    struct Case {
        std::vector<InventoryItemPair> price;
        const char* price_shown;
    };
    // Only "currency_blooddrop" entries are added up: 5 and 3 make 8 while the 7 gold are left
    // out. An empty price and one with gold alone both show "0", not an empty text.
    const Case cases[] = {
        {{}, "0"},
        {{{"currency_gold", 7}}, "0"},
        {{{"currency_blooddrop", 5}, {"currency_gold", 7}, {"currency_blooddrop", 3}}, "8"},
    };
    for (const auto& c : cases) {
        auto* view = ShowConfirm(c.price);
        EXPECT_EQ(view->bodyText->Term(), "b");
        // The term is checked first; then a literal with a price slot is put in, since the test
        // term has no slot in which the parameter could be seen.
        view->bodyText->SetLiteral("price {[price]}");
        EXPECT_EQ(view->bodyText->ShownText(), std::string("price ") + c.price_shown);
        EXPECT_EQ(view->titleText->Term(), "t");
        EXPECT_EQ(view->rememberText->Term(), "r");
        EXPECT_EQ(view->confirmText->Term(), "c");
        // Closes the popup so that the next case starts from a fresh show.
        view->closeButtons[0]->Press();
    }
}

TEST_F(ConfirmationPopupsTest, ConfirmPassesTheRememberFlagOnceAndTheToggleStartsOffNextTime) {
    auto* view = ShowConfirm({});
    // Turns the toggle on before confirming, so the callback must receive true and the next show
    // has something to reset.
    EXPECT_TRUE(view->rememberToggle->Click());
    EXPECT_TRUE(view->confirmButton->Press());
    ASSERT_EQ(confirms, std::vector<bool>{true});
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(view->IsVisible());
    // The second show must start with the toggle off, and confirming without touching it passes
    // false, which gives true, false in the record.
    view = ShowConfirm({});
    EXPECT_FALSE(view->rememberToggle->IsOn());
    EXPECT_TRUE(view->confirmButton->Press());
    EXPECT_EQ(confirms, (std::vector<bool>{true, false}));
}

TEST_F(ConfirmationPopupsTest, CloseButtonRunsTheCloseCallbackAndNeverTheConfirm) {
    auto model = std::make_shared<ActionActivationConfirmPopupViewModel>(
        "t", "b", "r", "c", std::vector<InventoryItemPair>{}, [this] { ++closed; },
        [this](bool remember) { confirms.push_back(remember); });
    ui->ViewShow<ActionActivationConfirmPopupView, ActionActivationConfirmPopupViewModel>(
        "ActionActivationConfirmPopupView", model);
    Frames(1);
    // Both answers are given straight to the model, as two quick clicks might do. The first one
    // settles it: the close callback runs once and the later confirmation is dropped.
    model->ProcessClickClose();
    model->ProcessClickConfirm(true);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(confirms.empty());
}

TEST_F(ConfirmationPopupsTest, ConfirmToggleDialogEnablesYesOnlyWhileTheToggleIsOn) {
    // The answer callbacks are null here, because the test is about the yes button and the toggle
    // alone.
    auto show = [this] {
        auto* view = ui->ViewShow<ActionConfirmDialogPopupView, DialogPopupViewModel>(
            "ClaimDialog",
            std::make_shared<DialogPopupViewModel>("t", "x", nullptr, nullptr, "no", nullptr, "yes"));
        Frames(1);
        return view;
    };
    auto* view = show();
    EXPECT_FALSE(view->yesButton->Interactable());
    view->confirmToggle->Click();
    EXPECT_TRUE(view->yesButton->Interactable());
    view->confirmToggle->Click();
    EXPECT_FALSE(view->yesButton->Interactable());
    // Leaves the toggle on before answering no, so the off state after the next show can only come
    // from a reset.
    view->confirmToggle->Click();
    view->ProcessClickNo();
    view = show();
    EXPECT_FALSE(view->confirmToggle->IsOn());
    EXPECT_FALSE(view->yesButton->Interactable());
}

TEST_F(ConfirmationPopupsTest, MemoryPopupClosesOnlyWhenTheFreeSpaceIsLargerAndRefreshesItsNumbers) {
    Engine::Storage::SetFreeSpaceOverride(100);
    auto* view = ShowMemory(300);
    EXPECT_EQ(Numbers(view), "100 / 300");
    // Free space now equals the 300 required, which is not enough: the numbers refresh to "300 /
    // 300" but the popup stays open.
    Engine::Storage::SetFreeSpaceOverride(300);
    // Losing and regaining focus stands for a trip to the settings and back; the ten frames
    // outlast the delay before the check.
    Engine::Application::RaiseFocus(false);
    Engine::Application::RaiseFocus(true);
    Frames(10);
    EXPECT_EQ(Numbers(view), "300 / 300");
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(closed, 0);
    // One unit above the requirement is enough. This time the return is signalled by pause and
    // resume, so both ways back are covered.
    Engine::Storage::SetFreeSpaceOverride(301);
    Engine::Application::RaisePause(true);
    Engine::Application::RaisePause(false);
    Frames(2);
    EXPECT_TRUE(view->IsVisible());  // the check waits 100 ms
    Frames(8);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(closed, 1);
    // Another return after closing must not run the close callback a second time.
    Engine::Application::RaiseFocus(true);
    Frames(10);
    EXPECT_EQ(closed, 1);
}

TEST_F(ConfirmationPopupsTest, MemoryPopupCleanButtonOpensTheStorageSettings) {
    Engine::Storage::SetFreeSpaceOverride(1);
    auto* view = ShowMemory(5);
    EXPECT_TRUE(view->cleanButton->Press());
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(ConfirmationPopupsTest, MemoryPopupWithoutItsParameterHolderLogsTheDrawFailure) {
    Engine::Storage::SetFreeSpaceOverride(1);
    auto* view = ShowMemory(5);
    // The null entry is added after the first successful draw, so the failure belongs to the
    // Redraw below. It must end up in the log and not escape to the caller.
    view->localizationParams.push_back(nullptr);
    view->Redraw();
    EXPECT_TRUE(log->Contains("Draw catch exception"));
}

}  // namespace
}  // namespace UITests
