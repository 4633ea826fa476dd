/*
 * Preset colours are looked up by id and pushed through changers, first into recording fakes and
 * then into real engine components whose values are read back. The tests on real components mostly
 * keep one order: add and colour the target, add the changer, call OnValidate, then change. That
 * order matters because OnValidate is where a changer finds its target and takes the default that
 * ToDefault later restores. ChangerKinds supplies a table of make and read functions, so one test
 * body covers six kinds of changer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Shader.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UICornersGradient.h"
#include "Utils/Doubles/RuntimeFixture.h"
#include "Utils/ValueChangers/ColorChanger.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"
#include "Utils/ValueChangers/ImageColorChanger.h"
#include "Utils/ValueChangers/ImageCornersGradientColorChanger.h"
#include "Utils/ValueChangers/LightColorChanger.h"
#include "Utils/ValueChangers/LightIntensityChanger.h"
#include "Utils/ValueChangers/MaterialColorChanger.h"
#include "Utils/ValueChangers/MaterialPropertyChanger.h"
#include "Utils/ValueChangers/ParticleColorChanger.h"
#include "Utils/ValueChangers/SpriteColorChanger.h"
#include "Utils/ValueChangers/TextColorChanger.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

using namespace Utils::ValueChangers;

namespace {

// Stands in for a target: keeps the colour it was given, starting from a default.
class RecordingChanger : public ColorChanger {
public:
    void SetColor(Engine::Color color) override { current = color; }
    // Goes through SetColor, so a restore shows up in current just as a change does.
    void ToDefault() override { SetColor(initial); }
    Engine::Color initial{0.5f, 0.5f, 0.5f, 1.0f};
    // Members are initialised in declaration order, so initial has to stay above current; swapped,
    // current would copy initial before it has its value.
    Engine::Color current = initial;
};

// These three differ from each other and from the fake's grey default, so a comparison can tell
// which write landed last.
const Engine::Color Gold(1.0f, 0.8f, 0.0f, 1.0f);
const Engine::Color Ruby(0.8f, 0.0f, 0.1f, 1.0f);
const Engine::Color Old(0.0f, 0.0f, 0.0f, 1.0f);

// Compares the four channels exactly, with no tolerance. That suits colours that are stored and
// read back, but not ones that have been through arithmetic.
bool Same(Engine::Color a, Engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TEST(ColorsPresetTest, LaterConfigOfAnIdWinsAndMissingIdsAreLogged) {
    Engine::CapturingLogSink log;
    // The id frame is given twice, black first and ruby last, so the lookup has to yield (0.8, 0,
    // 0.1, 1).
    const ColorsPreset preset({{"frame", Old}, {"text_color", Gold}, {"frame", Ruby}});
    // An ASSERT, because the next line dereferences the result and a null would crash the run
    // instead of failing one test.
    ASSERT_NE(preset.GetConfig("frame"), nullptr);
    EXPECT_TRUE(Same(preset.GetConfig("frame")->GetValue(), Ruby));
    EXPECT_TRUE(Same(preset.GetConfig("text_color")->GetValue(), Gold));
    // Neither the repeated id nor a successful lookup may log. The count is taken before the
    // lookup of glow, which does log.
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(preset.GetConfig("glow"), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"Config with id: 'glow' not found."}));
}

TEST(ColorsPresetHandlerTest, ColorsEveryChangerBelowAndSkipsUnknownIds) {
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("RewardCard");
    auto* handler = root->AddComponent<ColorsPresetHandler>();
    auto* frame = root->AddComponent<RecordingChanger>();
    frame->SetId("frame");
    auto* label = Engine::GameObject::Create("Label", root->GetTransform());
    auto* text = label->AddComponent<RecordingChanger>();
    text->SetId("text_color");
    auto* hidden = Engine::GameObject::Create("Glow", root->GetTransform());
    auto* glow = hidden->AddComponent<RecordingChanger>();
    glow->SetId("glow");
    auto* shine = hidden->AddComponent<RecordingChanger>();
    // Shares its id with the root's changer, so one config has to reach two changers. It was also
    // added after glow, so it is coloured only if the pass goes on past the missing id.
    shine->SetId("frame");
    // Deactivated before the search, so the count of four holds only if inactive objects are
    // searched too.
    hidden->SetActive(false);
    handler->FindColorChangers();
    // An ASSERT, since the list is indexed next. The four are frame, text, glow and shine, and the
    // root's own changer must come before its child's.
    ASSERT_EQ(handler->ColorChangers().size(), 4u);
    EXPECT_EQ(handler->ColorChangers()[0], frame);
    EXPECT_EQ(handler->ColorChangers()[1], text);

    // Created after the search, so the exact message lists below cover what ApplyValues logs and
    // not the set-up.
    Engine::CapturingLogSink log;
    // There is no config for glow, so that changer must keep its grey while the other three are
    // coloured.
    const ColorsPreset preset({{"frame", Ruby}, {"text_color", Gold}});
    handler->ApplyValues(preset);
    EXPECT_TRUE(Same(frame->current, Ruby));
    EXPECT_TRUE(Same(text->current, Gold));
    EXPECT_TRUE(Same(shine->current, Ruby)) << "inactive changers are coloured too, also after a missing id";
    EXPECT_TRUE(Same(glow->current, glow->initial));
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"Config with id: 'glow' not found."}));
    // One unknown id gives two messages: an error from the preset's lookup and a warning from the
    // handler that names the skipped changer.
    const auto warnings = log.Lines(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ColorsPresetHandler ApplyValues skipped changer 'glow'"), std::string::npos);

    frame->ToDefault();
    text->ToDefault();
    EXPECT_TRUE(Same(frame->current, frame->initial));
    EXPECT_TRUE(Same(text->current, text->initial));

    // A destroyed changer is skipped.
    Engine::Object::DestroyImmediate(label);
    // The search is not repeated, so the handler's list still dates from when the label's changer
    // existed.
    EXPECT_NO_THROW(handler->Test(preset));
}

// ---- concrete changers ----

namespace {

using Engine::Color;
using Engine::GameObject;

// The four channels all differ, so a swapped or dropped channel would show in a comparison.
const Color Editor(0.2f, 0.4f, 0.6f, 0.8f);

// One kind of changer: puts a target coloured `start` and the changer on the object (set up as the
// editor would), and reads the target's colour back.
struct ChangerKind {
    // A bare pointer, so the text must outlive the entry; the entries below pass string literals.
    const char* name;
    std::function<ColorChanger*(GameObject*, Color start)> make;
    // Needs make to have run on the same object, because it fetches the component that make added.
    std::function<Color(GameObject*)> read;
};

// Fits targets that have plain SetColor and GetColor. Particle systems and materials hold their
// colour differently and get hand-written entries in ChangerKinds.
template <class TTarget, class TChanger>
ChangerKind GraphicKind(const char* name) {
    return {name,
            [](GameObject* go, Color start) -> ColorChanger* {
                go->AddComponent<TTarget>()->SetColor(start);
                auto* changer = go->AddComponent<TChanger>();
                // Takes the target and its present colour, so start must already be set; colouring
                // the target later would leave the changer with another default.
                changer->OnValidate();
                return changer;
            },
            [](GameObject* go) { return go->GetComponent<TTarget>()->GetColor(); }};
}

// A kind added to this list is covered by the set-up and default test with no further change.
std::vector<ChangerKind> ChangerKinds() {
    return {
        GraphicKind<Engine::Image, ImageColorChanger>("image"),
        GraphicKind<Engine::Text, TextColorChanger>("text"),
        GraphicKind<Engine::Light, LightColorChanger>("light"),
        GraphicKind<Engine::SpriteRenderer, SpriteColorChanger>("sprite"),
        {"particles",
         [](GameObject* go, Color start) -> ColorChanger* {
             // The start colour of a particle system is a gradient with a mode, so the plain
             // colour is wrapped as a constant one.
             go->AddComponent<Engine::ParticleSystem>()->Main().startColor =
                 Engine::MinMaxGradient::Constant(start);
             auto* changer = go->AddComponent<ParticleColorChanger>();
             changer->OnValidate();
             return changer;
         },
         [](GameObject* go) {
             const auto& startColor = go->GetComponent<Engine::ParticleSystem>()->Main().startColor;
             // The mode is checked because the single colour is what counts only in Color mode.
             // ASSERT would not compile here, as it returns void from a lambda that returns a
             // value.
             EXPECT_EQ(startColor.mode, Engine::ParticleSystemGradientMode::Color);
             return startColor.color;
         }},
        {"material",
         [](GameObject* go, Color start) -> ColorChanger* {
             auto material = std::make_shared<Engine::Material>("shared");
             material->SetColor(start);
             go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
             auto* changer = go->AddComponent<MaterialColorChanger>();
             changer->OnValidate();
             return changer;
         },
         [](GameObject* go) {
             // After a change this has to yield the renderer's own instance, since the changer
             // leaves the material passed in by make uncoloured.
             return go->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->GetColor();
         }},
    };
}

// Adds nothing to the fixture; it gives the tests below their suite name and the fixture's Make.
class ConcreteChangersTest : public UtilsTest::RuntimeFixture {};

}  // namespace

TEST_F(ConcreteChangersTest, SetUpTakesTheOwnTargetAndItsColourAsTheDefault) {
    for (const auto& kind : ChangerKinds()) {
        auto* go = Make(kind.name);
        ColorChanger* changer = kind.make(go, Editor);
        changer->SetColor(Gold);
        EXPECT_TRUE(Same(kind.read(go), Gold)) << kind.name;
        // A second change comes before the restore: a changer that remembered only the colour
        // before its latest change would go back to Gold, not to Editor.
        changer->SetColor(Ruby);
        EXPECT_TRUE(Same(kind.read(go), Ruby)) << kind.name;
        changer->ToDefault();
        EXPECT_TRUE(Same(kind.read(go), Editor)) << kind.name << ": back to the colour at set-up";
    }
}

TEST_F(ConcreteChangersTest, TheDefaultIsTheColourAtSetUpNotAtTheFirstChange) {
    auto* go = Make("Card");
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor(Editor);
    auto* changer = go->AddComponent<ImageColorChanger>();
    changer->OnValidate();
    // The target is now Gold while the stored default is still Editor. A changer that read its
    // default at the first SetColor would restore Gold.
    image->SetColor(Gold);  // changed after set-up, not through the changer
    changer->SetColor(Ruby);
    changer->ToDefault();
    EXPECT_TRUE(Same(image->GetColor(), Editor));
}

TEST_F(ConcreteChangersTest, AnAssignedTargetOnAnotherObjectIsKept) {
    auto* go = Make("Card");
    // This light is left white as a decoy: if OnValidate replaced an assigned target with the
    // object's own, Gold would land here.
    auto* own = go->AddComponent<Engine::Light>();
    auto* other = Make("Lamp")->AddComponent<Engine::Light>();
    other->SetColor(Editor);
    auto* changer = go->AddComponent<LightColorChanger>();
    // Has to come before OnValidate, which looks on the own object only when no target is
    // assigned.
    changer->SetLight(other);
    changer->OnValidate();
    changer->SetColor(Gold);
    EXPECT_TRUE(Same(other->GetColor(), Gold));
    EXPECT_TRUE(Same(own->GetColor(), Color::White()));
    EXPECT_TRUE(Same(changer->Default(), Editor));
}

TEST_F(ConcreteChangersTest, MaterialChangerColoursOnlyItsOwnInstance) {
    auto shared = std::make_shared<Engine::Material>("shared");
    shared->SetColor(Editor);
    auto* a = Make("A")->AddComponent<Engine::MeshRenderer>();
    auto* b = Make("B")->AddComponent<Engine::MeshRenderer>();
    // Both renderers start from one material object, so colouring it directly would turn b gold as
    // well. The change must go to an instance that belongs to a alone.
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    auto* changer = a->GetGameObject()->AddComponent<MaterialColorChanger>();
    changer->OnValidate();
    changer->SetColor(Gold);
    EXPECT_TRUE(Same(a->GetMaterial().GetColor(), Gold));
    EXPECT_TRUE(Same(shared->GetColor(), Editor));
    EXPECT_TRUE(Same(b->SharedMaterial()->GetColor(), Editor));
    EXPECT_TRUE(Same(changer->Default(), Editor));
}

TEST_F(ConcreteChangersTest, ChangersWithoutTargetDoNothingOrFailByKind) {
    auto* go = Make("Empty");
    // Light, renderer and material-property changers tolerate a missing target.
    auto* light = go->AddComponent<LightColorChanger>();
    auto* intensity = go->AddComponent<LightIntensityChanger>();
    auto* material = go->AddComponent<MaterialColorChanger>();
    auto* property = go->AddComponent<MaterialPropertyChanger>();
    // Finding no target must be quiet here as well; an exception from these calls would fail the
    // test even without a check around them.
    light->OnValidate();
    intensity->OnValidate();
    material->OnValidate();
    property->OnValidate();
    EXPECT_NO_THROW(light->SetColor(Gold));
    EXPECT_NO_THROW(light->ToDefault());
    EXPECT_NO_THROW(intensity->SetValue(3.0f));
    EXPECT_NO_THROW(material->SetColor(Gold));
    EXPECT_NO_THROW(property->SetColor(Gold));
    // The others require theirs.
    auto* image = go->AddComponent<ImageColorChanger>();
    auto* text = go->AddComponent<TextColorChanger>();
    auto* sprite = go->AddComponent<SpriteColorChanger>();
    auto* particles = go->AddComponent<ParticleColorChanger>();
    // The element type is spelled out because the four pointers have different types, from which a
    // bare braced list could not deduce one. OnValidate was not called on these changers.
    for (ColorChanger* changer : std::vector<ColorChanger*>{image, text, sprite, particles}) {
        EXPECT_THROW(changer->SetColor(Gold), Engine::MissingReferenceException);
    }
    // A target destroyed after set-up counts as missing.
    auto* lamp = go->AddComponent<Engine::Light>();
    light->SetLight(lamp);
    // Only the light is destroyed, not the object, so the changer itself can still be called.
    Engine::Object::DestroyImmediate(lamp);
    EXPECT_NO_THROW(light->SetColor(Ruby));
}

TEST_F(ConcreteChangersTest, CornerGradientChangerColoursOnlyTheChosenCorners) {
    auto* go = Make("Frame");
    auto* gradient = go->AddComponent<Engine::UICornersGradient>();
    auto* changer = go->AddComponent<ImageCornersGradientColorChanger>();
    // This picks one diagonal, top left and bottom right; the other two corners must stay white.
    changer->SetCorners(true, false, true, false);
    changer->OnValidate();
    changer->SetColor(Gold);
    EXPECT_TRUE(Same(gradient->m_topLeftColor, Gold));
    EXPECT_TRUE(Same(gradient->m_bottomRightColor, Gold));
    EXPECT_TRUE(Same(gradient->m_topRightColor, Color::White()));
    EXPECT_TRUE(Same(gradient->m_bottomLeftColor, Color::White()));
    changer->ToDefault();  // keeps no default
    EXPECT_TRUE(Same(gradient->m_topLeftColor, Gold));
}

TEST_F(ConcreteChangersTest, MaterialPropertyChangerWritesTheColourOrOnlyItsAlpha) {
    struct Case {
        bool useAlpha;
        float expectedFloat;
        Color expectedColor;
    };
    // With the flag on, Ruby's alpha of 1.0 goes to the float property and the colour property
    // stays clear. With it off, the float stays 0 and the colour property becomes Ruby.
    const Case cases[] = {{true, Ruby.a, Color::Clear()}, {false, 0.0f, Ruby}};
    for (const auto& c : cases) {
        // Each case gets a new object, material and renderer, so a value written in the first
        // cannot satisfy the second.
        auto* go = Make("Glow");
        auto shared = std::make_shared<Engine::Material>("shared");
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto* changer = go->AddComponent<MaterialPropertyChanger>();
        changer->SetUseAlpha(c.useAlpha);
        changer->SetPropertyName("_Glow");
        changer->OnValidate();
        changer->SetColor(Ruby);
        Engine::Material& own = renderer->GetMaterial();
        EXPECT_FLOAT_EQ(own.GetFloat("_Glow"), c.expectedFloat) << c.useAlpha;
        EXPECT_TRUE(Same(own.GetColor("_Glow"), c.expectedColor)) << c.useAlpha;
        EXPECT_TRUE(Same(own.GetColor(), Color::Clear())) << "the main colour stays";
        // Asks whether the property exists rather than what it holds, since a value that was never
        // written reads as zero or clear and would look the same as no change.
        EXPECT_FALSE(shared->HasProperty(Engine::Shader::PropertyToID("_Glow")))
            << "the shared material stays";
    }
}

TEST_F(ConcreteChangersTest, LightIntensityChangerIsAFloatChangerWithTheSetUpIntensityAsDefault) {
    auto* go = Make("Lamp");
    auto* light = go->AddComponent<Engine::Light>();
    light->SetIntensity(2.5f);
    auto* changer = go->AddComponent<LightIntensityChanger>();
    changer->SetId("background_light");
    changer->OnValidate();
    // Binding to the base makes the compiler check that this is a float changer, and the calls
    // below then use that interface alone.
    Gameplay::Customization::CustomizationFloatValueChanger& asFloat = *changer;
    asFloat.SetValue(0.75f);
    EXPECT_FLOAT_EQ(light->Intensity(), 0.75f);
    EXPECT_TRUE(Same(light->GetColor(), Color::White()));
    asFloat.ToDefault();
    EXPECT_FLOAT_EQ(light->Intensity(), 2.5f);
    EXPECT_EQ(asFloat.Id(), "background_light");
}

TEST_F(ConcreteChangersTest, HandlerColoursConcreteChangersOnInactiveChildrenAndDefaultsRestoreTheSetUp) {
    auto* root = Make("Card");
    auto* handler = root->AddComponent<ColorsPresetHandler>();
    auto* frame = root->AddComponent<Engine::Image>();
    frame->SetColor(Editor);
    auto* frameChanger = root->AddComponent<ImageColorChanger>();
    frameChanger->SetId("frame");
    frameChanger->OnValidate();
    auto* child = Make("Glow", root);
    auto* lamp = child->AddComponent<Engine::Light>();
    lamp->SetColor(Old);
    auto* lampChanger = child->AddComponent<LightColorChanger>();
    lampChanger->SetId("glow");
    // Set-up runs while the child is still active; it is deactivated afterwards and before the
    // search.
    lampChanger->OnValidate();
    child->SetActive(false);
    handler->FindColorChangers();

    // The configs are listed in the opposite order to the changers, so matching has to go by id
    // and not by position. The preset is a temporary, gone after this statement, so the restores
    // below depend on what each changer stored at set-up.
    handler->ApplyValues(ColorsPreset({{"glow", Gold}, {"frame", Ruby}}));
    EXPECT_TRUE(Same(frame->GetColor(), Ruby));
    EXPECT_TRUE(Same(lamp->GetColor(), Gold));
    frameChanger->ToDefault();
    lampChanger->ToDefault();
    EXPECT_TRUE(Same(frame->GetColor(), Editor));
    EXPECT_TRUE(Same(lamp->GetColor(), Old));
}
