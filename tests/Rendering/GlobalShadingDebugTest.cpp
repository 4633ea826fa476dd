/*
 * Checks the debugging helpers for shaders: a static store of values, the components that show it
 * or move an object by it, the texts that describe keywords, and components that inspect a
 * material. Tests write to the store and step frames, because the view and the position component
 * pick up values per frame. The keyword and flag components are driven by direct calls, and their
 * effect is read from the material and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Shader.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalShadingDebug.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using Engine::Shader;
using Engine::ShaderKeywordType;
using Engine::Vector3;
using namespace Rendering;

// The store is static and outlives a test, so it is reset on both sides: before, to start from
// known values, and after, to leave nothing behind for other suites. The base fixture is set up
// first and torn down last.
class GlobalShadingDebugTest : public RenderingFixture {
protected:
    void SetUp() override {
        RenderingFixture::SetUp();
        DebugGlobalStorage::Reset();
    }
    void TearDown() override {
        DebugGlobalStorage::Reset();
        RenderingFixture::TearDown();
    }
};

// Failures are reported at the lines in this helper, so the text in what is needed to tell which
// case went wrong.
void ExpectAt(const Engine::Transform* transform, Vector3 expected, const std::string& what) {
    const Vector3 p = transform->Position();
    EXPECT_FLOAT_EQ(p.x, expected.x) << what;
    EXPECT_FLOAT_EQ(p.y, expected.y) << what;
    EXPECT_FLOAT_EQ(p.z, expected.z) << what;
}

TEST_F(GlobalShadingDebugTest, ViewCopiesTheStoreEveryFrame) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<DebugGlobalView>();
    // The values are written after the view was created, so they can reach its fields only by the
    // copy made during the frame.
    DebugGlobalStorage::Bool = true;
    DebugGlobalStorage::Int = 7;
    DebugGlobalStorage::String = "probe";
    DebugGlobalStorage::Vector4 = {1.0f, 2.0f, 3.0f, 4.0f};
    Frames(1);
    EXPECT_TRUE(view->Bool);
    EXPECT_EQ(view->Int, 7);
    EXPECT_EQ(view->String, "probe");
    EXPECT_FLOAT_EQ(view->Vector4.w, 4.0f);
    // A second write followed by another frame shows that the copying goes on and is not done just
    // once.
    DebugGlobalStorage::Float = 2.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(view->Float, 2.5f);
}

// Every source has different numbers in the store, so a position taken from the wrong one can't
// pass by accident. One marker serves all cases and is put back to the case's start before its
// frame.
TEST_F(GlobalShadingDebugTest, PositionFollowsTheChosenSourceAndSingleValuesShiftIn) {
    auto* object = Engine::GameObject::Create("Marker");
    auto* pos = object->AddComponent<DebugGlobalPos>();
    auto* transform = object->GetTransform();
    DebugGlobalStorage::Vector2 = {1.0f, 2.0f};
    DebugGlobalStorage::Vector3 = {3.0f, 4.0f, 5.0f};
    DebugGlobalStorage::Vector4 = {6.0f, 7.0f, 8.0f, 9.0f};
    DebugGlobalStorage::Int = 10;
    DebugGlobalStorage::Float = 11.5f;
    using Source = DebugGlobalPos::PosSource;
    struct Case {
        Source source;
        // Start values show what is kept: -1 marks the axis a two-component source must not touch,
        // and 20, 21, 22 make the shift of the single values visible.
        Vector3 start;
        Vector3 expected;
    };
    for (const Case& c : std::vector<Case>{
             {Source::Vector2ToXY, {0, 0, -1}, {1, 2, -1}},
             {Source::Vector2ToXZ, {0, -1, 0}, {1, -1, 2}},
             {Source::Vector3, {0, 0, 0}, {3, 4, 5}},
             {Source::Vector4, {0, 0, 0}, {6, 7, 8}},
             // x takes the value, y the old x, z the old y.
             {Source::Vector4W, {20, 21, 22}, {9, 20, 21}},
             {Source::Int, {20, 21, 22}, {10, 20, 21}},
             {Source::Float, {20, 21, 22}, {11.5f, 20, 21}},
         }) {
        pos->debugFrom = c.source;
        transform->SetPosition(c.start);
        Frames(1);
        ExpectAt(transform, c.expected, std::to_string(static_cast<int>(c.source)));
    }
    // A second frame of a single value: the trail moves on.
    Frames(1);
    // From 11.5, 20, 21 the value enters at x again, the old x moves to y and the old y to z,
    // while 21 drops out.
    ExpectAt(transform, {11.5f, 11.5f, 20.0f}, "trail");

    // A value outside the sources tested above. The log is cleared first so that the count covers
    // these two frames alone; the exception ends up in the log and doesn't stop the next frame.
    pos->debugFrom = static_cast<Source>(8);
    log->Clear();
    Frames(2);
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 2u) << "refused every frame";
    ExpectAt(transform, {11.5f, 11.5f, 20.0f}, "not moved by an unknown source");
}

// The third keyword field is validity and the fourth tells whether the keyword can be overridden
// globally: false adds INVALID or local-only to the text, and with both false the two share one
// pair of brackets.
TEST_F(GlobalShadingDebugTest, KeywordTextsShowKindFlagsAndNameAndListsWrapAfterFive) {
    struct Case {
        Engine::LocalKeyword keyword;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {{"_FADE", ShaderKeywordType::UserDefined, true, true}, "UserDefined \"_FADE\""},
             {{"_LOCAL", ShaderKeywordType::UserDefined, true, false}, "UserDefined (local-only) \"_LOCAL\""},
             {{"QQQ", ShaderKeywordType::None, false, false}, "None (INVALID, local-only) \"QQQ\""},
             {{"FOG", ShaderKeywordType::BuiltinDefault, false, true}, "BuiltinDefault (INVALID) \"FOG\""},
         })
        EXPECT_EQ(DescribeKeyword(c.keyword), c.text);

    // An empty list has its own form, with a space between the braces.
    EXPECT_EQ(DescribeKeywords({}), "{ }");
    // Builds keywords that differ only in name, so their order in the text depends on the name
    // alone.
    auto key = [](const char* name) {
        return Engine::LocalKeyword{name, ShaderKeywordType::Plugin, true, true};
    };
    EXPECT_EQ(DescribeKeywords({key("B"), key("A")}), "{Plugin \"A\", Plugin \"B\"}") << "sorted";
    std::vector<Engine::LocalKeyword> five{key("A"), key("B"), key("C"), key("D"), key("E")};
    EXPECT_EQ(DescribeKeywords(five),
              "{Plugin \"A\", Plugin \"B\", Plugin \"C\", Plugin \"D\", Plugin \"E\"}");
    // Five entries still fit on one line. The sixth switches the whole list to one entry per line,
    // each indented by a tab, with the braces on lines of their own.
    five.push_back(key("F"));
    EXPECT_EQ(
        DescribeKeywords(five),
        "{\n\tPlugin \"A\",\n\tPlugin \"B\",\n\tPlugin \"C\",\n\tPlugin \"D\",\n\tPlugin \"E\",\n\tPlugin "
        "\"F\"\n}");
}

TEST_F(GlobalShadingDebugTest, KeywordsComponentLogsAndSwitchesTheMaterialsKeyword) {
    // The last argument decides between local-only and global: the first keyword is described as
    // local-only below, the second is not.
    Shader::DeclareKeyword("Rivuruv/Character", "_NEAR_CAMERA_FADE", ShaderKeywordType::UserDefined, false);
    Shader::DeclareKeyword("Rivuruv/Character", "GLOBAL_TINT_IGNORE", ShaderKeywordType::UserDefined, true);
    auto material = std::make_shared<Engine::Material>("Skin");
    // Ties the material to the shader whose keywords were declared above. LogDefined lists them
    // through this name.
    material->SetShaderName("Rivuruv/Character");
    auto* debug = Engine::GameObject::Create("Debug")->AddComponent<DebugKeywordsComp>();

    // Without a material nothing happens.
    debug->Log();
    debug->LogEnabled();
    debug->Enable();
    EXPECT_EQ(log->Count(), 0u);

    debug->mat = material;
    // The keyword field has not been set yet, so this logs the component's initial keyword, which
    // the shader doesn't declare.
    debug->Log();
    EXPECT_TRUE(log->Contains("None (INVALID, local-only) \"QQQ\"")) << "not in the shader's space";
    debug->keyword = "_NEAR_CAMERA_FADE";
    debug->Enable();
    EXPECT_TRUE(material->IsKeywordEnabled("_NEAR_CAMERA_FADE"));
    EXPECT_TRUE(log->Contains("<Skin> enabled: UserDefined (local-only) \"_NEAR_CAMERA_FADE\""));
    log->Clear();
    // Enabling is logged on a change only, so a repeated call must stay silent.
    debug->Enable();
    EXPECT_EQ(log->Count(), 0u) << "already on";
    debug->LogEnabled();
    EXPECT_TRUE(log->Contains("<Skin> keywords: {UserDefined (local-only) \"_NEAR_CAMERA_FADE\"}"));
    // Lists what the shader declares, whether switched on or not: GLOBAL_TINT_IGNORE appears
    // although it was never enabled. It also comes first although it was declared second, because
    // the list is sorted.
    debug->LogDefined();
    EXPECT_TRUE(
        log->Contains("<Skin> keywords: {UserDefined \"GLOBAL_TINT_IGNORE\", UserDefined (local-only) "
                      "\"_NEAR_CAMERA_FADE\"}"));
    debug->Disable();
    EXPECT_FALSE(material->IsKeywordEnabled("_NEAR_CAMERA_FADE"));
    EXPECT_TRUE(log->Contains("<Skin> disabled: UserDefined (local-only) \"_NEAR_CAMERA_FADE\""));
    log->Clear();
    // A lone underscore doesn't count as a keyword name, so logging and enabling both do nothing,
    // even though a material is set.
    debug->keyword = "_";
    debug->Log();
    debug->Enable();
    EXPECT_EQ(log->Count(), 0u);
    EXPECT_TRUE(material->EnabledKeywords().empty());
}

// The state field is a copy that moves only on request: DoGet fetches the flags from the material
// and DoSet writes them back. Without a material DoGet leaves the field at 0.
TEST_F(GlobalShadingDebugTest, MaterialFlagsAreReadAndWrittenBack) {
    auto material = std::make_shared<Engine::Material>("Lamp");
    material->SetGlobalIlluminationFlags(2);
    auto* flags = Engine::GameObject::Create("Debug")->AddComponent<DebugMatFlagsComp>();
    flags->DoGet();
    EXPECT_EQ(flags->state, 0) << "no material";
    flags->mat = material;
    flags->DoGet();
    EXPECT_EQ(flags->state, 2);
    flags->state = 4;
    flags->DoSet();
    EXPECT_EQ(material->GlobalIlluminationFlags(), 4);
}

}  // namespace
}  // namespace RenderingTests
