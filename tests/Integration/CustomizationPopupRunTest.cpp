// The body editor in the whole client against the loopback server: a new guest's look opens in the shipped
// "BodyCustomizationPopupView" on the shipped sub-categories; the arrows and a modifier button change the
// look, the confirm button first walks to the unvisited sub-category and then asks, and its yes moves on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/GameplayFlow/AppCustomizationScreens.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

// Drives one popup through its real buttons and checks three places after each press: the view
// model's selected sub-category, the player's look and the confirm button's text. The look is the
// session's own object, shared with the view model, so a choice made in the popup can be read
// straight from it. The steps depend on each other: the popup starts on the first of three
// sub-categories, the arrow visits the second, and the third must stay unvisited for the confirm
// button to have somewhere left to go.
constexpr const char* Device = "7d7d7d7d7d7d7d7d7d7d7d7d7d7d7d7d";

using Gameplay::GameplayFlow::GameplayServices;
namespace PopupUI = Gameplay::Customization::UI;

class CustomizationPopupRunTest : public AppRunFixture {};

TEST_F(CustomizationPopupRunTest, TheBodyEditorChangesTheGuestsLookAndItsConfirmButtonMovesOn) {
    StartAsGuest(Device, std::nullopt);
    PlayIn("location1");
    if (HasFatalFailure()) return;
    // The cast shares ownership instead of copying, so later checks see what the popup changes. It
    // gives null both when there is no look and when the look is of another type.
    auto look = std::dynamic_pointer_cast<Gameplay::Customization::CustomizationInfo>(
        GameplayServices::PlayerInfo()->TryCustomizationInfo());
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->CustomizationByID("hair_long"), nullptr) << "the shipped clan entity's hair";
    // One id serves two things here: "hair_long" names the customization and also one of its
    // modifiers. The start value must be the other modifier, or the later change would prove
    // nothing.
    EXPECT_EQ(look->CustomizationByID("hair_long")->SelectedModifier()->Id(), "hair_short");

    const auto category = Core::App::ItemStorages()->GetCustomizationCategory("customization_category_body");
    // Counts calls of the popup's continue callback, which captures it by reference.
    int nexts = 0;
    auto model = std::make_shared<PopupUI::CustomizationPopupViewModel>(
        look, category, true, [&] { ++nexts; }, nullptr, nullptr, false,
        Gameplay::GameplayFlow::MakeAppCustomizationScreens(GameplayServices::Instance()->Services()));
    // The order matters as well as the content: one press of the next arrow from "sub_body_shape"
    // must land on "sub_hair" and leave "sub_skin" unvisited.
    std::vector<std::string> offered;
    for (const auto& sub : model->CustomizationSubCategories()) offered.push_back(sub->Name());
    EXPECT_EQ(offered, (std::vector<std::string>{"sub_body_shape", "sub_hair", "sub_skin"}));

    auto* view = Core::App::UIManager()
                     ->ViewShow<PopupUI::BodyCustomizationPopupView, PopupUI::CustomizationPopupViewModel>(
                         "BodyCustomizationPopupView", model);
    ASSERT_NE(view, nullptr);
    // The controller hears the popup's show and then the end of it.
    const auto controller = GameplayServices::CustomizationController();
    // Read before the test runs another frame, since the flag drops again within the next 20.
    EXPECT_TRUE(controller->IsOnShowColorCustomization());
    EXPECT_TRUE(FramesUntil([&] { return !controller->IsOnShowColorCustomization(); }, 20));

    // The next arrow opens the hair; its long-hair button changes the look.
    Tap(view->customizationSubcategoryControls->nextCategoryButton.Get());
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // before using what the tap should have produced.
    if (HasFatalFailure()) return;
    ASSERT_EQ(model->Selected()->Name(), "sub_hair");
    const auto items = view->customizations->Items();
    ASSERT_EQ(items.size(), 1u);
    auto* hair = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(items[0]);
    ASSERT_NE(hair, nullptr);
    PopupUI::ModifierSelector* longHair = nullptr;
    // Items that are not selectors, or have no target yet, are skipped before their id is read.
    for (auto* item : hair->modifiers->Items())
        if (auto* selector = dynamic_cast<PopupUI::ModifierSelector*>(item);
            selector && selector->Target() && selector->Target()->target->Id() == "hair_long")
            longHair = selector;
    ASSERT_NE(longHair, nullptr);
    Tap(longHair->_buttons.front().Get());
    if (HasFatalFailure()) return;
    EXPECT_EQ(look->CustomizationByID("hair_long")->SelectedModifier()->Id(), "hair_long");

    // The skin is still unvisited: the first confirm press opens it, the second asks.
    auto* confirm = view->confirmButton->buttons.front().Get();
    EXPECT_EQ(view->confirmButton->buttonTexts.front()->Term(),
              PopupUI::CustomizationPopupView::Button_Text_Next);
    Tap(confirm);
    if (HasFatalFailure()) return;
    EXPECT_EQ(model->Selected()->Name(), "sub_skin");
    EXPECT_EQ(view->confirmButton->buttonTexts.front()->Term(),
              PopupUI::CustomizationPopupView::Button_Text_Confirm);
    // The first press must only navigate; a dialog here would mean the skin was skipped.
    EXPECT_EQ(Shown<UI::UIElements::Popups::DialogPopupView>("GenericDialog"), nullptr);
    Tap(confirm);
    if (HasFatalFailure()) return;
    UI::UIElements::Popups::DialogPopupView* dialog = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return (dialog = Shown<UI::UIElements::Popups::DialogPopupView>("GenericDialog")); }, 100));
    Tap(dialog->yesButton.Get());
    if (HasFatalFailure()) return;
    // Exactly one: the first confirm press, which only changed the sub-category, must not have
    // counted.
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(FramesUntil([&] { return !view->IsVisible(); }, 100));
    EXPECT_TRUE(std::any_of(
        events->begin(), events->end(),
        [](const std::string& line) { return line.find("customization_select") != std::string::npos; }))
        << "the confirmed choices are reported: " << testing::PrintToString(*events);
    // Checked last so that errors logged while the popup closes are included.
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
