// The modifiers of an entity customization: the free colour's and free body shape's options (migration,
// wire form, comparison with a stored look), the plain options, and what each kind changes on a character
// model, with its failures logged and contained.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationVisuals.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"
#include "Gameplay/Customization/VisualizationData.h"
#include "Rendering/ClothesColor.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization::Modifiers;
using Gameplay::Customization::CustomizableCharacterView;
using Gameplay::Customization::CustomizationVisuals;
using Gameplay::Customization::VisualizationData;
namespace Wire = GameShared::User::Data;

// The four components become one wire record, returned as a pointer to the base so that it fits
// directly into a ModifierOptionList.
std::shared_ptr<Wire::ModifierOption> ColorOption(float r, float g, float b, float a) {
    auto option = std::make_shared<Wire::ColorModifierOption>();
    option->Color = Wire::Color(r, g, b, a);
    return option;
}

std::shared_ptr<Wire::ModifierOption> BodyOption(float muscle, float fat) {
    auto option = std::make_shared<Wire::BodyTypeModifierOption>();
    option->Muscle = muscle;
    option->Fat = fat;
    return option;
}

// The tolerance scales with the values. Around 1 it is about 1e-6, so a difference of 5e-7 passes
// and 5e-6 does not; around 1000 it is about 1e-3, so 5e-4 passes. Next to zero there is
// practically none, and even 1e-30 counts as different from 0.
TEST(ApproximatelyTest, ToleratesAMillionthOfTheMagnitudeAndNothingMore) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0f + 5e-6f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Approximately(1000.0f, 1000.0005f));
}

// Covers the notices of SetColor and SetData, the outgoing form, and the comparison with stored
// records. The steps build on each other: the colour from the first SetColor stays in place until
// the last SetData, and raised counts across the whole test.
TEST(CustomColorOptionsTest, SendsAlphaOneAndComparesAllFourComponents) {
    CustomizationModifierCustomColorOptions options;
    int raised = 0;
    auto subscription = options.onChanged.Subscribe([&] { ++raised; });
    options.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_EQ(raised, 1);
    // The change is 1e-6 in red alone, so its square is about 1e-12, well under the limit.
    options.SetColor({0.2f + 1e-6f, 0.4f, 0.6f, 0.5f});
    EXPECT_EQ(raised, 1) << "a change within 1e-10 squared raises nothing";

    const auto data = options.GetData();
    ASSERT_EQ(data.size(), 1u);
    const auto* sent = dynamic_cast<const Wire::ColorModifierOption*>(data[0].get());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Color, Wire::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_TRUE(sent->Name.IsNil());
    // The comparison uses the alpha the options hold and not the one they send, so options with an
    // alpha below 1 do not match their own outgoing record.
    EXPECT_FALSE(options.IsDataEquals(data)) << "the stored alpha 0.5 differs from the sent 1.0";

    struct Case {
        const char* name;
        ModifierOptionList data;
        bool equal;
    };
    // A match needs exactly one record, of the colour kind, with all four components equal. Two
    // identical copies of the right colour fail on the count alone.
    const std::vector<Case> cases{
        {"same", {ColorOption(0.2f, 0.4f, 0.6f, 0.5f)}, true},
        {"two records", {ColorOption(0.2f, 0.4f, 0.6f, 0.5f), ColorOption(0.2f, 0.4f, 0.6f, 0.5f)}, false},
        {"empty", {}, false},
        {"body record", {BodyOption(0.2f, 0.4f)}, false},
        {"other green", {ColorOption(0.2f, 0.41f, 0.6f, 0.5f)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(options.IsDataEquals(c.data), c.equal) << c.name;

    options.SetData({BodyOption(0.9f, 0.9f)});
    EXPECT_EQ(raised, 2) << "SetData always raises";
    EXPECT_FLOAT_EQ(options.color.a, 0.5f) << "another kind's record keeps the colour";
    options.SetData({ColorOption(0.1f, 0.1f, 0.1f, 0.3f)});
    EXPECT_FLOAT_EQ(options.color.a, 0.3f) << "alpha is taken from the wire";
    EXPECT_EQ(options.ToString(), "CustomizationModifierCustomColorOptions color: RGBA(0.1, 0.1, 0.1, 0.3)");
}

// The same contract as for the free colour, with one difference: muscle and fat are sent exactly
// as held, so these options do match their own outgoing record.
TEST(CustomBlendShapeOptionsTest, KeepsMuscleAndFatAndComparesThemApproximately) {
    CustomizationModifierCustomBlendShapeOptions options;
    int raised = 0;
    auto subscription = options.onChanged.Subscribe([&] { ++raised; });
    // Both values start at 0, so this is no change and must stay silent.
    options.SetBlend(0.0f, 0.0f);
    EXPECT_EQ(raised, 0);
    options.SetBlend(0.5f, 0.25f);
    EXPECT_EQ(raised, 1);
    const auto data = options.GetData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_TRUE(options.IsDataEquals(data));
    EXPECT_FALSE(options.IsDataEquals({BodyOption(0.5f, 0.26f)}));
    // The colour record carries the same leading numbers, 0.5 and 0.25; the kind of the record
    // decides, not the numbers in it.
    EXPECT_FALSE(options.IsDataEquals({ColorOption(0.5f, 0.25f, 0, 1)}));
    // A record of another kind keeps muscle and fat and still counts as a SetData call, hence the
    // second notice.
    options.SetData({ColorOption(1, 1, 1, 1)});
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(options.muscle, 0.5f);
    options.SetData({BodyOption(0.1f, 0.7f)});
    EXPECT_FLOAT_EQ(options.fat, 0.7f);
}

// Migrate receives the modifier being left and that modifier's options. The kind of the modifier
// decides where the value comes from: a preset carries it itself, a free one has it in its
// options, and any other kind leaves the new options at their initial values.
TEST(ModifierOptionsTest, MigrationTakesThePresetOrThePreviousFreeChoiceAndKeepsOtherwise) {
    CustomizationModifierColor preset;
    preset.color = {0.9f, 0.1f, 0.1f, 1.0f};
    CustomizationModifierCustomColor freeColor;
    CustomizationModifierModel model;
    CustomizationModifierCustomColorOptions previous;
    previous.color = {0.3f, 0.3f, 0.7f, 1.0f};

    CustomizationModifierCustomColorOptions fromPreset;
    // The preset holds its own colour, so null options are enough.
    fromPreset.Migrate(&preset, nullptr);
    EXPECT_FLOAT_EQ(fromPreset.color.r, 0.9f);
    CustomizationModifierCustomColorOptions fromFree;
    fromFree.Migrate(&freeColor, &previous);
    EXPECT_FLOAT_EQ(fromFree.color.b, 0.7f);
    CustomizationModifierCustomColorOptions fromModel;
    // previous holds a usable colour, but the modifier is a model, so it is ignored: blue stays at
    // the initial 1.0 and does not become 0.7.
    fromModel.Migrate(&model, &previous);
    EXPECT_FLOAT_EQ(fromModel.color.b, 1.0f) << "a model keeps the initial white";
    // Both null is the case with no earlier choice; it has to be accepted and change nothing.
    fromModel.Migrate(nullptr, nullptr);
    EXPECT_FLOAT_EQ(fromModel.color.r, 1.0f);

    CustomizationModifierBlendShape shape;
    shape.config.muscle = 0.8f;
    shape.config.fat = 0.2f;
    CustomizationModifierCustomBlendShapeOptions body;
    body.Migrate(&shape, nullptr);
    EXPECT_FLOAT_EQ(body.muscle, 0.8f);
    EXPECT_FLOAT_EQ(body.fat, 0.2f);
}

// These options have no values of their own, so there is nothing that could differ from a stored
// look, and even a colour record meant for another kind counts as equal. SetData still raises its
// notice, so listeners can treat all kinds alike.
TEST(ModifierOptionsTest, PlainOptionsSendNothingAndMatchAnyStoredOptions) {
    const std::vector<std::shared_ptr<IModifierOptions>> plain{
        std::make_shared<CustomizationBackgroundOptions>(),
        std::make_shared<CustomizationModifierBlendShapeOptions>(),
        std::make_shared<CustomizationModifierColorOptions>(),
        std::make_shared<CustomizationModifierModelOptions>(),
        std::make_shared<CustomizationModifierTextureOptions>()};
    for (const auto& options : plain) {
        int raised = 0;
        auto subscription = options->onChanged.Subscribe([&] { ++raised; });
        EXPECT_TRUE(options->GetData().empty());
        EXPECT_TRUE(options->IsDataEquals({}));
        EXPECT_TRUE(options->IsDataEquals({ColorOption(1, 0, 0, 1)}));
        options->SetData({ColorOption(1, 0, 0, 1)});
        EXPECT_EQ(raised, 1);
    }
}

// A character model with a view, plus a separate cloth renderer that the view reaches through its
// "cloak" group. The view has no groups until a test calls Group, so that call has to come before
// a colour or texture is applied.
class ModifierApplyTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        model = Engine::GameObject::Create("Vampire");
        view = model->AddComponent<CustomizableCharacterView>();
        auto* cloth = Engine::GameObject::Create("Cloth");
        renderer = cloth->AddComponent<Engine::MeshRenderer>();
        original = std::make_shared<Engine::Material>("cloth");
        renderer->SetSharedMaterial(original);
        // Has to equal the _id given in Group; this name is what ties the visualization data to
        // the cloth renderer.
        data._materialKey = "cloak";
        data._parametersColor = {"_BaseColor"};
        data._parametersEmission = {"_Emission"};
        data._parametersTexture = {"_MainTex"};
        // The slot used in composite mode, where colours go to numbered tint properties and the
        // property names above are not used.
        data._tintID = 1;
        visuals.CustomizableCharacterView = view;
    }

    // The model's "cloak" group: the cloth renderer's configured material.
    void Group(bool composite, bool missingRenderer = false) {
        CustomizableCharacterView::CustomizationGroups group;
        group._id = "cloak";
        group._useCompCustomization = composite;
        // With missingRenderer the entry still lists its material but points to no renderer, which
        // is the broken state the failure test needs.
        group._materials = {
            CustomizableCharacterView::MeshMaterialsGroup(missingRenderer ? nullptr : renderer, {original})};
        // Replaces the whole list, so a test can call Group again to switch between plain and
        // composite mode.
        view->_groups = {group};
    }

    // Goes through the renderer and not through original, because changes are made to the
    // renderer's own copy. It needs at least one material on the renderer.
    Engine::Material& Material() { return *renderer->Materials().front(); }

    Engine::GameObject* model = nullptr;
    CustomizableCharacterView* view = nullptr;
    Engine::Renderer* renderer = nullptr;
    std::shared_ptr<Engine::Material> original;
    VisualizationData data;
    CustomizationVisuals visuals;
};

// In plain mode the colour is written to every named colour and emission property. In composite
// mode it goes to the tint of slot 1, and the slot's pattern is switched off, so a texture applied
// earlier does not show through.
TEST_F(ModifierApplyTest, ColoursReachTheNamedPropertiesOrTheCompositeTintOfTheInstanceMaterials) {
    Group(false);
    CustomizationModifierColor preset;
    preset.id = "red";
    preset.color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The shared pointer returned here lives until the end of the statement, so the raw pointer
    // stays valid for the whole call.
    preset.ApplyCustomization(visuals, preset.GetDefaultOptions().get(), data);
    EXPECT_EQ(Material().GetColor("_BaseColor"), preset.color);
    EXPECT_EQ(Material().GetColor("_Emission"), preset.color);
    // The configured material may be shared by other renderers, so writing to it would recolour
    // them as well.
    EXPECT_EQ(original->GetColor("_BaseColor"), Engine::Color()) << "only the renderer's copy changes";

    Group(true);
    CustomizationModifierCustomColor freeColor;
    auto options = std::make_shared<CustomizationModifierCustomColorOptions>();
    options->color = {0.0f, 0.5f, 0.0f, 1.0f};
    freeColor.ApplyCustomization(visuals, options.get(), data);
    EXPECT_EQ(Material().GetColor(Rendering::ClothesColor::TintProperty(1)), options->color);
    EXPECT_FLOAT_EQ(Material().GetFloat(Rendering::ClothesColor::PatternOnProperty(1)), 0.0f);
}

// A reset paints white and clears the texture name; it does not bring back what the material had
// before the change.
TEST_F(ModifierApplyTest, ATextureIsPaintedAndResetToWhiteWithoutTexture) {
    Group(false);
    CustomizationModifierTexture texture;
    texture.id = "damask";
    texture.config.tint = {0.5f, 0.0f, 0.0f, 1.0f};
    texture.config.emission = {0.1f, 0.1f, 0.1f, 1.0f};
    texture.config.texture = "tex_damask";
    // Null options are fine here, since a texture modifier takes its values from its own config.
    texture.ApplyCustomization(visuals, nullptr, data);
    EXPECT_EQ(Material().GetColor("_BaseColor"), texture.config.tint);
    EXPECT_EQ(Material().GetColor("_Emission"), texture.config.emission);
    EXPECT_EQ(Material().GetTexture("_MainTex"), "tex_damask");
    texture.ResetCustomization(visuals, nullptr, data);
    EXPECT_EQ(Material().GetColor("_BaseColor"), Engine::Color::White());
    EXPECT_EQ(Material().GetTexture("_MainTex"), "");

    Group(true);
    auto patterns = std::make_shared<Rendering::PatternsStorage>();
    // The position in this list is the pattern's index, so damask is index 1.
    patterns->patterns = {"plain", "damask"};
    texture.config.config = patterns;
    texture.config.patternName = "damask";
    texture.ApplyCustomization(visuals, nullptr, data);
    // For index 1 the shader property holds 1.125 and not a bare 1, so anyone who reads it back
    // has to allow for the fraction.
    EXPECT_FLOAT_EQ(Material().GetFloat(Rendering::ClothesColor::PatternIndexProperty(1)), 1.125f);
    EXPECT_FLOAT_EQ(Material().GetFloat(Rendering::ClothesColor::PatternOnProperty(1)), 1.0f);
    texture.ResetCustomization(visuals, nullptr, data);
    EXPECT_EQ(Material().GetColor(Rendering::ClothesColor::TintProperty(1)), Engine::Color::White());
}

// A faulty piece of content must not stop the rest of the character from being dressed, so
// failures while applying end up in the log.
TEST_F(ModifierApplyTest, BrokenPiecesAreLoggedAndNothingIsThrown) {
    struct Case {
        const char* name;
        bool composite;
        bool missingRenderer;
        std::uint32_t tint;
        std::string pattern;
        const char* logged;
    };
    // The first failure is met inside the view, which names the group. The other two are reported
    // by the modifier with its class name, its id and the model's name. Slot 9 is outside 0 to 2,
    // and "thorns" is missing from a storage that knows only "plain".
    const std::vector<Case> cases{
        {"missing renderer", false, true, 1, "plain",
         "CustomizableCharacterView cloak group renderer is null"},
        {"tint slot too high", true, false, 9, "plain",
         "Fail to ApplyCustomization CustomizationModifierTexture t on Vampire\nWrong color-ID "
         "(pattern+tint): 9. "
         "Expected: 0-2."},
        {"unknown pattern", true, false, 0, "thorns",
         "Fail to ApplyCustomization CustomizationModifierTexture t on Vampire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Group(c.composite, c.missingRenderer);
        data._tintID = c.tint;
        CustomizationModifierTexture texture;
        texture.id = "t";
        texture.config.config =
            std::make_shared<Rendering::PatternsStorage>(Rendering::PatternsStorage{{"plain"}});
        texture.config.patternName = c.pattern;
        EXPECT_NO_THROW(texture.ApplyCustomization(visuals, nullptr, data));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged)) << testing::PrintToString(log->Lines());
    }
    // The one failure that is not contained: options of the wrong kind mean a mistake in the
    // calling code, so the failed cast is passed on to the caller.
    CustomizationModifierColor color;
    EXPECT_THROW(color.ApplyCustomization(
                     visuals, std::make_shared<CustomizationModifierCustomColorOptions>().get(), data),
                 std::bad_cast)
        << "options of another kind are the caller's fault";
}

// Runs the remaining kinds one after another on the same view: preset and free body shapes, a
// model, and a background, which acts on changers in the scene and not on the character.
TEST_F(ModifierApplyTest, BodyShapesModelsAndBackgroundsChangeTheirTargetsAndNeedNoneToBeSafe) {
    CustomizationModifierBlendShape shape;
    shape.config.muscle = 0.7f;
    shape.config.fat = 0.1f;
    // The preset shape reads its values from its config and needs no options, while the free shape
    // below gets them only from its options.
    shape.ApplyCustomization(visuals, nullptr, data);
    EXPECT_FLOAT_EQ(view->Muscle(), 0.7f);
    CustomizationModifierCustomBlendShape freeShape;
    auto body = std::make_shared<CustomizationModifierCustomBlendShapeOptions>();
    body->muscle = 0.2f;
    body->fat = 0.6f;
    freeShape.ApplyCustomization(visuals, body.get(), data);
    EXPECT_FLOAT_EQ(view->Fat(), 0.6f);

    CustomizationModifierModel hair;
    hair.slotId = "hair";
    hair.modelId = "hair_long";
    hair.ApplyCustomization(visuals, nullptr, data);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "hair"))
        << "a slot the model lacks is the view's error";

    // Visuals without a view: there is nothing to change, and that is no error. The free shape
    // gets null options as well, so it must not rely on them in this case.
    const CustomizationVisuals empty;
    for (const ICustomizationModifier* modifier :
         std::vector<const ICustomizationModifier*>{&shape, &freeShape, &hair}) {
        EXPECT_NO_THROW(modifier->ApplyCustomization(empty, nullptr, data));
        EXPECT_NO_THROW(modifier->ResetCustomization(empty, nullptr, data));
    }

    // Remembers the last colour it was given, so the test can see what reached it without a real
    // scene object.
    struct ColorTarget final : Utils::ValueChangers::ColorChanger {
        void SetColor(Engine::Color value) override { color = value; }
        void ToDefault() override {}
        Engine::Color color;
    };
    struct FloatTarget final : Gameplay::Customization::CustomizationFloatValueChanger {
        void SetValue(float v) override { value = v; }
        void ToDefault() override {}
        float value = 0.0f;
    };
    auto* background = Engine::GameObject::Create("Background");
    auto* changer = background->AddComponent<Gameplay::Customization::BackgroundGraphicsChanger>();
    auto* sky = background->AddComponent<ColorTarget>();
    sky->SetId("sky");
    auto* fog = background->AddComponent<FloatTarget>();
    fog->SetId("fog");
    // The settings have no value for "rain", so this changer must be left alone and keep its 0.
    auto* other = background->AddComponent<FloatTarget>();
    other->SetId("rain");
    changer->colorChangers = {sky};
    changer->floatChangers = {fog, other};
    auto settings = std::make_shared<Gameplay::Customization::BackgroundCustomizationSettings>();
    // Values are matched to changers by id, colours and floats in separate lists: "sky" finds the
    // colour changer and "fog" the first float changer.
    settings->_colorValues = {{"sky", {0.1f, 0.1f, 0.3f, 1.0f}}};
    settings->_floatValues = {{"fog", 0.4f}};
    CustomizationModifierBackground moon;
    moon._backgroundCustomizationSettings = settings;
    // The visuals take only the address of this vector, so it has to outlive the call to
    // ApplyCustomization.
    const std::vector<Gameplay::Customization::BackgroundGraphicsChanger*> changers{changer};
    CustomizationVisuals backgroundVisuals;
    backgroundVisuals.BackgroundGraphicsChangers = &changers;
    moon.ApplyCustomization(backgroundVisuals, nullptr, data);
    EXPECT_EQ(sky->color, (Engine::Color{0.1f, 0.1f, 0.3f, 1.0f}));
    EXPECT_FLOAT_EQ(fog->value, 0.4f);
    EXPECT_FLOAT_EQ(other->value, 0.0f);
}

}  // namespace
}  // namespace CustomizationTests
