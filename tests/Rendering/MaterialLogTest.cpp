/*
 * Checks the text LogMaterial writes for a material with a shader and keywords and for a bare one,
 * read back from the fixture's log. Shader ids are looked up at run time and built into the
 * expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Material.h"
#include "Engine/ShaderInstances.h"
#include "Rendering/RenderingModuleConfig.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using Variant = Rendering::RenderingModuleConfig::ShaderVariant;

class MaterialLogTest : public RenderingFixture {};

TEST_F(MaterialLogTest, LogsTheMaterialItsShaderAndItsKeywords) {
    Engine::Material coat("Coat");
    coat.SetShaderName("Rivuruv/Cloth");
    // Enabled in the opposite order to the log: the output is sorted, and G comes before the
    // underscore in character order.
    coat.EnableKeyword("_FADE");
    coat.EnableKeyword("GLOBAL_TINT_IGNORE");
    Variant::LogMaterial("fade", coat);
    const auto id = std::to_string(Engine::ShaderInstanceID("Rivuruv/Cloth"));
    // Comparing the whole list also proves that the report is a single log entry with embedded
    // newlines, not four entries.
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"fade Coat\nshader: Rivuruv/Cloth (" + id +
                                                     ")\nenabledKeywords (2): GLOBAL_TINT_IGNORE, _FADE"
                                                     "\nshaderKeywords (2): GLOBAL_TINT_IGNORE, _FADE"});
    // One id per shader, another for another shader.
    EXPECT_EQ(Engine::ShaderInstanceID("Rivuruv/Cloth"), std::stoi(id));
    EXPECT_NE(Engine::ShaderInstanceID("Rivuruv/Skin"), std::stoi(id));

    Engine::Material bare("Bare");
    // Without a shader name or keywords the same four lines are still written, with counts of 0
    // and nothing after the colons.
    Variant::LogMaterial("dissolve", bare);
    EXPECT_EQ(log->Lines().back(), "dissolve Bare\nshader:  (" +
                                       std::to_string(Engine::ShaderInstanceID("")) +
                                       ")\nenabledKeywords (0): \nshaderKeywords (0): ");
}

}  // namespace
}  // namespace RenderingTests
