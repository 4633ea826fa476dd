/*
 * Calls the two refusal popups of StrategyUtils and checks them through the real "InfoPopup"
 * screen, from the model behind the view to the texts, icons and size on display. Each case shows
 * the popup, runs a frame, reads it and closes it by pressing the background, because the cases
 * share one screen. A second fixture without any UI covers the failure path, where the call
 * throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/Strategies/StrategyUtils.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace {

using Gameplay::NewBattle::Core::Strategies::StrategyUtils;
using UI::UIElements::PopupHeaderIconType;
using UI::UIElements::Popups::InfoPopupView;

// The client's own "InfoPopup" screen, as its start-up makes it.
class StrategyRefusalPopupsTest : public UITests::ShippedUIFixture {
protected:
    // The view is looked up by its screen name on each call and may come back null, so callers
    // check it before use.
    InfoPopupView* Shown() { return shipped->ui->GetUiElement<InfoPopupView>("InfoPopup", false); }
};

TEST_F(StrategyRefusalPopupsTest, EachRefusalShowsTheInfoPopupWithItsKeys) {
    struct Case {
        const char* what;
        std::function<void()> show;
        std::string title, text, button;
    } cases[] = {
        {"no damage skill", &StrategyUtils::ShowNeedDamageSkillPopup, "skills/skills_no_damage_skill_title",
         "skills/skills_no_damage_skill_text", "skills/skills_no_damage_skill_ok"},
        {"modifier without damage", &StrategyUtils::ShowNeedDamageToModifierSkillPopup,
         "skills/skills_modifier_without_damage_title", "skills/skills_modifier_without_damage_text",
         "skills/skills_modifier_without_damage_ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The popup is read one frame after the call, not straight after it.
        c.show();
        Frames(1);
        auto* view = Shown();
        ASSERT_NE(view, nullptr);
        // The model is dereferenced next, so a popup that did not open ends the test here.
        ASSERT_TRUE(view->IsVisible());
        const auto& model = *view->Target();
        EXPECT_EQ(model.Title, c.title);
        EXPECT_EQ(model.Text, c.text);
        EXPECT_EQ(model.ActionText, c.button);
        EXPECT_FALSE(model.IsTitleLocalized || model.IsTextLocalized || model.IsActionTextLocalized)
            << "all three are keys to translate";
        EXPECT_EQ(model.IconType, PopupHeaderIconType::Confirmation);

        // What the screen shows: the keys (the shipped texts have none for them), the confirmation header
        // icon alone, the content 1000 wide, and a background that closes it.
        EXPECT_EQ(view->headerText->GetText(), c.title);
        EXPECT_EQ(view->popupText->GetText(), c.text);
        EXPECT_EQ(view->actionText->GetText(), c.button);
        for (const auto& icon : view->popupHeaderIconView->icons)
            EXPECT_EQ(icon.Icon->ActiveSelf(), icon.IconType == PopupHeaderIconType::Confirmation)
                << icon.Icon->Name();
        EXPECT_FLOAT_EQ(view->content->GetRect().width, 1000.0f);
        ASSERT_EQ(view->backgroundButtons.size(), 1u);
        EXPECT_TRUE(view->backgroundButtons[0]->Interactable());
        // Press has to report that the click was taken. The 30 frames that follow give the popup
        // time to close, and the next case depends on that: with the screen still open, its
        // visibility check would pass without a new popup having been shown.
        EXPECT_TRUE(view->backgroundButtons[0]->Press());
        Frames(30);
        EXPECT_FALSE(view->IsVisible()) << "a tap on the background closes it";
    }
}

// Built on the plain engine fixture, so no screen manager exists when the popup is asked for.
class StrategyRefusalPopupsWithoutUiTest : public CoreTests::EngineFixture {};

TEST_F(StrategyRefusalPopupsWithoutUiTest, WithoutAScreenManagerTheRefusalThrows) {
    EXPECT_THROW(StrategyUtils::ShowNeedDamageSkillPopup(), std::logic_error);
}

}  // namespace
