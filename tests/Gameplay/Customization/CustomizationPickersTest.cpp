// The body-type triangle (blend rules, dragging on the triangle, the rounded percentages), the colour
// picker over its wheel (the player's colour kept across redraws until reset) and the sub-category arrows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/UI/CustomizationPickers.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization::UI;
using Gameplay::Customization::Modifiers::CustomizationModifierCustomBlendShapeOptions;
using Gameplay::Customization::Modifiers::CustomizationModifierCustomColorOptions;

// Holds the two weights given to SetBlend and the three weights expected afterwards. In the rows
// below the expected weights add up to one, which is the rule the model keeps.
struct BlendCase {
    const char* name;
    float muscle;
    float fat;
    float expectedMuscle;
    float expectedFat;
    float expectedSkinny;
};

// The rows fix the order of the steps: clamp both inputs to 0..1, divide by their sum if it is
// above one, then leave the rest to skinny. With 3 and 1 the clamp gives 1 and 1, and the sum of 2
// makes that 0.5 and 0.5; dividing first would give 0.75 and 0.25.
TEST(BodyTypePickerDialogModelTest, ClampsScalesAndGivesTheRestToSkinny) {
    const BlendCase cases[] = {
        {"sum above one keeps the ratio", 0.8f, 0.6f, 0.8f / 1.4f, 0.6f / 1.4f, 0.0f},
        {"inside the triangle as given", 0.2f, 0.3f, 0.2f, 0.3f, 0.5f},
        {"negatives clamp to the skinny corner", -0.5f, -2.0f, 0.0f, 0.0f, 1.0f},
        {"each above one clamps first", 3.0f, 1.0f, 0.5f, 0.5f, 0.0f},
        {"the muscle corner", 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<float, float>> changes;
        // The model is made anew for each row, so the recorded changes belong to a single
        // SetBlend. It works without options and with the other callbacks left null.
        BodyTypePickerDialogModel model(
            nullptr, nullptr, [&](float m, float f) { changes.emplace_back(m, f); }, nullptr, nullptr);
        model.SetBlend(c.muscle, c.fat);
        EXPECT_NEAR(model.Muscle, c.expectedMuscle, 1e-6f);
        EXPECT_NEAR(model.Fat, c.expectedFat, 1e-6f);
        EXPECT_NEAR(model.Skinny, c.expectedSkinny, 1e-6f);
        // An ASSERT rather than an EXPECT, because the next two lines index the first element and
        // would read past an empty vector. The callback must receive the clamped and scaled
        // weights, not the raw input.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_NEAR(changes[0].first, c.expectedMuscle, 1e-6f);
        EXPECT_NEAR(changes[0].second, c.expectedFat, 1e-6f);
    }
}

// The starting weights go through the same scaling as SetBlend (0.6 / 1.4 = 0.4286), but
// construction must stay silent. Otherwise just opening the picker would count as a change by the
// player.
TEST(BodyTypePickerDialogModelTest, StartsOnTheOptionsWithoutRaisingTheChange) {
    auto options = std::make_shared<CustomizationModifierCustomBlendShapeOptions>();
    options->muscle = 0.8f;
    options->fat = 0.6f;
    int changes = 0;
    BodyTypePickerDialogModel model(
        options, nullptr, [&](float, float) { ++changes; }, nullptr, nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(model.Fat, 0.4286f, 1e-4f);
    model.SetBlend(0.1f, 0.1f);
    EXPECT_EQ(changes, 1);
}

TEST(PercentHalfToEvenTest, HalvesGoToTheEvenInteger) {
    const std::pair<float, int> cases[] = {{0.125f, 12}, {0.375f, 38}, {0.5f, 50},   {0.4286f, 43},
                                           {0.0f, 0},    {1.0f, 100},  {0.625f, 62}, {0.875f, 88}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(PercentHalfToEven(value), expected) << value;
}

// Builds a dialog by hand with its three corners, its pointer and its three percentage texts, all
// children of the dialog, so positions are relative to one parent.
class BodyTypePickerDialogTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("Picker");
        dialog = root->AddComponent<BodyTypePickerDialog>();
        auto* rect = static_cast<Engine::RectTransform*>(root->GetTransform());
        rect->SetSizeDelta({400.0f, 400.0f});
        // Muscle top, fat bottom right, skinny bottom left.
        dialog->pointA = Corner("A", {0.0f, 100.0f});
        dialog->pointB = Corner("B", {100.0f, -100.0f});
        dialog->pointC = Corner("C", {-100.0f, -100.0f});
        // The pointer starts at the origin, which is not where the drawing test expects it, so a
        // dialog that left it alone would be noticed.
        dialog->pointer = Corner("Pointer", {0.0f, 0.0f});
        dialog->valueA = Value("ValueA");
        dialog->valueB = Value("ValueB");
        dialog->valueC = Value("ValueC");
    }

    Engine::RectTransform* Corner(const char* name, Engine::Vector2 position) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, dialog->GetTransform());
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // The term consists of nothing but the value parameter, so the shown text is the bare number
    // and can be compared as a string.
    Engine::Localize* Value(const char* name) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, dialog->GetTransform());
        object->AddComponent<Engine::Text>();
        auto* text = object->AddComponent<Engine::Localize>();
        text->SetTerm("{[value]}");
        return text;
    }

    // Fills in the position alone. The tests give it in the same coordinates as the corners, so
    // {0, 100} means the muscle corner.
    Engine::PointerEventData At(Engine::Vector2 position) {
        Engine::PointerEventData data;
        data.position = position;
        return data;
    }

    // The order is A, B, C, that is muscle, fat, skinny, and the expected lists below rely on it.
    std::vector<std::string> Shown() const {
        return {dialog->valueA->ShownText(), dialog->valueB->ShownText(), dialog->valueC->ShownText()};
    }

    BodyTypePickerDialog* dialog = nullptr;
};

// Binding alone must draw the model. The weights 0.125, 0.375 and 0.5 are shown as 12, 38 and 50,
// which still add up to 100 because one half goes down and the other up.
TEST_F(BodyTypePickerDialogTest, DrawingPlacesThePointerAndWritesThePercentages) {
    auto options = std::make_shared<CustomizationModifierCustomBlendShapeOptions>();
    options->muscle = 0.125f;
    options->fat = 0.375f;
    dialog->Bind(std::make_shared<BodyTypePickerDialogModel>(options, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12", "38", "50"}));
    // 0.125 A + 0.375 B + 0.5 C
    const auto pointer = dialog->pointer->AnchoredPosition();
    // B and C lie at opposite x and A at zero, so x is 37.5 - 50 = -12.5. B and C share the same
    // y, so their weights join to 0.875 and y is 12.5 - 87.5 = -75.
    EXPECT_NEAR(pointer.x, 0.375f * 100.0f - 0.5f * 100.0f, 1e-3f);
    EXPECT_NEAR(pointer.y, 0.125f * 100.0f - 0.875f * 100.0f, 1e-3f);
}

// Follows a whole gesture from the pointer event through the model to the options. The change
// callback is what writes the options, so comparing both model and options shows that the callback
// ran with the final weights.
TEST_F(BodyTypePickerDialogTest, DraggingSetsTheOptionsOnlyWhilePressed) {
    auto options = std::make_shared<CustomizationModifierCustomBlendShapeOptions>();
    int applied = 0;
    auto model = std::make_shared<BodyTypePickerDialogModel>(
        options, nullptr, [options](float m, float f) { options->SetBlend(m, f); }, [&] { ++applied; },
        nullptr);
    dialog->Bind(model);

    struct Step {
        const char* name;
        enum { Down, Drag, Up } kind;
        Engine::Vector2 at;
        float muscle, fat, skinny;
    };
    // The steps run in order on one dialog and each starts from the state the one before left. At
    // (-300, -300) the raw weights are -1, -0.5 and 2.5; muscle and fat clamp to zero and skinny
    // takes everything. At (125, 50) the two weights of 0.75 sum to 1.5 and scale to 0.5 each.
    const Step steps[] = {
        {"press on the muscle corner", Step::Down, {0.0f, 100.0f}, 1.0f, 0.0f, 0.0f},
        {"drag beyond the skinny corner", Step::Drag, {-300.0f, -300.0f}, 0.0f, 0.0f, 1.0f},
        // On the line from the skinny corner through the middle of the muscle-fat edge, beyond that edge
        // (weights 0.75, 0.75, -0.5): skinny 0, muscle and fat in their ratio.
        {"drag beyond the muscle-fat edge", Step::Drag, {125.0f, 50.0f}, 0.5f, 0.5f, 0.0f},
        {"release", Step::Up, {0.0f, 0.0f}, 0.5f, 0.5f, 0.0f},
        {"a move after the release does nothing", Step::Drag, {-100.0f, -100.0f}, 0.5f, 0.5f, 0.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto data = At(step.at);
        if (step.kind == Step::Down) dialog->OnPointerDown(data);
        // The drag is sent on whether or not the pointer is down. Ignoring it after the release is
        // up to the dialog, and the last step checks that.
        if (step.kind == Step::Drag) dialog->OnDrag(data);
        if (step.kind == Step::Up) dialog->OnPointerUp(data);
        EXPECT_NEAR(model->Muscle, step.muscle, 1e-4f);
        EXPECT_NEAR(model->Fat, step.fat, 1e-4f);
        EXPECT_NEAR(model->Skinny, step.skinny, 1e-4f);
        EXPECT_NEAR(options->muscle, step.muscle, 1e-4f);
        EXPECT_NEAR(options->fat, step.fat, 1e-4f);
    }
    // Five events lead to three calls, so the callback must not simply follow the number of
    // pointer events.
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"50", "50", "0"}));
}

// A drag that survived the disabling would let the next move change the blend without a press. The
// model has no options and no callbacks here, so pressing must also work with all of them null.
TEST_F(BodyTypePickerDialogTest, DisablingEndsTheDrag) {
    auto model = std::make_shared<BodyTypePickerDialogModel>(nullptr, nullptr, nullptr, nullptr, nullptr);
    dialog->Bind(model);
    dialog->OnPointerDown(At({0.0f, 100.0f}));
    EXPECT_TRUE(dialog->IsDragging());
    dialog->GetGameObject()->SetActive(false);
    dialog->GetGameObject()->SetActive(true);
    EXPECT_FALSE(dialog->IsDragging());
}

TEST_F(BodyTypePickerDialogTest, ApplyAndCloseButtonsRaiseTheirCallbackAndHide) {
    auto* apply = Engine::GameObject::Create<Engine::RectTransform>("Apply", dialog->GetTransform())
                      ->AddComponent<Engine::Button>();
    auto* close = Engine::GameObject::Create<Engine::RectTransform>("Close", dialog->GetTransform())
                      ->AddComponent<Engine::Button>();
    dialog->applyButton = apply;
    dialog->closeButton = close;
    // The dialog was already active when its buttons were assigned, so it is switched off and on
    // to let it take up their clicks.
    dialog->GetGameObject()->SetActive(false);
    dialog->GetGameObject()->SetActive(true);
    for (auto* button : {apply, close}) {
        int applied = 0;
        int closed = 0;
        // The press of the previous pass hid the dialog and deactivated its object, so it is shown
        // again before the next button is tried. The fresh model carries this pass's own counters.
        dialog->Show();
        dialog->Bind(std::make_shared<BodyTypePickerDialogModel>(
            nullptr, nullptr, nullptr, [&] { ++applied; }, [&] { ++closed; }));
        button->Press();
        // Checks both counters for both buttons, so a button wired to the wrong callback, or to
        // both, fails.
        EXPECT_EQ(applied, button == apply ? 1 : 0);
        EXPECT_EQ(closed, button == close ? 1 : 0);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    }
}

class ColorPickerDialogTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("ColorPicker");
        dialog = root->AddComponent<ColorPickerDialog>();
        auto* wheelObject = Engine::GameObject::Create<Engine::RectTransform>("Wheel", root->GetTransform());
        // A wheel 200 wide has its rim 100 from the centre, which is why a press at (100, 0) means
        // full saturation.
        static_cast<Engine::RectTransform*>(wheelObject->GetTransform())->SetSizeDelta({200.0f, 200.0f});
        wheel = wheelObject->AddComponent<ColorWheel>();
        dialog->colorPicker = wheel;
        // Listeners are taken while enabled.
        root->SetActive(false);
        root->SetActive(true);
    }

    // The callback holds its own shared pointer to the options, so they live as long as the model
    // does and a colour picked on the wheel lands in them.
    std::shared_ptr<ColorPickerDialogModel> ModelOf(
        std::shared_ptr<CustomizationModifierCustomColorOptions> options) {
        return std::make_shared<ColorPickerDialogModel>(
            options, [options](Engine::Color color) { options->SetColor(color); }, nullptr, nullptr);
    }

    ColorPickerDialog* dialog = nullptr;
    ColorWheel* wheel = nullptr;
};

// Compares red, green and blue within a small tolerance; alpha is left out.
bool Same(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

TEST_F(ColorPickerDialogTest, KeepsThePlayersColourAcrossRedrawsUntilReset) {
    auto options = std::make_shared<CustomizationModifierCustomColorOptions>();
    options->color = {0.2f, 0.4f, 0.6f, 1.0f};
    dialog->Bind(ModelOf(options));
    EXPECT_TRUE(Same(wheel->GetColor(), {0.2f, 0.4f, 0.6f, 1.0f}));
    // Showing the options' colour on binding must not count as a choice by the player. If it did,
    // the first start colour would stick to the later models.
    EXPECT_FALSE(dialog->isSelectedCustomColor);

    // The player picks pure red on the wheel's rim (angle 0).
    Engine::PointerEventData press;
    press.position = {100.0f, 0.0f};
    wheel->OnPointerDown(press);
    // Hue 0 and full saturation at the value of the shown colour (0.6).
    EXPECT_TRUE(Same(wheel->GetColor(), {0.6f, 0.0f, 0.0f, 1.0f}));
    // Kept aside because the next Bind redraws the wheel, and the colour must then be equal to
    // this one.
    const auto picked = wheel->GetColor();
    EXPECT_TRUE(dialog->isSelectedCustomColor);
    EXPECT_TRUE(Same(options->color, picked));

    // A fresh model of other options: the player's colour, not the start colour, is shown.
    auto other = std::make_shared<CustomizationModifierCustomColorOptions>();
    other->color = {0.0f, 0.0f, 1.0f, 1.0f};
    dialog->Bind(ModelOf(other));
    EXPECT_TRUE(Same(wheel->GetColor(), picked));

    // Without the reset the green of the third options would give way to the picked red, just as
    // the blue of the second did.
    dialog->Reset();
    auto third = std::make_shared<CustomizationModifierCustomColorOptions>();
    third->color = {0.0f, 1.0f, 0.0f, 1.0f};
    dialog->Bind(ModelOf(third));
    EXPECT_TRUE(Same(wheel->GetColor(), {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(dialog->isSelectedCustomColor);
}

// The hue is the angle, counterclockwise from the right: 0 degrees is red, 120 green, 240 blue.
// The saturation is the distance over the radius of 100, so 50 gives a half-saturated red of (1,
// 0.5, 0.5), and 500 is held at full saturation.
TEST(ColorWheelTest, HueGoesAroundAndSaturationOutwards) {
    // There is no fixture here, so the test holds the engine runtime itself, declared before any
    // object is created.
    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Wheel");
    static_cast<Engine::RectTransform*>(object->GetTransform())->SetSizeDelta({200.0f, 200.0f});
    auto* wheel = object->AddComponent<ColorWheel>();
    // The wheel keeps the value of its current colour, so white sets it to one. With a darker
    // colour the expected channels would all be scaled down.
    wheel->SetColor(Engine::Color::White());
    struct Case {
        Engine::Vector2 at;
        Engine::Color expected;
    };
    const Case cases[] = {
        {{100.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}},      {{-50.0f, 86.6025f}, {0.0f, 1.0f, 0.0f, 1.0f}},
        {{-50.0f, -86.6025f}, {0.0f, 0.0f, 1.0f, 1.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{50.0f, 0.0f}, {1.0f, 0.5f, 0.5f, 1.0f}},       {{500.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        const auto color = wheel->ColorAt(c.at);
        EXPECT_NEAR(color.r, c.expected.r, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(color.g, c.expected.g, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(color.b, c.expected.b, 1e-3f) << c.at.x << "," << c.at.y;
    }
}

// The object stays inactive until both buttons are assigned, so that enabling finds them and can
// listen to their clicks.
TEST(CustomizationSubcategoryControlsTest, ArrowsFollowTheIndexAndRaiseTheirEvent) {
    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Controls");
    object->SetActive(false);
    auto* controls = object->AddComponent<CustomizationSubcategoryControls>();
    auto* previous = Engine::GameObject::Create<Engine::RectTransform>("Previous", object->GetTransform())
                         ->AddComponent<Engine::Button>();
    auto* next = Engine::GameObject::Create<Engine::RectTransform>("Next", object->GetTransform())
                     ->AddComponent<Engine::Button>();
    controls->previousCategoryButton = previous;
    controls->nextCategoryButton = next;
    object->SetActive(true);
    int nexts = 0;
    int previouses = 0;
    auto onNext = controls->onNextClicked.Subscribe([&] { ++nexts; });
    auto onPrevious = controls->onPreviousClicked.Subscribe([&] { ++previouses; });

    // With a single sub-category the index is both first and last, so neither arrow may be
    // pressed.
    controls->Initialize(0, 1);
    EXPECT_FALSE(next->Interactable());
    EXPECT_FALSE(previous->Interactable());

    controls->Initialize(0, 3);
    EXPECT_TRUE(next->Interactable());
    EXPECT_FALSE(previous->Interactable());
    // Two presses take the index from 0 over 1 to 2, the last of three, and each raises the event
    // once.
    next->Press();
    next->Press();
    EXPECT_EQ(controls->currentIndex, 2);
    EXPECT_EQ(nexts, 2);
    EXPECT_FALSE(next->Interactable()) << "the next arrow on the last sub-category";
    EXPECT_TRUE(previous->Interactable());
    // A press on a button that is not interactable returns false and raises nothing, so the
    // counter stays at two.
    EXPECT_FALSE(next->Press());
    EXPECT_EQ(nexts, 2);
    previous->Press();
    EXPECT_EQ(controls->currentIndex, 1);
    EXPECT_EQ(previouses, 1);
    // Setting the index from outside must refresh the arrows too, not just a click on them.
    controls->SetCurrentSubCategoryIndex(0);
    EXPECT_FALSE(previous->Interactable());
}

}  // namespace
}  // namespace CustomizationTests
