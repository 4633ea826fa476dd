// The reveal of a stage's added looks and the panels around it: which added pairs reach the look, the
// stored look before the close (and a refused one breaking the stage off instead), the panel that shows the
// reveal or, for a clan with new looks, confirms it by itself after its delay unless it is gone first, and
// the video panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CreationCallsDouble.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"
#include "Gameplay/Customization/Window/CreationPanels.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "UI/UIElements/Popups/VideoPopup.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using Gameplay::Customization::Window::CustomizationUpgradedPanel;
using Gameplay::Customization::Window::CustomizationUpgradedPopupViewModel;
using Gameplay::Customization::Window::VideoPanel;

// The slot is "weapon" for the cloak's modifiers as well; the tests tell modifiers apart by id
// alone.
std::shared_ptr<Modifiers::ICustomizationModifier> Weapon(const char* id) {
    auto modifier = std::make_shared<Modifiers::CustomizationModifierModel>();
    modifier->id = id;
    modifier->slotId = "weapon";
    modifier->modelId = id;
    return modifier;
}

// One clan (with or without new looks) whose entity has a weapon and a cloak.
std::shared_ptr<CustomizationModuleConfig> Config(bool newLooks) {
    auto config = std::make_shared<CustomizationModuleConfig>();
    auto clan = std::make_shared<ClanConfig>();
    clan->newCustomization = newLooks;
    auto entity = std::make_shared<ClanEntityConfig>();
    for (const char* id : {"weapon", "cloak"}) {
        auto customization = std::make_shared<EntityCustomization>();
        customization->id = id;
        customization->subCategory = id;
        // The ids become weapon_a, weapon_b, cloak_a and cloak_b. The tests expect the first of
        // each pair as the starting choice, so the order matters. The temporary strings live until
        // the whole statement ends, which is after Weapon has used them.
        customization->modifiers = {Weapon((std::string(id) + "_a").c_str()),
                                    Weapon((std::string(id) + "_b").c_str())};
        entity->customizations.push_back(customization);
    }
    clan->clanEntities.push_back(entity);
    config->clanConfigs.push_back(clan);
    // The pair weapon/weapon_b is what the panel test expects to see applied; it passes no added
    // pairs itself.
    config->customizationSteps.push_back(
        {CustomizationStage::Weapon, "CharacterCreationWeaponWindow", {{"weapon", "weapon_b"}}});
    return config;
}

class CustomizationUpgradedPopupTest : public CoreTests::EngineFixture {
protected:
    // Builds a fresh controller, look and calls double, so choices and recorded calls from an
    // earlier case are gone. Counters of the fixture such as closes are left as they are.
    void Make(bool newLooks) {
        CustomizationController::Dependencies d;
        d.moduleConfig = Config(newLooks);
        registry = std::make_shared<CustomizationController>(std::move(d));
        // The look reaches its controller through this callback, which holds its own shared
        // pointer and so keeps the controller alive even after registry is replaced by the next
        // Make.
        auto made = std::make_shared<CustomizationInfo>([r = registry] { return r; });
        made->SetCustomizationData("", 0, 0, 0, 4, std::nullopt, std::nullopt, {}, true);
        calls = std::make_shared<CreationCallsDouble>(made);
        calls->steps = registry->CustomizationStepConfigs();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        Make(false);
    }
    std::string Selected(const char* id) const {
        // Gives an empty string when the customization is missing or has nothing selected, so a
        // wrong setup fails as a plain text mismatch instead of dereferencing null.
        auto* entity = calls->look->CustomizationByID(id);
        return entity && entity->SelectedModifier() ? entity->SelectedModifier()->Id() : std::string();
    }
    std::shared_ptr<CustomizationUpgradedPopupViewModel> Popup(std::vector<CustomizationData> added) {
        // The close callback counts on the fixture through a raw this, so the popup must not be
        // closed after the fixture is gone.
        return std::make_shared<CustomizationUpgradedPopupViewModel>(
            calls->look, CustomizationStage::Weapon, std::move(added), "weapon", calls, [this] { ++closes; },
            nullptr);
    }
    template <class TPanel>
    TPanel* MakePanel() {
        auto* object = Engine::GameObject::Create("Panel");
        // The object stays inactive until the editor data is set, so the panel wakes with its
        // group and its hide-on-awake action already in place.
        object->SetActive(false);
        auto* panel = object->AddComponent<TPanel>();
        panel->SetEditorData(0, Core::UI::UIElement::UiGroup::Main, Core::UI::UIElement::OnAwakeAction::Hide);
        object->SetActive(true);
        panel->SetHost(calls);
        // Reset together with the new subscription, so each panel's moves are counted from zero.
        nexts = 0;
        next = panel->OnNext.Subscribe([this] { ++nexts; });
        return panel;
    }

    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<CreationCallsDouble> calls;
    Engine::Subscription next;
    int nexts = 0;
    int closes = 0;
};

// A pair counts when its customization exists and the modifier belongs to that same customization.
// {"weapon", "cloak_b"} therefore changes nothing, although cloak_b is a valid modifier of the
// cloak.
TEST_F(CustomizationUpgradedPopupTest, OnlyAddedPairsThatNameAModifierOfTheLookReachIt) {
    struct Case {
        const char* name;
        std::vector<CustomizationData> added;
        const char* weapon;
        const char* cloak;
    };
    const std::vector<Case> cases{
        {"a known pair", {{"weapon", "weapon_b"}}, "weapon_b", "cloak_a"},
        {"two pairs", {{"weapon", "weapon_b"}, {"cloak", "cloak_b"}}, "weapon_b", "cloak_b"},
        {"an unknown modifier", {{"weapon", "weapon_z"}}, "weapon_a", "cloak_a"},
        {"another customization's modifier", {{"weapon", "cloak_b"}}, "weapon_a", "cloak_a"},
        {"an unknown customization", {{"belt", "weapon_b"}}, "weapon_a", "cloak_a"},
        {"no modifier", {{"weapon", ""}}, "weapon_a", "cloak_a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new look, the weapon_b chosen by the first case would still be selected when
        // the cases that expect weapon_a run.
        Make(false);
        ASSERT_EQ(Selected("weapon"), "weapon_a");
        // Runs the apply step directly, without the store and close that a confirm adds.
        Popup(c.added)->ApplyCustomization();
        EXPECT_EQ(Selected("weapon"), c.weapon);
        EXPECT_EQ(Selected("cloak"), c.cloak);
    }
}

TEST_F(CustomizationUpgradedPopupTest,
       ConfirmStoresTheAddedLookOnceThenClosesAndARefusedStoreBreaksTheStage) {
    auto popup = Popup({{"weapon", "weapon_b"}});
    popup->ProcessClickConfirm();
    // The second click has to be ignored: the store and the close below are each expected once.
    popup->ProcessClickConfirm();
    EXPECT_EQ(Selected("weapon"), "weapon_b");
    EXPECT_EQ(calls->stores, 1);
    EXPECT_EQ(closes, 1);
    // The double records shown popups and a broken stage in this list, so empty means the good
    // path caused neither.
    EXPECT_TRUE(calls->calls.empty()) << testing::PrintToString(calls->calls);

    Make(false);
    // Make does not touch this counter, which still holds 1 from the first half.
    closes = 0;
    calls->refuseStore = true;
    Popup({{"weapon", "weapon_b"}})->ProcessClickConfirm();
    // A refused store is still counted as an attempt; what differs is that the close is missing
    // and the break is recorded.
    EXPECT_EQ(calls->stores, 1);
    EXPECT_EQ(closes, 0) << "the stage does not move on";
    EXPECT_EQ(calls->calls, std::vector<std::string>{"break failed"});
}

TEST_F(CustomizationUpgradedPopupTest, ThePanelShowsTheRevealOrForNewLooksConfirmsItAfterItsDelay) {
    struct Case {
        const char* name;
        bool newLooks;
        bool destroyFirst;
        std::vector<std::string> popups;
        int stores;
        int nexts;
    };
    // The third case shares its setup with the second and differs only in when the panel is
    // destroyed, so its zero counts show that the pending confirm dies with the panel.
    const std::vector<Case> cases{
        {"a clan without new looks", false, false, {"CustomizationUpgradedPopupView"}, 0, 0},
        {"a clan with new looks", true, false, {}, 1, 1},
        {"a panel gone before the delay", true, true, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.newLooks);
        auto* panel = MakePanel<CustomizationUpgradedPanel>();
        panel->windowId = "CustomizationUpgradedPopupView";
        panel->dissolveSlot = "weapon";
        panel->Setup(calls->look, CustomizationStage::Weapon);
        // Two frames fall short of the panel's delay and the ten further ones below go past it, so
        // the stores check between them catches a confirm that comes too early.
        Frames(2);
        EXPECT_EQ(calls->stores, 0) << "nothing before the delay";
        if (c.destroyFirst) Engine::Object::Destroy(panel->GetGameObject());
        Frames(10);
        EXPECT_EQ(calls->calls, c.popups);
        EXPECT_EQ(calls->stores, c.stores);
        EXPECT_EQ(nexts, c.nexts);
        // The store count also serves as a flag: 1 means the reveal was confirmed and weapon_b
        // selected, 0 means the look still has weapon_a.
        EXPECT_EQ(Selected("weapon"), c.stores ? "weapon_b" : "weapon_a");
        next.Unsubscribe();
        // The case that destroyed its panel early must not touch the pointer again.
        if (!c.destroyFirst) Engine::Object::Destroy(panel->GetGameObject());
        Frames(1);
    }
}

TEST_F(CustomizationUpgradedPopupTest, TheVideoPanelShowsItsClipSkippableAndItsCloseMovesOn) {
    auto* panel = MakePanel<VideoPanel>();
    panel->videoId = "intro";
    // Keeps the popup request in the double, so that the test can take the view model out of it
    // and close the video by hand.
    calls->keepRequests = true;
    panel->Setup(calls->look, CustomizationStage::Weapon);
    ASSERT_EQ(calls->calls, std::vector<std::string>{"VideoPopupView"});
    const auto video = std::dynamic_pointer_cast<::UI::UIElements::Popups::VideoPopupViewModel>(
        calls->requests.front().model);
    // The cast yields null if the panel asked for another kind of popup, which stops the test
    // before the model is read.
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->VideoId, "intro");
    EXPECT_TRUE(video->SkipAvailable);
    EXPECT_FALSE(video->LoadingBackground);
    // Showing the clip alone does not move the stage on; the close below does.
    EXPECT_EQ(nexts, 0);
    video->ProcessClickClose();
    EXPECT_EQ(nexts, 1);
    // Drops the kept request, and with it the double's hold on the model, before the panel is
    // destroyed.
    calls->requests.clear();
    next.Unsubscribe();
    Engine::Object::Destroy(panel->GetGameObject());
}

}  // namespace
}  // namespace CustomizationTests
