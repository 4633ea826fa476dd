/*
 * Checks the life cycle of the basic drawer and then some concrete drawers: localized text,
 * sprite, material and content state. ItemDrawer writes its hooks into steps, so a test can
 * compare the order of binding, subscribing, drawing and clearing as one list. An item's changed
 * event leads back into Redraw for as long as the item is bound. Components added to an active
 * object wake at once, so drawers that need fields for waking are set up on an inactive object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/Drawers/LocalizedTextDrawer.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace CoreTests {
namespace {

using Core::UI::Drawers::DrawerTarget;
using Core::UI::Drawers::UIDrawer;
using Steps = std::vector<std::string>;

// The event lets a test ask for a redraw from the target's side, and failDraw makes the next draws
// throw until it is reset.
struct Item {
    std::string name;
    Engine::Event<> changed;
    bool failDraw = false;
};

class ItemDrawer : public UIDrawer<Item> {
public:
    Steps steps;

protected:
    void Subscribe(const std::shared_ptr<Item>& item) override {
        steps.push_back("Subscribe " + item->name);
        // The subscription is kept in a member so that Unsubscribe can end it; otherwise an item
        // bound earlier would still redraw this drawer.
        _changed = item->changed.Subscribe([this] { Redraw(); });
    }
    void Unsubscribe(const std::shared_ptr<Item>& item) override {
        steps.push_back("Unsubscribe " + item->name);
        _changed.Unsubscribe();
    }
    void OnBind(const std::shared_ptr<Item>& item) override { steps.push_back("OnBind " + item->name); }
    void Draw(const std::shared_ptr<Item>& item) override {
        // The throw comes before the step is recorded, so a failed draw leaves no entry in steps.
        if (item && item->failDraw) throw std::runtime_error("no name");
        steps.push_back("Draw " + (item ? item->name : std::string("none")));
    }
    void OnClear() override { steps.push_back("OnClear"); }

private:
    Engine::Subscription _changed;
};

class DrawerTest : public EngineFixture {
protected:
    // The new object is active, so the component has already woken on return; an ItemDrawer then
    // holds one OnClear step.
    template <class T>
    static T* Make(const std::string& name = "drawer") {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<T>();
    }
    static std::shared_ptr<Item> NewItem(std::string name) {
        auto item = std::make_shared<Item>();
        item->name = std::move(name);
        return item;
    }
};

TEST_F(DrawerTest, WakeClearsAndRebindingRunsTheHooksInOrder) {
    auto* drawer = Make<ItemDrawer>();
    EXPECT_EQ(drawer->steps, Steps{"OnClear"});
    drawer->Clear();  // unbound: nothing runs
    EXPECT_EQ(drawer->steps, Steps{"OnClear"});
    drawer->steps.clear();

    auto a = NewItem("A");
    auto b = NewItem("B");
    drawer->Bind(a);
    drawer->Bind(a);
    drawer->Bind(b);
    // The second Bind of the same item adds no steps. The first bind also clears but has nothing
    // to unsubscribe; the change to B unsubscribes A before it clears.
    EXPECT_EQ(drawer->steps, (Steps{"OnClear", "OnBind A", "Subscribe A", "Draw A", "Unsubscribe A",
                                    "OnClear", "OnBind B", "Subscribe B", "Draw B"}));
    drawer->steps.clear();
    drawer->Redraw();
    b->changed.Invoke();
    a->changed.Invoke();
    // One draw comes from Redraw and one from B's event. A's event adds nothing, because A was
    // unsubscribed.
    EXPECT_EQ(drawer->steps, (Steps{"Draw B", "Draw B"}));
    EXPECT_EQ(drawer->Target(), b);
}

TEST_F(DrawerTest, DeactivatingTheObjectUnbindsAndStopsTheTargetsEvents) {
    auto* drawer = Make<ItemDrawer>();
    auto a = NewItem("A");
    drawer->Bind(a);
    drawer->GetGameObject()->SetActive(false);
    EXPECT_EQ(drawer->Target(), nullptr);
    // The steps of the deactivation are dropped here. The list then stays empty, which shows that
    // the event is not heard and that activating again neither clears nor binds.
    drawer->steps.clear();
    a->changed.Invoke();
    drawer->GetGameObject()->SetActive(true);
    EXPECT_EQ(drawer->steps, Steps{});
    EXPECT_EQ(drawer->Target(), nullptr);
}

TEST_F(DrawerTest, AFailingDrawIsLoggedAndTheBindingStays) {
    auto* drawer = Make<ItemDrawer>("cards");
    auto a = NewItem("A");
    a->failDraw = true;
    EXPECT_NO_THROW(drawer->Bind(a));
    EXPECT_EQ(drawer->Target(), a);
    // The line ends with the stack the failure was caught on.
    const auto errors = log->Lines(Engine::LogType::Error);
    // An assertion that ends the test, because errors[0] is read below.
    ASSERT_EQ(errors.size(), 1u);
    const std::string head = "cards Draw catch exception no name\n";
    EXPECT_EQ(errors[0].substr(0, head.size()), head);
    EXPECT_EQ(errors[0].substr(head.size(), 5), "  at ") << errors[0];
    a->failDraw = false;
    // Subscribing comes before drawing, so the item's event still reaches the drawer although its
    // first draw failed.
    a->changed.Invoke();
    EXPECT_EQ(drawer->steps.back(), "Draw A");
}

TEST_F(DrawerTest, ATargetOfAnotherTypeFailsFromOnBindAndStaysStored) {
    auto* drawer = Make<ItemDrawer>();
    auto text = std::make_shared<std::string>("term");
    // Unlike an exception in Draw, the failed cast to Item leaves Bind and reaches the caller.
    EXPECT_THROW(drawer->Bind(DrawerTarget(text)), std::bad_cast);
    // The qualified call goes to the untyped base, which returns the target as stored without
    // asking for an Item.
    EXPECT_EQ(drawer->UIDrawer<>::Target(), DrawerTarget(text));
}

TEST_F(DrawerTest, LocalizedTextDrawerShowsTheTermOfItsTarget) {
    Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
        if (term == "menu/play") return "Play";
        return std::nullopt;
    });
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    auto* drawer = object->AddComponent<Core::UI::Drawers::LocalizedTextDrawer>();
    // The drawer is given only the localize component; the text on the same object changes through
    // it. A term without a translation is shown as it is.
    drawer->localize = localize;
    drawer->Bind(DrawerTarget(std::make_shared<std::string>("menu/play")));
    EXPECT_EQ(text->GetText(), "Play");
    drawer->Bind(DrawerTarget(std::make_shared<std::string>("menu/unknown")));
    EXPECT_EQ(text->GetText(), "menu/unknown");
    // The translator is set through a static function and would outlast this test, so it is
    // removed for the tests that follow.
    Engine::Localize::SetTranslator(nullptr);
}

TEST_F(DrawerTest, SpriteDrawerShowsItsReceiversOnlyWhileASpriteIsDrawn) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("icon");
    // Waking already hides the receivers of an empty drawer, so the image and the options must be
    // set before the object becomes active.
    object->SetActive(false);
    auto* drawer = object->AddComponent<Core::UI::Drawers::SpriteDrawer>();
    auto* image = Engine::GameObject::Create<Engine::RectTransform>("image", object->GetTransform())
                      ->AddComponent<Engine::Image>();
    drawer->images.emplace_back(image);
    drawer->DeactivateOnEmptySprite = true;
    drawer->spritePivot = true;
    drawer->nativeSize = true;
    object->SetActive(true);
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());

    auto sprite = std::make_shared<Engine::Sprite>("s", Engine::Rect(0, 0, 64, 32), Engine::Vector2{16, 16});
    drawer->Bind(sprite);
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(image->GetSprite(), sprite);
    // The pivot is the sprite's pivot divided by its size: 16 / 64 = 0.25 across and 16 / 32 = 0.5
    // up. The native size then gives the width of 64.
    EXPECT_FLOAT_EQ(image->GetRectTransform()->Pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(image->GetRectTransform()->Pivot().y, 0.5f);
    EXPECT_FLOAT_EQ(image->GetRectTransform()->GetRect().width, 64.0f);

    drawer->Clear();
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
}

TEST_F(DrawerTest, MaterialDrawerSetsTheMaterialAndRemovesTheSprite) {
    auto* drawer = Make<Core::UI::Drawers::UIMaterialDrawer>();
    auto* image = Engine::GameObject::Create<Engine::RectTransform>("image")->AddComponent<Engine::Image>();
    // The image gets a sprite first, so that its removal by the material drawer can be seen.
    image->SetSprite(std::make_shared<Engine::Sprite>("s", Engine::Rect(0, 0, 8, 8), Engine::Vector2{4, 4}));
    drawer->images.emplace_back(image);
    auto material = std::make_shared<Engine::Material>();
    drawer->Bind(material);
    EXPECT_EQ(image->GetMaterial(), material);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

enum class Look : std::uint8_t { None = 0, A = 1, B = 2, C = 4, D = 8 };
// Bit 40 does not fit into 32 bits, so this value shows that the flag test works on the full width
// of the enum.
enum class WideLook : std::int64_t { High = std::int64_t{1} << 40 };

TEST_F(DrawerTest, ContentStateVisualShowsItsObjectsWhenTheStateSharesAFlag) {
    auto* object = Engine::GameObject::Create("look");
    Core::UI::Drawers::UIContentStateVisual<Look> visual;
    // The mask joins B and C. State 0b0010 shares a bit with 0b0110 and shows the object; 0b0001
    // shares none, and neither does 0, so both hide it.
    visual._states = static_cast<Look>(0b0110);
    // The null entry checks that a missing object in the list is passed over.
    visual._stateObjects = {object, nullptr};
    const std::vector<std::pair<int, bool>> cases = {
        {0b0010, true}, {0b0100, true}, {0b0001, false}, {0, false}};
    for (const auto& [state, shown] : cases) {
        visual.SetState(static_cast<Look>(state));
        EXPECT_EQ(object->ActiveSelf(), shown) << state;
    }
    // The last case above left the object hidden, so the wide visual has to switch it on itself.
    Core::UI::Drawers::UIContentStateVisual<WideLook> wide;
    wide._states = WideLook::High;
    wide._stateObjects = {object};
    wide.SetState(WideLook::High);
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace
}  // namespace CoreTests
