/*
 * Checks the settings that rendering code publishes as global shader values and keywords: vision
 * fade, near-camera fade, tint and dither texture. Most tests call a static setter and read the
 * global back by property name, which also pins down the names the shaders rely on. The last tests
 * let components do the writing, triggered by activating their object or by stepping frames.
 * Globals are shared state, so within a test the order of calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Shader.h"
#include "Engine/Texture.h"
#include "Rendering/GlobalShading.h"
#include "Rendering/GlobalShadingComponents.h"
#include "Rendering/ShaderPropertyCachedID.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using Engine::Color;
using Engine::Shader;
using namespace Rendering;

// Reads the global by its literal name instead of through the class under test, so a renamed
// property makes the check fail.
float Global(const char* name) {
    return Shader::GetGlobalFloat(Shader::PropertyToID(name));
}
int GlobalInt(const char* name) {
    return Shader::GetGlobalInt(Shader::PropertyToID(name));
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class GlobalShadingTest : public RenderingFixture {};

TEST_F(GlobalShadingTest, PropertyIdsTrimTheirNameAndRefuseABlankOne) {
    // Blanks around the name must go before the id is looked up, or "  _Spread " and "_Spread"
    // would lead to two different properties.
    const ShaderPropertyCachedID id("  _Spread \t");
    EXPECT_EQ(id.Name(), "_Spread");
    EXPECT_EQ(id.ID(), Shader::PropertyToID("_Spread"));
    // Names made up of spaces, tabs or line breaks are empty after trimming and are refused like
    // an empty one.
    for (const char* blank : {"", "   ", "\t\n"}) {
        try {
            ShaderPropertyCachedID bad(blank);
            ADD_FAILURE() << "accepted '" << blank << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("Shader property name cannot be an empty string."),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find("name"), std::string::npos);
        }
    }
}

TEST_F(GlobalShadingTest, KeywordNamesAreWrongOnlyWhenMissingEmptyOrALoneUnderscore) {
    struct Case {
        const char* keyword;
        bool wrong;
    };
    for (const Case& c : std::vector<Case>{{nullptr, true},
                                           {"", true},
                                           {"_", true},
                                           {"_A", false},
                                           {"__", false},
                                           {"GLOBAL_TINT_DO", false}}) {
        EXPECT_EQ(Keywords::IsWrong(c.keyword), c.wrong) << (c.keyword ? c.keyword : "null");
        // IsOK must be the exact opposite of IsWrong. The null case is put to IsWrong alone.
        if (c.keyword) EXPECT_EQ(Keywords::IsOK(c.keyword), !c.wrong) << c.keyword;
    }
}

TEST_F(GlobalShadingTest, VisionRangeAndPowersAreClampedAsTheShaderExpects) {
    struct Case {
        float minDistance, fadeSize;
        float scale, subtract;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 20.0f, 0.05f, 0.025f},
                                           {-1.0f, 0.0f, 1000.0f, 0.0f},
                                           {2.0f, -5.0f, 1000.0f, 2000.0f},
                                           {0.0f, 4.0f, 0.25f, 0.0f}}) {
        RivuruvVision::SetFadeRange(c.minDistance, c.fadeSize);
        EXPECT_FLOAT_EQ(Global("_QUORIN_RivuruvVision_SpaceScale"), c.scale)
            << c.minDistance << "," << c.fadeSize;
        EXPECT_FLOAT_EQ(Global("_QUORIN_RivuruvVision_DistancePostSubtract"), c.subtract)
            << c.minDistance << "," << c.fadeSize;
    }
    // Disabling works through the scale alone, by setting it to 0.
    RivuruvVision::Disable();
    EXPECT_EQ(Global("_QUORIN_RivuruvVision_SpaceScale"), 0.0f);
    EXPECT_FLOAT_EQ(Global("_QUORIN_RivuruvVision_DistancePostSubtract"), 0.0f) << "left as it was";

    struct Pow {
        int pre, post, wantPre, wantPost;
    };
    // Both powers are limited to 1 to 4, each on its own: 0 and 9 become 1 and 4, while 3 and 2
    // pass unchanged.
    for (const Pow& p : std::vector<Pow>{{0, 9, 1, 4}, {3, 2, 3, 2}, {-7, 1, 1, 1}, {4, 5, 4, 4}}) {
        RivuruvVision::SetFadePow(p.pre, p.post);
        EXPECT_EQ(GlobalInt("_QUORIN_RivuruvVision_PrePow_1_to_4"), p.wantPre);
        EXPECT_EQ(GlobalInt("_QUORIN_RivuruvVision_PostPow_1_to_4"), p.wantPost);
    }
    // Sets known values again, since the loops above left the results of their last cases in the
    // globals that DebugString prints. The argument is the separator put between the parts.
    RivuruvVision::SetFadeRange(0.5f, 20.0f);
    RivuruvVision::SetFadePow(3, 2);
    EXPECT_EQ(RivuruvVision::DebugString("|"),
              "[RivuruvVision]:|Scale: 0.05|Distance-subtract: 0.025|Pre-pow: 3|Post-pow: 2");
}

TEST_F(GlobalShadingTest, FadeRangeOfZeroOrBelowSwitchesTheFadeOff) {
    struct Case {
        float range;
        float scale;
        float readBack;
    };
    for (const Case& c : std::vector<Case>{
             {0.0f, 0.0f, -1.0f}, {-2.0f, 0.0f, -1.0f}, {4.0f, 0.25f, 4.0f}, {0.5f, 2.0f, 0.5f}}) {
        NearCamFadeSettings::SetDistanceRange(c.range);
        EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceScale(), c.scale) << c.range;
        EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceRange(), c.readBack) << c.range;
    }
    NearCamFadeSettings::SetDistanceScale(-3.0f);
    EXPECT_EQ(Global("_QUORIN_NearCameraFade_DistanceScale"), 0.0f) << "a negative scale is stored as 0";
    NearCamFadeSettings::SetDistanceOffset(-1.5f);
    EXPECT_FLOAT_EQ(Global("_QUORIN_NearCameraFade_Offset"), -1.5f) << "the offset is written unchanged";

    Engine::Material material("Body");
    // Writes two properties: the depth, and a flag of 1 that marks the depth as set, so that a
    // depth of 0 can be told from none.
    NearCamFadeSettings::SetMaterialDepthFromCamera(material, 1.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_QUORIN_NearCameraFade_PerMatDepth"), 1.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_QUORIN_NearCameraFade_PerMatDepthSet"), 1.0f);
}

// The steps build on each other: a log line is expected only where the keyword changes from the
// state the previous step left, so their order can't be changed freely.
TEST_F(GlobalShadingTest, TintSwitchesItsKeywordAndLogsOnlyOnAChange) {
    struct Step {
        Color mult, add;
        bool keywordOn;
        std::vector<std::string> newLines;
        bool coloursWritten;
    };
    // Neutral means a multiplier of 1 and an addition of 0 in red, green and blue. Any larger
    // departure in either colour turns the tint on: 0.0015 exceeds the tolerance of 0.001, 0.0005
    // doesn't.
    const std::vector<Step> steps{
        {{0.9f, 1, 1, 1}, {0, 0, 0, 0}, true, {"Global Tint enabled"}, true},
        {{0.8f, 1, 1, 1}, {0, 0, 0, 0}, true, {}, true},
        // Alpha is not compared; red within 0.001 still counts as neutral.
        {{1, 1, 1, 0.2f}, {0.0005f, 0, 0, 1}, false, {"Global Tint disabled"}, false},
        {{1, 1, 1, 1}, {0, 0, 0, 0}, false, {}, false},
        {{1, 1, 1, 1}, {0.0015f, 0, 0, 0}, true, {"Global Tint enabled"}, true},
    };
    // Number of log lines already checked. Each step compares just the lines added since, so an
    // unexpected line is caught in the step that wrote it.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // Taken before the call, because a neutral tint switches the keyword off and must leave
        // the old multiplier in the global.
        const Color before = Shader::GetGlobalColor(GlobalTint::MultParmID());
        GlobalTint::SetTint(s.mult, s.add);
        EXPECT_EQ(Shader::IsKeywordEnabled("GLOBAL_TINT_DO"), s.keywordOn) << "step " << i;
        const auto lines = log->Lines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(seen), lines.end()), s.newLines)
            << "step " << i;
        seen = lines.size();
        if (s.coloursWritten) {
            EXPECT_EQ(Shader::GetGlobalColor(GlobalTint::MultParmID()), s.mult) << "step " << i;
            EXPECT_EQ(Shader::GetGlobalColor(GlobalTint::AddParmID()), s.add) << "step " << i;
        } else {
            EXPECT_EQ(Shader::GetGlobalColor(GlobalTint::MultParmID()), before)
                << "left as it was, step " << i;
        }
    }

    Engine::Material material("Cloak");
    // The material keyword works the other way round: switching the tint off for a material means
    // turning GLOBAL_TINT_IGNORE on.
    GlobalTint::DisableTintForMaterial(&material);
    EXPECT_TRUE(material.IsKeywordEnabled("GLOBAL_TINT_IGNORE"));
    GlobalTint::EnableTintForMaterial(&material);
    EXPECT_FALSE(material.IsKeywordEnabled("GLOBAL_TINT_IGNORE"));
    // Null is accepted. There is nothing to compare; the call just has to return.
    GlobalTint::DisableTintForMaterial(nullptr);
}

TEST_F(GlobalShadingTest, DitherTextureReadsBackOnlyAsA2DTexture) {
    EXPECT_EQ(DitherSettings::DitherTex(), nullptr);
    auto pattern = std::make_shared<Engine::Texture2D>(4, 4);
    DitherSettings::SetDitherTex(pattern);
    EXPECT_EQ(DitherSettings::DitherTex(), pattern);

    // A texture that is not a Texture2D, to reach the case in which a texture is set but has the
    // wrong type for the getter.
    struct NotFlat final : Engine::Texture {
        int Width() const override { return 1; }
        int Height() const override { return 1; }
    };
    // Goes straight to the shader global, past SetDitherTex, and the getter must then return null
    // instead of a wrongly typed pointer.
    Shader::SetGlobalTexture(DitherSettings::DitherTexProperty().ID(), std::make_shared<NotFlat>());
    EXPECT_EQ(DitherSettings::DitherTex(), nullptr);
}

// The components read their fields when they act, so each is made on an inactive object first.
TEST_F(GlobalShadingTest, VisionComponentSetsWhenEnabledAndSwitchesOffAsItDisablesItself) {
    // Activation runs the whole sequence at once: the component writes its values, finds no reason
    // to stay enabled, disables itself and thereby switches the vision off. The scale ends at 0,
    // while the power of 3 and the subtracted 1 * 1/10 = 0.1 remain as proof that the values had
    // been written.
    auto* object = Engine::GameObject::Create("Vision");
    object->SetActive(false);
    auto* vision = object->AddComponent<RivuruvVisionComp>();
    vision->doOnAwake = false;
    vision->doOnEnable = true;
    vision->doOnUpdate = false;
    vision->disableVisionOnDisable = true;
    vision->minDistance = 1.0f;
    vision->fadeSize = 10.0f;
    vision->prePow = 3;
    object->SetActive(true);
    EXPECT_FALSE(vision->Enabled()) << "nothing keeps it enabled";
    EXPECT_EQ(GlobalInt("_QUORIN_RivuruvVision_PrePow_1_to_4"), 3) << "set when enabled";
    EXPECT_FLOAT_EQ(Global("_QUORIN_RivuruvVision_DistancePostSubtract"), 0.1f);
    EXPECT_EQ(Global("_QUORIN_RivuruvVision_SpaceScale"), 0.0f) << "switched off by its own disabling";

    // With doOnUpdate set the component stays enabled, so a field changed later takes effect on
    // the next frame: a fade size of 5 gives the scale 1/5 = 0.2.
    auto* every = Engine::GameObject::Create("Animated");
    every->SetActive(false);
    auto* animated = every->AddComponent<RivuruvVisionComp>();
    animated->doOnUpdate = true;
    every->SetActive(true);
    Frames(1);
    EXPECT_TRUE(animated->Enabled());
    animated->fadeSize = 5.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Global("_QUORIN_RivuruvVision_SpaceScale"), 0.2f) << "set every frame";
}

// Activation is enough here, no frame is stepped. The minimum distance is stored unchanged as the
// offset and the fade size of 2 as the scale 1/2 = 0.5.
TEST_F(GlobalShadingTest, FadeAndDitherComponentsWriteTheirFieldsWhenEnabled) {
    auto* object = Engine::GameObject::Create("Settings");
    object->SetActive(false);
    auto* fade = object->AddComponent<NearCamFadeSettingsComp>();
    fade->minDistance = 0.7f;
    fade->fadeSize = 2.0f;
    auto* dither = object->AddComponent<DitherSettingsComp>();
    dither->ditherTex = std::make_shared<Engine::Texture2D>(8, 8);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceOffset(), 0.7f);
    EXPECT_FLOAT_EQ(NearCamFadeSettings::DistanceScale(), 0.5f);
    EXPECT_EQ(DitherSettings::DitherTex(), dither->ditherTex);

    fade->LogActive();
    // Both properties are logged as one entry with a line break inside, so the last entry holds
    // the complete text. The ids are looked up, since their numbers are assigned at run time.
    EXPECT_EQ(log->Lines().back(), "_QUORIN_NearCameraFade_DistanceScale (" +
                                       std::to_string(NearCamFadeSettings::DistanceScaleProperty().ID()) +
                                       "): 0.5\n_QUORIN_NearCameraFade_Offset (" +
                                       std::to_string(NearCamFadeSettings::DistanceOffsetProperty().ID()) +
                                       "): 0.7");
}

}  // namespace
}  // namespace RenderingTests
