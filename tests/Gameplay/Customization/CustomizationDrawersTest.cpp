// The customization screens' drawers: the carousel's index, placement and alpha, and the modifier cards'
// template, container and price.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/Drawers/CustomizationModifierDrawers.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"

namespace CustomizationTests {
namespace {

using Gameplay::Customization::Drawers::CarouselMath;
using namespace Gameplay::Customization::Drawers;
using namespace Gameplay::Customization::Modifiers;

TEST(CarouselMathTest, TheIndexWrapsAroundTheItemsAndAnEmptyCarouselStaysAtZero) {
    struct Case {
        float value;
        int count;
        float expected;
    };
    for (const Case& c : {Case{5.0f, 5, 0.0f}, Case{-1.0f, 5, 4.0f}, Case{2.5f, 5, 2.5f},
                          Case{7.25f, 5, 2.25f}, Case{-0.5f, 5, 4.5f}, Case{3.0f, 0, 0.0f}}) {
        const float got = CarouselMath::WrapIndex(c.value, c.count);
        // A floating-point remainder by a count of 0 is NaN, which must not come out of the empty
        // case.
        EXPECT_FALSE(std::isnan(got));
        EXPECT_NEAR(got, c.expected, 1e-5f) << c.value << " of " << c.count;
    }
}

// The offset is the centre minus the item, taken round the shorter side: item 4 of 5 is one step
// away at +1, not four at -4. The first step moves 100 and each further one 40, so an offset of 2
// lands at 100 + 40 = 140, with the sign kept. With three visible items alpha drops by 1 per step
// and is not clamped: 1 at the centre, 0 at a neighbour, -1 beyond it.
TEST(CarouselMathTest, ItemsArePlacedTheShorterWayAndFadeByTheirDistanceFromTheCentre) {
    // Five items centred on item 0, three meant to be visible, 100 next to the centre and 40 further out.
    struct Case {
        int item;
        float offset;
        float y;
        float alpha;
    };
    const std::vector<Case> cases{
        {0, 0.0f, 0.0f, 1.0f},      {1, -1.0f, -100.0f, 0.0f}, {4, 1.0f, 100.0f, 0.0f},
        {2, -2.0f, -140.0f, -1.0f}, {3, 2.0f, 140.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const float b = CarouselMath::Offset(0.0f, c.item, 5);
        EXPECT_FLOAT_EQ(b, c.offset);
        EXPECT_FLOAT_EQ(CarouselMath::VerticalOffset(b, 100.0f, 40.0f), c.y);
        EXPECT_FLOAT_EQ(CarouselMath::Alpha(b, 3), c.alpha);
    }
    // A fractional offset occurs while the carousel moves; inside the first step the distance
    // grows in proportion, so half a step is 0.5 * 100 = 50.
    EXPECT_FLOAT_EQ(CarouselMath::VerticalOffset(0.5f, 100.0f, 40.0f), 50.0f)
        << "between the centre and a neighbour";
}

// The target may lie outside the item range on purpose, so that interpolation crosses the seam
// without running back through the list. From 4 to 0 of 5 the target is 5, one step forward, and
// from 0 to 4 it is -1. Such a value has to be wrapped before it names an item: 5 becomes 0 and -1
// becomes 4. From 0 to 3 of 6 both ways are equally long, and the target stays 3.
TEST(CarouselMathTest, AnAnimationGoesTheShorterWayRound) {
    struct Case {
        int target, current, count;
        float expected;
    };
    for (const Case& c :
         {Case{0, 4, 5, 5.0f}, Case{4, 0, 5, -1.0f}, Case{2, 1, 5, 2.0f}, Case{3, 0, 6, 3.0f}}) {
        EXPECT_FLOAT_EQ(CarouselMath::AnimationTarget(c.target, c.current, c.count), c.expected)
            << c.current << " to " << c.target;
    }
    // The ends and the middle of the curve are fixed, so an animation starts and finishes exactly
    // on its items; the tolerance covers rounding in the sine.
    EXPECT_FLOAT_EQ(CarouselMath::EaseInOutSine(0.0f), 0.0f);
    EXPECT_NEAR(CarouselMath::EaseInOutSine(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(CarouselMath::EaseInOutSine(1.0f), 1.0f, 1e-6f);
}

// A card collection with only its two fallbacks set, a default template and a default container.
// Tests add settings and providers on top, and the distinct objects let a pointer comparison tell
// which source won.
class ModifierCardsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        collection =
            Engine::GameObject::Create("Modifiers")->AddComponent<CustomizationModifierCollectionDrawer>();
        defaultTemplate =
            Engine::GameObject::Create("DefaultCard")->AddComponent<CustomizationModifierBaseDrawer>();
        collection->template_ = defaultTemplate;
        defaultContainer = Engine::GameObject::Create("List")->GetTransform();
        collection->container = defaultContainer;
    }

    // The model's second argument is null, as the template and the container are chosen from the
    // modifier alone.
    static Core::UI::Drawers::DrawerTarget Card(std::shared_ptr<ICustomizationModifier> modifier) {
        return std::make_shared<ModifierSelectorModel>(std::move(modifier), nullptr);
    }

    CustomizationModifierCollectionDrawer* collection = nullptr;
    CustomizationModifierBaseDrawer* defaultTemplate = nullptr;
    Engine::Transform* defaultContainer = nullptr;
};

// A setting may supply a template, a container or both, and each missing half falls back
// separately. The colour setting lacks a template, so its card uses the default one but still goes
// to its own container; the texture setting is the reverse.
TEST_F(ModifierCardsTest, TheCardTemplateIsChosenByTheModifiersClassNameAndFallsBackWithAnError) {
    auto* textureCard =
        Engine::GameObject::Create("TextureCard")->AddComponent<CustomizationModifierTextureDrawer>();
    auto* colourContainer = Engine::GameObject::Create("Colours")->GetTransform();
    collection->settings = {
        {"CustomizationModifierColor", {}, colourContainer},  // a container but no template
        {"CustomizationModifierTexture", textureCard, {}},
    };
    // The key is the bare class name without its namespace and has to match the strings in
    // settings exactly. Renaming a modifier class therefore breaks settings that still hold the
    // old name.
    EXPECT_EQ(CustomizationModifierCollectionDrawer::KeyOf(CustomizationModifierTexture{}),
              "CustomizationModifierTexture");
    EXPECT_EQ(collection->TemplateFor(Card(std::make_shared<CustomizationModifierTexture>())), textureCard);
    // Has to come before the colour card is requested, because that request logs this very
    // message.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "No customization modifier found"));

    EXPECT_EQ(collection->TemplateFor(Card(std::make_shared<CustomizationModifierColor>())), defaultTemplate);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "No customization modifier found for CustomizationModifierColor"));
    EXPECT_EQ(collection->ContainerFor(Card(std::make_shared<CustomizationModifierColor>())),
              colourContainer);
    EXPECT_EQ(collection->ContainerFor(Card(std::make_shared<CustomizationModifierTexture>())),
              defaultContainer);
}

// The paid and the free background share one class name and so one setting; isPaid alone sends the
// paid one to the provider's panel, ahead of that setting. The paid colour has no setting of its
// own, and being paid does not take it to the panel, so it ends in the default container.
TEST_F(ModifierCardsTest, PaidBackgroundColoursGoToThePremiumPanelAndFreeOnesToTheirSetting) {
    auto* premium = Engine::GameObject::Create("Premium")
                        ->AddComponent<CustomizationPremiumBackgroundColorContainerProvider>();
    auto* panel = Engine::GameObject::Create("PremiumPanel")->GetTransform();
    premium->_container = panel;
    auto* backgrounds = Engine::GameObject::Create("Backgrounds")->GetTransform();
    collection->containerProviders = {premium};
    collection->settings = {{"CustomizationModifierBackground", defaultTemplate, backgrounds}};

    auto paid = std::make_shared<CustomizationModifierBackground>();
    paid->isPaid = true;
    // isPaid is left at its initial value, which has to mean free for the expectation below to
    // hold.
    auto free = std::make_shared<CustomizationModifierBackground>();
    auto paidColour = std::make_shared<CustomizationModifierColor>();
    paidColour->isPaid = true;
    EXPECT_EQ(collection->ContainerFor(Card(paid)), panel);
    EXPECT_EQ(collection->ContainerFor(Card(free)), backgrounds);
    EXPECT_EQ(collection->ContainerFor(Card(paidColour)), defaultContainer) << "only backgrounds are premium";
}

TEST_F(ModifierCardsTest, ACardShowsTheCustomizationsBloodPriceExceptWhenRecustomizing) {
    GameShared::Config::SharedConfigRoot root;
    GameShared::Config::CustomizationConfig record;
    record.StaticId = "skin_color";
    // The blood-drop entries are added up and other currencies left out: 30 + 12 = 42, without the
    // 5 gold.
    record.Price = GameShared::Config::PriceConfig(
        {{"currency_blooddrop", 30}, {"gold", 5}, {"currency_blooddrop", 12}});
    root.Customizations.push_back(record);
    GameShared::Static::Statics statics;
    // The root is moved in here, so the record has to be in it beforehand, and root is not used
    // again.
    statics.Initialize(std::move(root));
    auto skin = std::make_shared<Gameplay::Customization::EntityCustomization>();
    skin->id = "skin_color";
    auto pale = std::make_shared<CustomizationModifierColor>();
    pale->id = "pale";
    skin->modifiers = {pale};
    Gameplay::Customization::EntityCustomizationInfo info(skin);

    auto* card = Engine::GameObject::Create("Card")->AddComponent<CustomizationModifierColorDrawer>();
    auto* group = Engine::GameObject::Create("PriceGroup");
    card->priceGroup = group;
    // The text sits on the price group's own object, so hiding the group hides the text with it.
    card->price = group->AddComponent<Engine::Text>();
    struct Case {
        const char* name;
        bool recustomize;
        bool visible;
        bool withCustomization;
        bool shown;
    };
    // The price needs all three conditions: a first customization, a visible price and a known
    // customization. The first case meets them all, and each later one breaks exactly one.
    for (const Case& c :
         {Case{"first customization", false, true, true, true},
          Case{"re-customization", true, true, true, false}, Case{"price hidden", false, false, true, false},
          Case{"no customization", false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // One card serves all the cases, so without this the "42" from the first could linger and
        // fail the hidden ones.
        card->price->SetText("");
        card->Init({c.recustomize, &statics}, c.withCustomization ? &info : nullptr, c.visible);
        EXPECT_EQ(group->ActiveSelf(), c.shown);
        EXPECT_EQ(card->price->GetText(), c.shown ? "42" : "");
    }
}

}  // namespace
}  // namespace CustomizationTests
