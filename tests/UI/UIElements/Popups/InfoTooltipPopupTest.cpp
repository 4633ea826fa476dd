/*
 * Checks where an info tooltip places itself and what it shows for a skill, a piece of equipment,
 * an inventory item or plain text. SetUp builds an app with a UI camera, a skill config and item
 * visuals, and registers a view with a 400 by 200 content box. Show forwards its arguments to the
 * matching model constructor and displays the popup. The tests show one tooltip after another
 * without hiding it, so leftovers from the previous contents would be noticed. The translator
 * wraps each term in T(), which makes translated text recognisable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Items/ItemVisualsDouble.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"

namespace UITests {
namespace {

using namespace UI::UIElements::Popups;
using Gameplay::Battle::Skills::IBattleSkillVisual;
using Gameplay::Battle::Skills::ISkillData;

// A skill with a chosen name and rarity. The name reaches the tooltip through the visual, which
// overrides the mock's name key.
struct SkillDouble : Gameplay::Battle::Skills::SkillData {
    SkillDouble(std::string name, std::uint32_t skillRarity)
        : visualDouble(std::make_shared<Visual>(std::move(name))) {
        rarity = skillRarity;
        // Damage above zero gives the skill something to describe; the tests expect a single
        // damage line from it.
        physicalDamage = 5;
        visual = visualDouble;
    }
    struct Visual : Gameplay::NewBattle::MockBattleSkillVisual {
        explicit Visual(std::string key) : MockBattleSkillVisual("bite"), name(std::move(key)) {}
        const std::string& NameLocalizationKey() const override { return name; }
        std::string name;
    };
    std::shared_ptr<Visual> visualDouble;
};

// Equipment that has no skill until a test sets one, because the pointer starts null. That gives
// the tooltip two cases: show the skill, or fall back to the name in the config.
struct EquipmentDouble : Gameplay::Equipment::EquipmentData {
    std::shared_ptr<const ISkillData> EquipmentSkill() const override { return skill; }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return config; }
    std::shared_ptr<const ISkillData> skill;
    Gameplay::Equipment::EquipmentConfig config;
};

// Creates the child under the given parent, or directly under the owner's object when the parent
// is null. The view's parts pass the content rectangle, so they sit inside the box that gets
// placed.
Engine::GameObject* ChildObject(Engine::Component& owner, const std::string& name,
                                Engine::Transform* parent = nullptr) {
    return Engine::GameObject::Create<Engine::RectTransform>(
        name, parent ? parent : owner.GetGameObject()->GetTransform());
}

class InfoTooltipPopupTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // Screen and canvas get the same size, so at scale 1 one canvas unit is one screen unit
        // and the expected positions can be read directly.
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        canvasRect()->SetSizeDelta({1920.0f, 1080.0f});
        auto skills = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
        // Both entries carry the value 2 and differ in their term. A skill of rarity 2 is expected
        // to show "rarity/rare", so the first match counts.
        skills->skillLevels = {{2, "rarity/rare", {}}, {2, "rarity/second", {}}};
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        config->SetModuleConfigs({skills});
        auto* appObject = Engine::GameObject::Create("TheApp");
        cameraObject = Engine::GameObject::Create("UICamera");
        auto* cameras = appObject->AddComponent<Meta::CameraManager::CameraManager>();
        cameras->SetUICamera(cameraObject->AddComponent<Engine::Camera>());
        app = appObject->AddComponent<Core::App>();
        // Set before the frames below, so that the app does not start its own run while the test
        // is still putting its parts in place.
        app->SetAutorun(false);
        app->SetGlobalConfig(config);
        app->SetCameraManager(cameras);
        Frames(2);
        // Done after those frames, so the fixture's managers are the ones in force whatever the
        // app set while starting.
        Core::App::SetUIManager(ui);
        Core::App::SetAssetsManager(assets);
        auto visuals = std::make_shared<ItemsTests::KnownItemVisuals>();
        visuals->Add("elixir", "items/elixir", "items/elixir_desc");
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(visuals);
        // Each term becomes T(term), so a text shown raw or translated twice would not match.
        Engine::Localize::SetTranslator(
            [](const std::string& term) -> std::optional<std::string> { return "T(" + term + ")"; });
        assets->RegisterElement<InfoTooltipPopupView>(
            "InfoTooltipPopupView",
            [](InfoTooltipPopupView& view) {
                auto* content = ChildObject(view, "content");
                auto* rect = static_cast<Engine::RectTransform*>(content->GetTransform());
                rect->SetSizeDelta({400.0f, 200.0f});
                view.contentGroup = rect;
                view.title = ChildObject(view, "title", rect)->AddComponent<Engine::Text>();
                view.topArrow = ChildObject(view, "top", rect);
                view.bottomArrow = ChildObject(view, "bottom", rect);
                view.itemGroup = ChildObject(view, "item", rect);
                view.itemDescription =
                    ChildObject(view, "itemDescription", rect)->AddComponent<Engine::Text>();
                view.itemIcon = ChildObject(view, "icon", rect)->AddComponent<Engine::Image>();
                view.itemCount = ChildObject(view, "count", rect)->AddComponent<Engine::Text>();
                view.skillGroup = ChildObject(view, "skill", rect);
                view.skillLevelGroup = ChildObject(view, "skillLevelGroup", rect);
                view.skillLevel = ChildObject(view, "level", rect)->AddComponent<Engine::Text>();
                view.skillDescription =
                    ChildObject(view, "skillDescription", rect)->AddComponent<Engine::Text>();
                // This distance shows up in the expected heights: a point at 540 gives 510 in the
                // lower half, and one at 800 gives 830 in the upper half.
                view.arrowOffset = 30.0f;
            },
            Core::UI::UIElement::UiGroup::Popup);
    }
    void TearDown() override {
        // Visuals, translator and screen size are global, so they are put back before the base
        // fixture goes down and cannot leak into the next test.
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(nullptr);
        Engine::Localize::SetTranslator(nullptr);
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        UIManagerFixture::TearDown();
    }
    Engine::RectTransform* canvasRect() {
        return static_cast<Engine::RectTransform*>(canvas->canvas->GetTransform());
    }

    // Runs no frame after showing, so texts and placement checked right after this call must
    // already be set by the show itself.
    template <class... Args>
    InfoTooltipPopupView* Show(Args&&... args) {
        auto model = std::make_shared<InfoTooltipPopupViewModel>(std::forward<Args>(args)...);
        return ui->ViewShow<InfoTooltipPopupView, InfoTooltipPopupViewModel>("InfoTooltipPopupView", model);
    }
    static Engine::RectTransform* Rect(const Engine::Ref<Engine::GameObject>& object) {
        return static_cast<Engine::RectTransform*>(object->GetTransform());
    }

    Core::App* app = nullptr;
    Engine::GameObject* cameraObject = nullptr;
};

TEST_F(InfoTooltipPopupTest, PlacementFollowsTheScreenHalfAndStaysInsideTheEdges) {
    struct Case {
        const char* name;
        Engine::Vector3 screenPoint;
        float scale;
        bool upper;
        Engine::Vector2 position;
        float arrow;
    };
    // The box is 400 wide and its centre stays within 340..1580 on a 1920 canvas. A point at 150
    // is pushed to 340; the arrow would need -190 to reach it but stops at -150, which is 50 short
    // of the box's edge. At 300 the arrow needs only -40 and gets it. On the right, 1800 is held
    // at 1580 and the arrow's 220 is cut to 150.
    const Case cases[] = {
        {"exactly half is the lower half", {960, 540, 0}, 1.0f, false, {960, 510}, 0},
        {"upper half hangs below", {960, 800, 0}, 1.0f, true, {960, 830}, 0},
        {"left edge pushes right, arrow stops 50 from the edge",
         {150, 300, 0},
         1.0f,
         false,
         {340, 270},
         -150},
        {"left edge arrow within the limit", {300, 300, 0}, 1.0f, false, {340, 270}, -40},
        {"right edge pushes left", {1800, 300, 0}, 1.0f, false, {1580, 270}, 150},
        {"free spot", {400, 300, 0}, 1.0f, false, {400, 270}, 0},
        {"scaled canvas", {1000, 600, 0}, 2.0f, true, {500, 330}, 0},
    };
    // Moving the camera off the origin makes world and screen points differ, so a tooltip that
    // took the world point as a screen point would be misplaced.
    cameraObject->GetTransform()->SetPosition({100.0f, -20.0f, -10.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(c.scale);
        // The canvas shrinks as its scale grows: at 2 it measures 960 by 540, and the screen point
        // 1000, 600 becomes 500, 300 before the 30 is added to its height.
        canvasRect()->SetSizeDelta({1920.0f / c.scale, 1080.0f / c.scale});
        // Adds the camera's offset to the wanted screen point. For the first case, 960, 540
        // becomes 1060, 520 in the world.
        const Engine::Vector3 world{c.screenPoint.x + 100.0f, c.screenPoint.y - 20.0f, 0.0f};
        auto* view = Show(world, std::string("title"), Utils::TimeSpan::zero());
        auto* content = view->contentGroup.Get();
        EXPECT_FLOAT_EQ(content->Pivot().y, c.upper ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(content->Pivot().x, 0.5f);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.position.y);
        EXPECT_EQ(view->topArrow->ActiveSelf(), c.upper);
        EXPECT_EQ(view->bottomArrow->ActiveSelf(), !c.upper);
        // Only the arrow in use is measured; the one on the other side is hidden.
        EXPECT_FLOAT_EQ(Rect(c.upper ? view->topArrow : view->bottomArrow)->AnchoredPosition().x, c.arrow);
        EXPECT_EQ(view->title->GetText(), "T(title)");
    }
}

TEST_F(InfoTooltipPopupTest, ContentsOfEachKindAndTheClearingBetweenThem) {
    auto skill = std::make_shared<SkillDouble>("skills/bite", 2);
    // Show forwards the exact argument type, so the cast hands over the interface pointer and not
    // the test's own class.
    auto* view =
        Show(Engine::Vector3{}, std::static_pointer_cast<const ISkillData>(skill), Utils::TimeSpan::zero());
    EXPECT_EQ(view->title->GetText(), "T(skills/bite)");
    EXPECT_EQ(view->skillDescription->GetText(), "T(skills/skill_description_short_damage)\n");
    EXPECT_TRUE(view->skillGroup->ActiveSelf());
    EXPECT_TRUE(view->skillLevelGroup->ActiveSelf());
    EXPECT_EQ(view->skillLevel->GetText(), "T(rarity/rare)");

    // Equipment with a skill shows the skill's name and description, not its own "equipment/fang".
    // The level row filled by the previous show must be hidden and emptied, although the skill
    // still has rarity 2.
    auto armed = std::make_shared<EquipmentDouble>();
    armed->skill = skill;
    armed->config.Name = "equipment/fang";
    view = Show(Engine::Vector3{}, std::static_pointer_cast<const Gameplay::Equipment::EquipmentData>(armed),
                Utils::TimeSpan::zero());
    EXPECT_EQ(view->title->GetText(), "T(skills/bite)");
    EXPECT_EQ(view->skillDescription->GetText(), "T(skills/skill_description_short_damage)\n");
    EXPECT_FALSE(view->skillLevelGroup->ActiveSelf());
    EXPECT_EQ(view->skillLevel->GetText(), "");

    // Without a skill the title comes from the config, and the description left by the previous
    // show must be cleared as well as its group hidden.
    auto plain = std::make_shared<EquipmentDouble>();
    plain->config.Name = "equipment/cloak";
    view = Show(Engine::Vector3{}, std::static_pointer_cast<const Gameplay::Equipment::EquipmentData>(plain),
                Utils::TimeSpan::zero());
    EXPECT_EQ(view->title->GetText(), "T(equipment/cloak)");
    EXPECT_FALSE(view->skillGroup->ActiveSelf());
    EXPECT_EQ(view->skillDescription->GetText(), "");

    // Name and description come from the visuals registered for "elixir", and the count is written
    // with a plus sign.
    view = Show(Engine::Vector3{}, Gameplay::Player::InventoryItemPair{"elixir", 5}, Utils::TimeSpan::zero());
    EXPECT_TRUE(view->itemGroup->ActiveSelf());
    EXPECT_EQ(view->title->GetText(), "T(items/elixir)");
    EXPECT_EQ(view->itemDescription->GetText(), "T(items/elixir_desc)");
    EXPECT_EQ(view->itemCount->GetText(), "+5");

    // Plain text fills the title alone, so the item group and its "+5" from the show before must
    // be gone.
    view = Show(Engine::Vector3{}, std::string("plain"), Utils::TimeSpan::zero());
    EXPECT_FALSE(view->itemGroup->ActiveSelf());
    EXPECT_EQ(view->itemCount->GetText(), "");
    EXPECT_EQ(view->title->GetText(), "T(plain)");
}

TEST_F(InfoTooltipPopupTest, ShowTimeClosesTheTooltipAndZeroKeepsItOpen) {
    auto* view = Show(Engine::Vector3{}, std::string("t"),
                      std::chrono::duration_cast<Utils::TimeSpan>(std::chrono::seconds(2)));
    // Stops at 1.8 s, before the two seconds are up; four more frames reach 2.2 s. Staying clear
    // of the exact moment keeps rounding of the frame times out of the result.
    Frames(18, 0.1f);
    EXPECT_TRUE(view->IsVisible());
    Frames(4, 0.1f);
    EXPECT_FALSE(view->IsVisible());

    view = Show(Engine::Vector3{}, std::string("t"),
                std::chrono::duration_cast<Utils::TimeSpan>(std::chrono::seconds(1)));
    // Replaces a one-second tooltip with one that has no limit. Three seconds later it must still
    // be open, so the first countdown may not close the second show.
    view = Show(Engine::Vector3{}, std::string("t"), Utils::TimeSpan::zero());
    Frames(30, 0.1f);
    EXPECT_TRUE(view->IsVisible());
}

}  // namespace
}  // namespace UITests
